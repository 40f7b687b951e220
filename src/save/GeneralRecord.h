// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/GameVersion.h"
#include "../data/GeneralShape.h"
#include "BlockChange.h"
#include "BlockPlace.h"
#include "SaveFile.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <optional>

// A general's record in the data save and what its bytes mean. An "LB"
// record is 37 bytes with two-byte abilities; a "CC" record is 32 bytes with
// one-byte abilities and halved attributes. Both end in the same 21-byte
// tail, which is addressed from the record's end.

constexpr quint8 EnabledFlag = 0;
constexpr quint8 DisabledFlag = 255;

// A general as the page shows it.
struct General {
    quint8 flag = EnabledFlag; // EnabledFlag, DisabledFlag, or another byte the game left
    std::array<int, AbilityCount> abilities{};
    std::array<int, AttributeCount> attributes{}; // as the game shows them: a "CC" record keeps half
    int maxHp = 0;
    int maxMp = 0;
    int unitClass = 0;
    int level = 0;
    // Indices within each category (the codes less the category's first
    // code); a slot whose code lies outside its category shows the
    // category's count, the blank entry.
    int weapon = 0;
    int armour = 0;
    int auxiliary = 0;
};

// A save of one general: the entries the player changed, each with its new
// value. An entry left alone (empty) keeps every byte of the record it
// owns, whatever the record holds there: the game writes values the editor
// would never enter (an empty slot FF FF FF, a piece's level and experience
// after its code, numbers above the editor's limits).
struct GeneralEdit {
    std::optional<quint8> flag;
    std::array<std::optional<int>, AbilityCount> abilities{};
    std::array<std::optional<int>, AttributeCount> attributes{}; // as shown
    std::optional<int> maxHp;
    std::optional<int> maxMp;
    std::optional<int> unitClass;
    std::optional<int> level;
    // Indices within each category. A new piece gets its code and a new
    // piece's level and experience; the category's count, the blank entry,
    // empties the slot as the game does: FF FF FF.
    std::optional<int> weapon;
    std::optional<int> armour;
    std::optional<int> auxiliary;
};

int generalRecordSize(Game game);

// How many records a game's general block holds: "LB" 43; "CC" 56, the
// last of them a general without a name.
int generalCount(Game game);

// The largest ability a player may enter: an "LB" ability is two bytes,
// which the game takes up to 9999; a "CC" ability is one byte.
int abilityMax(Game game);

// The largest attribute a player may enter: the game takes up to 100; a
// "CC" record keeps half of it in its byte, so there it is shown doubled.
int attributeMax(Game game);

// Record position (from 1) of the level, which the file's header copies
// for general 0.
int levelPosition(Game game);

// The largest HP (two bytes, which the game takes up to 9999), MP (one
// byte) and level a player may enter.
constexpr int MaxHp = 9999;
constexpr int MaxMp = 255;
constexpr int MaxLevel = 99;

// The general block holds every general's record, one after another, at
// offset 5343 of the data save; the file's header keeps a copy of general
// 0's level at offset 1.
qsizetype generalBlockLength(Game game);
BlockPlace generalBlockPlace(Game game);
// The generals whose bytes in the data save lie in these ranges, by number
// in ascending order: a byte of a record is its general's, the header's
// copy of a level general 0's.
QList<int> generalsOwning(Game game, const QList<ByteRange> &ranges);

// The abilities in the order a record of the game stores them: the two
// games store the second and the third in opposite order.
enum class Ability { Attack, Spirit, Defence, Burst, Morale };
std::array<Ability, AbilityCount> abilitiesInRecordOrder(Game game);

// General number n as the block holds it, abilities in record order.
General generalAt(QByteArrayView block, Game game, int generalNumber);
// The save of general number n's edit, decided on that record alone: the
// edited entries' bytes, every other byte of the record as the block holds
// it; general 0's level carries its header copy when the level is edited.
BlockChange generalChange(QByteArrayView block, Game game, int generalNumber, const GeneralEdit &edit);
// Where in the data save the edit of general n writes: the bytes its
// entries own, and the header copy of general 0's level with the level.
QList<ByteRange> generalEditBytes(Game game, int generalNumber, const GeneralEdit &edit);
