// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/OpenedSave.h"
#include "../save/VirtualStore.h"
#include "../session/Outcome.h"
#include "Dialogs.h"
#include "OpenDialogFolders.h"

#include <QCoreApplication>
#include <QUrl>
#include <optional>

// Opening a save, from the player's choice (in the open dialog or by a
// drop) to the save the functions edit: the open dialog and where it
// starts, what a drop holds, which copy of the save to edit where Windows
// keeps the game's own (asked through the dialogs), and its game, told by
// its length. Each refusal is an outcome for the window to tell once
// opening has ended. Nothing of the save is read but its length. The
// window only wires it to its menu and its drops.
class SaveOpener {
    Q_DECLARE_TR_FUNCTIONS(SaveOpener)

public:
    SaveOpener(Dialogs &dialogs, const VirtualizedFolders &folders, OpenDialogFolders &dialogFolders)
        : dialogs(dialogs),
          folders(folders),
          dialogFolders(dialogFolders)
    {
    }

    // "打开存档": the file chosen in the open dialog; nothing when the
    // player cancelled.
    std::optional<QString> chooseFile();
    // The file dropped on the window; nothing, with a refusal in `told`,
    // when the drop holds none the editor can open (several files, a file
    // that is not on this computer, a folder). A drop of no file at all
    // says nothing.
    std::optional<QString> droppedFile(const QList<QUrl> &urls, QList<Outcome> &told);

    // The save to edit, or nothing: a name that is not a file is passed over
    // without a word (it has no length to tell a game by); a file whose
    // length is no game's save's is refused, with a refusal in `told`.
    std::optional<OpenedSave> open(const QString &chosen, QList<Outcome> &told);

private:
    Dialogs &dialogs;
    VirtualizedFolders folders;
    OpenDialogFolders &dialogFolders;
};
