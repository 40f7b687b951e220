// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/Items.h"
#include "BlockChange.h"
#include "SaveLayout.h"

#include <QByteArrayView>
#include <QList>
#include <array>

// The bytes of the equipment and item stock, the cash, the turn count and
// the loyalty, and what they mean.

using EquipStockBytes = std::array<quint8, SaveLayout::EquipStockLength>;
using CashBytes = std::array<quint8, 3>;

// The codes of the pieces in store, slot by slot; a slot whose code is not
// a piece of equipment is empty and skipped.
QList<qint16> equipStockCodes(const EquipStockBytes &block);

// The stock holding these pieces in this order, each code followed by the
// two bytes that code always has, every slot after them empty (0xFF).
// Pieces beyond the last slot are left out.
EquipStockBytes equipStockBlock(const QList<qint16> &codes);

// Cash is three bytes, least significant first.
qint32 cashAmount(const CashBytes &bytes);
CashBytes cashBytes(qint32 amount);
// The most a player may raise the cash to; a save that already holds more
// may keep it or lower it.
constexpr qint32 MaxNewCash = 999999;

// One count for each item kind, a byte each.
static_assert(SaveLayout::ItemStockLength == ItemKindCount);
constexpr int MaxItemCount = 255;
using ItemCounts = std::array<int, ItemKindCount>;
ItemCounts itemCounts(QByteArrayView block);
BlockChange itemCountsChange(const ItemCounts &counts);

// The turn block of the companion save: the turn the battle has reached,
// counted from 0, then the battle's turn limit. The header keeps the turn
// counted from 1, as the game shows it.
using TurnBytes = std::array<quint8, SaveLayout::TurnLength>;
int shownTurn(const TurnBytes &bytes); // counted from 1
int turnLimit(const TurnBytes &bytes);
// The turn a player may enter stays below the battle's limit: a limit
// below 2 leaves no turn to enter.
int lastTurnToEnter(const TurnBytes &bytes);
// The save of a turn counted from 1: the turn's byte and its header copy.
// The limit stays as it is, though the entry was cut against it.
BlockChange turnChange(int turn);

// The loyalty is one byte; a save takes it within these, whatever the
// field's caption says.
constexpr int MinLoyalty = 1;
constexpr int MaxLoyalty = 99;
int loyalty(QByteArrayView block);
BlockChange loyaltyChange(int loyalty);
