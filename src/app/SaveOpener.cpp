// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveOpener.h"

#include "../save/SaveOptions.h"
#include "PlayerMessages.h"

#include <QFileInfo>

std::optional<QString> SaveOpener::chooseFile()
{
    const QString saves = tr("Saved Files (*d.e5s)");
    const std::optional<QString> chosen = dialogs.chooseFileToOpen({tr("All Files (*.*)"), saves}, saves,
                                                                   dialogFolders.start());
    if (chosen)
        dialogFolders.chosen(*chosen);
    return chosen;
}

std::optional<QString> SaveOpener::droppedFile(const QList<QUrl> &urls, QList<Outcome> &told)
{
    if (urls.isEmpty())
        return std::nullopt;
    const QString path = urls.first().toLocalFile();
    if (urls.size() > 1)
        told.append({Outcome::Kind::SeveralDropped});
    else if (path.isEmpty())
        told.append({Outcome::Kind::NotLocalDropped});
    else if (QFileInfo(path).isDir())
        told.append({Outcome::Kind::FolderDropped});
    else
        return path;
    return std::nullopt;
}

// A save in a folder Windows protects may have copies in the VirtualStore,
// which the game reads instead; unless the game was run as administrator,
// which reads and writes the originals. The player says which to edit.
std::optional<OpenedSave> SaveOpener::open(const QString &chosen, QList<Outcome> &told)
{
    const std::optional<SaveOptions> options = saveOptionsFor(chosen, folders);
    if (!options)
        return std::nullopt;
    SavePaths chosenPaths = options->gameReads.paths;
    if (options->originals
        && dialogs.choose(copyQuestion(*options), copyChoices(), options->offerOriginals ? 1 : 0) != 0)
        chosenPaths = options->originals->paths;
    // The game may have saved while the player was choosing.
    const SaveOption option = saveOptionNow(chosenPaths);
    if (!option.version) {
        told.append({Outcome::Kind::NoGamesSave});
        return std::nullopt;
    }
    return OpenedSave{option.paths.data, option.paths.companion, *option.version, folders.protectedFolders};
}
