// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VirtualStore.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace {

// One spelling for paths from the dialog, a drop and the system's folders,
// which are Windows' paths on any platform the editor is built for; Windows
// compares them without regard to case.
QString cleaned(QString path)
{
    return QDir::cleanPath(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Where the VirtualStore keeps a path's copy: the path without its drive
// letter, under the VirtualStore.
QString inVirtualStore(const QString &path, const QString &virtualStore)
{
    const QString file = cleaned(path);
    const bool hasDrive = file.size() >= 2 && file[0].isLetter() && file[1] == QLatin1Char(':');
    return cleaned(virtualStore + QLatin1Char('/') + (hasDrive ? file.mid(2) : file));
}

// The VirtualStore copy of a file, if the game has made one.
std::optional<QString> existingCopyOf(const QString &path, const VirtualizedFolders &folders)
{
    const std::optional<QString> copy = virtualStorePathOf(path, folders);
    if (copy && QFileInfo(*copy).isFile())
        return copy;
    return std::nullopt;
}

qint64 lastChangeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

bool liesInFolder(const QString &path, const QStringList &folders)
{
    const QString file = cleaned(path);
    for (const QString &folder : folders) {
        QString inside = cleaned(folder);
        if (inside.isEmpty())
            continue;
        if (!inside.endsWith(QLatin1Char('/')))
            inside += QLatin1Char('/');
        if (file.startsWith(inside, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<QString> virtualStorePathOf(const QString &path, const VirtualizedFolders &folders)
{
    if (folders.virtualStore.isEmpty() || !liesInFolder(path, folders.protectedFolders))
        return std::nullopt;
    return inVirtualStore(path, folders.virtualStore);
}

std::optional<QString> originalPathOf(const QString &copy, const VirtualizedFolders &folders)
{
    if (folders.virtualStore.isEmpty())
        return std::nullopt;
    const QString file = cleaned(copy);
    for (const QString &folder : folders.protectedFolders) {
        if (cleaned(folder).isEmpty())
            continue;
        const QString folderCopy = inVirtualStore(folder, folders.virtualStore);
        if (liesInFolder(file, {folderCopy}))
            return cleaned(folder) + file.mid(folderCopy.size());
    }
    return std::nullopt;
}

std::optional<SaveCopies> findSaveCopies(const SavePaths &originals, const VirtualizedFolders &folders)
{
    const std::optional<QString> dataCopy = existingCopyOf(originals.data, folders);
    const std::optional<QString> companionCopy = existingCopyOf(originals.companion, folders);
    if (!dataCopy && !companionCopy)
        return std::nullopt;

    // Only the files with a copy tell which side the game wrote last.
    qint64 copiesChanged = std::numeric_limits<qint64>::min();
    qint64 originalsChanged = std::numeric_limits<qint64>::min();
    if (dataCopy) {
        copiesChanged = qMax(copiesChanged, lastChangeOf(*dataCopy));
        originalsChanged = qMax(originalsChanged, lastChangeOf(originals.data));
    }
    if (companionCopy) {
        copiesChanged = qMax(copiesChanged, lastChangeOf(*companionCopy));
        originalsChanged = qMax(originalsChanged, lastChangeOf(originals.companion));
    }
    return SaveCopies{{dataCopy.value_or(originals.data), companionCopy.value_or(originals.companion)},
                      originals,
                      copiesChanged >= originalsChanged};
}
