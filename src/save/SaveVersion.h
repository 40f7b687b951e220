// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/GameVersion.h"

#include <QString>
#include <optional>

// What a save's length says about the game it belongs to.
struct SaveVersion {
    Game game;
    qint16 lastGeneralIndex;
    qint16 generalRecordSize;
    qint32 abilityMax;
    qint32 attributeMax;
};

// "CC" saves are 20001..24999 bytes, "LB" saves 40001..49999; any other
// length is not a save this editor knows.
std::optional<SaveVersion> classifySaveLength(qint64 length);

// The companion save: the data save's path with its last five characters
// replaced by "s.e5s" (Sv01d.e5s -> Sv01s.e5s).
QString companionPathFor(const QString &savePath);
