// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SaveVersion.h"

#include <QString>
#include <QStringList>

// A save the editor accepted: the data save, the turn-count save that goes
// with it, and what the data save's length tells. The two files lie in one
// folder, unless the player chose the copies the game reads and only one
// of them has a copy in the VirtualStore. They are the files chosen when
// the save was opened: a VirtualStore copy the game makes of one of them
// later is not followed until the save is opened again.
struct OpenedSave {
    QString path;
    QString companionPath;
    SaveVersion version;
    // The folders on this system where only a program run as administrator
    // may write (Windows' Program Files and Windows folders); none off
    // Windows.
    QStringList protectedFolders = {};
};
