// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SaveVersion.h"
#include "VirtualStore.h"

#include <QList>
#include <optional>

// One pair of files a chosen save may be edited as, and the game its data
// save's length tells (none: no game's save).
struct SaveOption {
    SavePaths paths;
    std::optional<SaveVersion> version;
};

// The pair as its files are now: the data save's length is asked anew, as
// the game may have saved since it was last asked.
SaveOption saveOptionNow(const SavePaths &paths);

// Which copy of a chosen file to edit, and whether it is a save, decided
// in one place. A copy in the VirtualStore chosen directly is taken for
// its original. When the save lies in a folder Windows protects and the
// game has copies of it in the VirtualStore, the player chooses between
// the copies the game reads and the originals, unless only the copy of the
// data save is left.
struct SaveOptions {
    // The files the game reads: the one pair there is, or the copies.
    SaveOption gameReads;
    // The originals, when the player has that choice.
    std::optional<SaveOption> originals = std::nullopt;
    // Which the choice offers first: the one changed last, unless its
    // length is no game save's.
    bool offerOriginals = false;
};
// Nothing for a name that is not a file.
std::optional<SaveOptions> saveOptionsFor(const QString &chosen, const VirtualizedFolders &folders);
