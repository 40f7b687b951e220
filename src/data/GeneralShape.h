// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every general has in both games: five abilities and five
// attributes, kept in step, and three equipment slots.
constexpr int AbilityCount = 5;
constexpr int AttributeCount = 5;
constexpr int EquipmentSlotCount = 3; // weapon, armour, auxiliary
static_assert(AbilityCount == AttributeCount);
