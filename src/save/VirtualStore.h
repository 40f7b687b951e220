// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The games are old 32-bit programs without an application manifest.
// Installed in a folder Windows protects (Program Files, Program Files
// (x86), the Windows folder), they may not write there, and Windows lets
// them believe they do: it redirects each file they write to a copy of its
// own in the user's VirtualStore, and their reads of that file find the
// copy from then on, file by file. The editor, a 64-bit program, is never
// redirected, so it looks for those copies itself.
struct VirtualizedFolders {
    QStringList protectedFolders;
    QString virtualStore; // %LOCALAPPDATA%\VirtualStore
};

// Whether the path lies inside one of the folders.
bool liesInFolder(const QString &path, const QStringList &folders);

// Where Windows keeps a redirected program's copy of a file in a protected
// folder: the VirtualStore followed by the file's path without its drive
// letter. Nothing for a file outside the protected folders.
std::optional<QString> virtualStorePathOf(const QString &path, const VirtualizedFolders &folders);

// The file in a protected folder whose VirtualStore copy lies at `copy`:
// the game's own path for it. Nothing for a path outside the VirtualStore's
// copies of the protected folders.
std::optional<QString> originalPathOf(const QString &copy, const VirtualizedFolders &folders);

// The data save and its companion, as one choice of files to edit.
struct SavePaths {
    QString data;
    QString companion;

    friend bool operator==(const SavePaths &, const SavePaths &) = default;
};

// The two choices when the game has a VirtualStore copy of a save.
struct SaveCopies {
    // Each file's VirtualStore copy where it has one, else the original:
    // what the game reads.
    SavePaths gameReads;
    // What a game run as administrator reads and writes.
    SavePaths originals;
    // Whether the copies changed last, so the player most likely wants
    // them: compared over the files that have a copy.
    bool gameReadsChangedLast;
};

// The choices for a save in a protected folder whose data save or
// companion has a VirtualStore copy; nothing otherwise.
std::optional<SaveCopies> findSaveCopies(const SavePaths &originals, const VirtualizedFolders &folders);
