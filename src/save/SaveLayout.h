// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Where the editor's blocks lie in the two save files. The offsets are the
// same in "LB" and "CC" saves; only the general records differ.
namespace SaveLayout {

// Data save (Sv0?d.e5s)
constexpr qint64 HeaderCopyOffset = 1; // copy of general 0's level
constexpr qint64 CashOffset = 50;      // 3 bytes, little-endian
constexpr int CashLength = 3;
constexpr qint64 LoyaltyOffset = 86; // 1 byte
constexpr int LoyaltyLength = 1;
constexpr qint64 EquipStockOffset = 87; // 200 slots of 3 bytes
constexpr int EquipStockSlots = 200;
constexpr int EquipStockLength = EquipStockSlots * 3;
constexpr qint64 ItemStockOffset = 687; // one count for each item kind
constexpr int ItemStockLength = 17;
constexpr qint64 GeneralBlockOffset = 5343;

// Companion save (Sv0?s.e5s)
constexpr qint64 TurnOffset = 37; // current turn from 0, then the turn limit
constexpr int TurnLength = 2;
constexpr qint64 TurnHeaderCopyOffset = 2; // current turn from 1

} // namespace SaveLayout
