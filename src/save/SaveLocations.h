// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Where the games keep their saves on this system, so that the open dialog
// can start there. On Linux and other Unix systems the games run under
// Wine, each in a prefix of its own; on Windows they live under Program
// Files or a drive's root, and Windows may keep their saves' copies in the
// VirtualStore.

// A folder to look in, what the player calls it (a prefix's name, a
// drive), and how many folder levels under it a game's folder may lie.
struct SavePlace {
    QString name;
    QString folder;
    int depth = 0;
};

// A data save found there.
struct FoundSave {
    QString path;
    QString placeName;
    QDateTime lastChange;
};

// The drive_c of every Wine prefix in the usual places under the home
// folder: $WINEPREFIX, ~/.wine, Bottles (also as a Flatpak), Lutris,
// PlayOnLinux and CrossOver.
QList<SavePlace> winePrefixPlaces(const QString &home, const QString &winePrefix);

// Where the games live on Windows: the user's VirtualStore, the program
// folders and the root of each fixed drive.
QList<SavePlace> windowsPlaces(const QString &virtualStore, const QStringList &programFolders,
                               const QStringList &driveRoots);

// The data saves (Sv0?d.e5s, of a length the editor opens) in the places,
// each once: no symbolic link is followed, a Windows folder at the top of
// a place is skipped, and a folder that cannot be read is passed over. The
// one changed last comes first.
QList<FoundSave> findSaves(const QList<SavePlace> &places);
