// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Where the games keep their saves on this system, so that the open dialog
// can start there. On Linux and other Unix systems the games run under
// Wine, each in a prefix of its own; on Windows they live under Program
// Files or a drive's root, and Windows may keep their saves' copies in the
// VirtualStore.

// A folder to look in, and what the player calls it (a prefix's name).
struct SavePlace {
    QString name;
    QString folder;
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

// The data saves (Sv0?d.e5s, of a length the editor opens) in the places,
// a few folder levels deep: no symbolic link is followed, a prefix's
// Windows folder is skipped, and a folder that cannot be read is passed
// over. The one changed last comes first.
QList<FoundSave> findSaves(const QList<SavePlace> &places);
