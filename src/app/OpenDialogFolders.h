// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/SaveLocations.h"
#include "Dialogs.h"

#include <functional>

// Where the open dialog starts, so that a player finds the saves without
// knowing where the game keeps them: until the player chooses a file in it,
// in the folder of the save the game changed last; from then on in the
// folder of the file last chosen, kept in memory only. Its sidebar lists
// every folder with saves, named by the folder and its place (a Wine
// prefix, the VirtualStore), which tells two copies of a game apart. The
// saves are looked for anew each time the dialog opens.
class OpenDialogFolders {
public:
    explicit OpenDialogFolders(std::function<QList<SavePlace>()> places)
        : places(std::move(places))
    {
    }

    OpenDialogStart start() const;
    // The player chose this file in the dialog.
    void chosen(const QString &path);

private:
    std::function<QList<SavePlace>()> places;
    QString lastChosenFolder;
};
