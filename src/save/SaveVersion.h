// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/GameVersion.h"
#include "SaveFile.h"

#include <QString>
#include <optional>

// What a save's length says: the game it belongs to, from which its
// blocks and limits follow (GeneralRecord.h, Names.h, Items.h).
struct SaveVersion {
    Game game;
};

// "CC" saves are 20001..24999 bytes, "LB" saves 40001..49999; any other
// length is not a save this editor knows.
std::optional<SaveVersion> classifySaveLength(qint64 length);

// Whether a file of this length is a save of the game.
bool isSaveLengthOf(Game game, qint64 length);

// Whether the file at path still has a length of the game's saves. The
// game was decided by the length when the save was opened, and every read
// and save of the game's blocks rests on it; the game (or the player) may
// since have put another game's save, or no save at all, in its place.
// Missing or NotAFile when no file is there; NotTheOpenedGame for a length
// that is not the game's.
FileResult checkSaveLength(const QString &path, Game game);

// The companion save: the data save's path with its last five characters
// replaced by "s.e5s" (Sv01d.e5s -> Sv01s.e5s), as the game finds it.
QString companionPathFor(const QString &savePath);

// The file the game opens for this path on its platform, whose file names
// are not case-sensitive (Windows, and Wine): the path itself where it
// names something; on a case-sensitive file system otherwise the one file
// in its folder whose name differs from it only in case (SV01S.E5S for
// Sv01s.e5s, as saves copied from Windows or a FAT stick are named). With
// none or more than one such file, the path itself.
QString fileAsTheGameFindsIt(const QString &path);
