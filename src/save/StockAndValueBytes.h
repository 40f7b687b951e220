// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SaveLayout.h"

#include <QList>
#include <array>

// The bytes of the equipment stock and of the cash, and what they mean.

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
