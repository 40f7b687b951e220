// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveOptions.h"

#include <QFileInfo>

SaveOption saveOptionNow(const SavePaths &paths)
{
    return {paths, classifySaveLength(QFileInfo(paths.data).size())};
}

std::optional<SaveOptions> saveOptionsFor(const QString &chosen, const VirtualizedFolders &folders)
{
    if (!QFileInfo(chosen).isFile())
        return std::nullopt;
    // A VirtualStore copy chosen directly is taken back to its original, and the companion save's
    // path is derived from that original rather than from the copy.
    const QString save = originalPathOf(chosen, folders).value_or(chosen);
    const SavePaths paths{save, companionPathFor(save)};
    const std::optional<SaveCopies> copies = findSaveCopies(paths, folders);
    // Without VirtualStore copies there is no choice to make: the one pair, whatever its length
    // says.
    if (!copies)
        return SaveOptions{saveOptionNow(paths)};
    const SaveOption gameReads = saveOptionNow(copies->gameReads);
    // When the original data save is gone, only the copies the game reads are offered.
    if (!QFileInfo(copies->originals.data).isFile())
        return SaveOptions{gameReads};
    const SaveOption originals = saveOptionNow(copies->originals);
    const bool gameReadsIsASave = gameReads.version.has_value();
    // When both pairs are saves, or neither is, the pair changed last comes first; otherwise the
    // pair that is a save wins, e.g. copies of a save length against originals of no save length
    // gives offerOriginals false.
    const bool offerGameReads = gameReadsIsASave == originals.version.has_value() ? copies->gameReadsChangedLast
                                                                                  : gameReadsIsASave;
    return SaveOptions{gameReads, originals, !offerGameReads};
}
