// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../editors/Dialogs.h"
#include "../save/OpenedSave.h"
#include "../save/VirtualStore.h"

#include <QCoreApplication>
#include <optional>

// Opening a save, from the file the player chose (in the open dialog or by
// a drop) to the save the functions edit: which copy of it to edit where
// Windows keeps the game's own (asked through the dialogs), and its game,
// told by its length. A copy the game has in the VirtualStore opens as its
// original does. Nothing of the save is read but its length.
class SaveOpener {
    Q_DECLARE_TR_FUNCTIONS(SaveOpener)

public:
    SaveOpener(Dialogs &dialogs, const VirtualizedFolders &folders)
        : dialogs(dialogs),
          folders(folders)
    {
    }

    // The save to edit, or nothing: a name that is not a file is passed over
    // without a word (it has no length to tell a game by); a file whose
    // length is no game's save's is refused with a message.
    std::optional<OpenedSave> open(const QString &chosen);

private:
    SavePaths choosePathsToEdit(const SavePaths &chosen);

    Dialogs &dialogs;
    VirtualizedFolders folders;
};
