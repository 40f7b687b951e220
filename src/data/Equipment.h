// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameVersion.h"

#include <QString>
#include <QtGlobal>

// Equipment codes are one byte: 0..37 weapons, 38..52 armour, 53..86
// auxiliaries, 87 and above no equipment. Wherever a code is stored, the two
// bytes after it are that piece's level and experience, which the game
// raises as the piece is used.

enum class EquipmentCategory { Weapon, Armour, Auxiliary };

constexpr int WeaponCount = 38;
constexpr int ArmourCount = 15;
constexpr int AuxiliaryCount = 34;
constexpr int FirstArmourCode = WeaponCount;                         // 38
constexpr int FirstAuxiliaryCode = FirstArmourCode + ArmourCount;    // 53
constexpr int NoEquipmentCode = FirstAuxiliaryCode + AuxiliaryCount; // 87

QString weaponName(Game game, qint16 index);
QString armourName(Game game, qint16 index);
QString auxiliaryName(Game game, qint16 index);

// The name of an equipment code 0..86; callers check the range first.
QString equipmentCodeName(Game game, int code);

// Byte 2 and byte 3 stored after the code of a newly placed piece: its level
// and experience as new.
struct EntryBytes {
    quint8 byte2;
    quint8 byte3;
    friend bool operator==(const EntryBytes &, const EntryBytes &) = default;
};

EntryBytes equipmentEntryDefaults(EquipmentCategory category, int index);
EntryBytes equipmentEntryDefaultsForCode(int code);
