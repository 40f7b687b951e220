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

// The blocks of the equipment and item stock, the cash, the turn count and
// the loyalty: where each lies, and what its bytes mean. A rule reads the
// block's bytes as last read; a change is the save of new values.

// Data save, offset 87: the up to 200 pieces of equipment held in store,
// three bytes a slot: the piece's code and two bytes that code always has.
constexpr int EquipStockSlots = 200;
inline const BlockPlace EquipStockPlace{87, 3 * EquipStockSlots};
// The codes of the pieces in store, slot by slot; a slot whose code is not
// a piece of equipment is empty and skipped.
QList<qint16> equipStockCodes(QByteArrayView block);
// The stock holding these pieces in this order, each code followed by its
// two bytes, every slot after them empty (0xFF). Pieces beyond the last
// slot are left out.
BlockChange equipStockChange(QByteArrayView block, const QList<qint16> &codes);

// Data save, offset 687: one count for each item kind, a byte each.
inline const BlockPlace ItemStockPlace{687, ItemKindCount};
constexpr int MaxItemCount = 255;
using ItemCounts = std::array<int, ItemKindCount>;
ItemCounts itemCounts(QByteArrayView block);
// Every count is written, changed or not.
BlockChange itemCountsChange(QByteArrayView block, const ItemCounts &counts);

// Data save, offset 50: the cash, three bytes, least significant first.
inline const BlockPlace CashPlace{50, 3};
// The most a player may raise the cash to; a save that already holds more
// may keep it or lower it.
constexpr qint32 MaxNewCash = 999999;
qint32 cashAmount(QByteArrayView block);
// The most a player may enter, against the amount the function showed
// when it was opened: MaxNewCash, or that amount when it is more.
qint32 cashLimit(qint32 shownAmount);
BlockChange cashChange(QByteArrayView block, qint32 amount);

// Companion save, offset 37: the turn the battle has reached, counted from
// 0, then the battle's turn limit. The header keeps the turn counted from
// 1, as the game shows it, at offset 2.
inline const BlockPlace TurnPlace{37, 2, {2}};
constexpr int FirstTurn = 1;
int shownTurn(QByteArrayView block); // counted from FirstTurn
int turnLimit(QByteArrayView block);
// The turn a player may enter stays below the battle's limit: a limit
// below 2 leaves no turn to enter.
int lastTurnToEnter(QByteArrayView block);
// The save of a turn counted from 1: the turn's byte and its header copy.
// The limit stays as it is, though the entry was cut against it.
BlockChange turnChange(QByteArrayView block, int turn);

// Data save, offset 86: the loyalty, one byte. A save takes it within
// these, whatever the field's caption says.
inline const BlockPlace LoyaltyPlace{86, 1};
constexpr int MinLoyalty = 1;
constexpr int MaxLoyalty = 99;
int loyalty(QByteArrayView block);
BlockChange loyaltyChange(QByteArrayView block, int loyalty);
