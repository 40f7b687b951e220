// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/Items.h"
#include "BlockChange.h"
#include "BlockPlace.h"

#include <QByteArrayView>
#include <QList>
#include <array>
#include <optional>

// The blocks of the equipment and item stock, the cash, the turn count and
// the loyalty: where each lies, and what its bytes mean. A rule reads the
// block's bytes as last read; a change is the save of new values.

// Data save, offset 87: the up to 200 pieces of equipment held in store,
// three bytes a slot: the piece's code, then its level and experience.
constexpr int EquipStockSlots = 200;
inline const BlockPlace EquipStockPlace{87, 3 * EquipStockSlots};
// A piece in store: its code and the two bytes after it, which the game
// raises as the piece gains experience.
struct StockPiece {
    quint8 code;
    quint8 level;
    quint8 experience;
    friend bool operator==(const StockPiece &, const StockPiece &) = default;
};
// The pieces in store, slot by slot; a slot whose code is not a piece of
// equipment is empty and skipped.
QList<StockPiece> equipStockPieces(QByteArrayView block);
// A piece newly put in store: its code and a new piece's two bytes.
StockPiece newStockPiece(int code);
// The stock holding these pieces in this order, each with its own bytes,
// every slot after them empty (0xFF). Pieces beyond the last slot are left
// out.
BlockChange equipStockChange(QByteArrayView block, const QList<StockPiece> &pieces);

// Data save, offset 687: one count for each item kind, a byte each.
inline const BlockPlace ItemStockPlace{687, ItemKindCount};
constexpr int MaxItemCount = 255;
using ItemCounts = std::array<int, ItemKindCount>;
ItemCounts itemCounts(QByteArrayView block);
// The counts the player changed, by kind; a kind left alone (empty) keeps
// its byte.
using ItemCountEdit = std::array<std::optional<int>, ItemKindCount>;
BlockChange itemCountsChange(QByteArrayView block, const ItemCountEdit &counts);

// A block that holds one number the player edits, with its rules. The
// plain rule: the number is the block's bytes, least significant first, a
// player may enter up to `high`, and a save stores at least `low` (an entry
// below it becomes it); without a `low`, a negative entry is refused. A
// block the game keeps otherwise gives its own rules in their place.
struct NumberBlock {
    BlockPlace place;
    std::optional<qint64> low = std::nullopt;
    qint64 high = 0;
    bool inCompanionSave = false; // rather than in the data save
    // The number as the game shows it.
    qint64 (*number)(QByteArrayView block) = nullptr;
    // The most a player may enter, against the block as the function showed
    // it; below `low` when nothing may be entered.
    qint64 (*highest)(QByteArrayView block) = nullptr;
    // The save of a number within the limits.
    BlockChange (*change)(QByteArrayView block, qint64 number) = nullptr;
    // A number the field's caption names, if any.
    qint64 (*captionNumber)(QByteArrayView block) = nullptr;
};
qint64 numberIn(const NumberBlock &numberBlock, QByteArrayView block);
qint64 highestEntry(const NumberBlock &numberBlock, QByteArrayView block);
BlockChange numberChange(const NumberBlock &numberBlock, QByteArrayView block, qint64 number);

// Data save, offset 50: the cash, three bytes. A player may raise it to
// MaxNewCash; a save that already holds more may keep it or lower it.
constexpr qint32 MaxNewCash = 999999;
qint64 cashLimit(QByteArrayView block); // MaxNewCash, or the cash shown when it is more
inline const NumberBlock Cash{.place = {50, 3}, .high = MaxNewCash, .highest = &cashLimit};

// Companion save, offset 37: the turn the battle has reached, counted from
// 0, then the battle's turn limit. The header keeps the turn counted from
// 1, as the game shows it, at offset 2.
constexpr int FirstTurn = 1;
qint64 shownTurn(QByteArrayView block); // counted from FirstTurn
qint64 turnLimit(QByteArrayView block);
// The turn a player may enter stays below the battle's limit: a limit
// below 2 leaves no turn to enter.
qint64 lastTurnToEnter(QByteArrayView block);
// The save of a turn counted from 1: the turn's byte and its header copy.
// The limit stays as it is, though the entry was cut against it.
BlockChange turnChange(QByteArrayView block, qint64 turn);
inline const NumberBlock TurnCount{.place = {37, 2, {2}},
                                   .low = FirstTurn,
                                   .inCompanionSave = true,
                                   .number = &shownTurn,
                                   .highest = &lastTurnToEnter,
                                   .change = &turnChange,
                                   .captionNumber = &turnLimit};

// Data save, offset 86: the loyalty, one byte, 0 to 100 as the field's
// caption says and the game writes.
constexpr int MinLoyalty = 0;
constexpr int MaxLoyalty = 100;
inline const NumberBlock Loyalty{.place = {86, 1}, .low = MinLoyalty, .high = MaxLoyalty};
