// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveLocations.h"

#include "SaveVersion.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// Saves lie in a game's folder: drive_c/Program Files (x86)/<game>/ is
// three levels down; a few more allow for a publisher's folder.
constexpr int FoldersDeep = 4;

// A folder's subfolders, without links (a prefix's dosdevices lead to /).
QFileInfoList subfolders(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

// Each folder under `parent` that holds a Wine prefix's drive_c, named by
// its folder.
void addPrefixesUnder(const QString &parent, QList<SavePlace> *places)
{
    for (const QFileInfo &prefix : subfolders(parent)) {
        const QString driveC = prefix.filePath() + QStringLiteral("/drive_c");
        if (QFileInfo(driveC).isDir())
            places->append({prefix.fileName(), driveC});
    }
}

void addPrefix(const QString &prefix, QList<SavePlace> *places)
{
    const QString driveC = prefix + QStringLiteral("/drive_c");
    if (QFileInfo(driveC).isDir())
        places->append({QFileInfo(prefix).fileName(), driveC});
}

void findIn(const QString &folder, int depth, const QString &placeName, QList<FoundSave> *found)
{
    const QDir dir(folder);
    const QFileInfoList saves = dir.entryInfoList({QStringLiteral("Sv0?d.e5s")},
                                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &save : saves) {
        if (classifySaveLength(save.size()))
            found->append({save.filePath(), placeName, save.lastModified()});
    }
    if (depth == 0)
        return;
    for (const QFileInfo &sub : subfolders(folder)) {
        // A prefix's own Windows folder holds no game.
        if (depth == FoldersDeep && sub.fileName().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
            continue;
        findIn(sub.filePath(), depth - 1, placeName, found);
    }
}

} // namespace

QList<SavePlace> winePrefixPlaces(const QString &home, const QString &winePrefix)
{
    QList<SavePlace> places;
    if (!winePrefix.isEmpty())
        addPrefix(winePrefix, &places);
    addPrefix(home + QStringLiteral("/.wine"), &places);
    addPrefixesUnder(home + QStringLiteral("/.local/share/bottles/bottles"), &places);
    addPrefixesUnder(home + QStringLiteral("/.var/app/com.usebottles.bottles/data/bottles/bottles"), &places);
    addPrefixesUnder(home + QStringLiteral("/Games"), &places);
    addPrefixesUnder(home + QStringLiteral("/.PlayOnLinux/wineprefix"), &places);
    addPrefixesUnder(home + QStringLiteral("/.cxoffice"), &places);
    // $WINEPREFIX is often ~/.wine itself.
    QList<SavePlace> distinct;
    for (const SavePlace &place : std::as_const(places)) {
        const auto same = [&](const SavePlace &other) {
            return QFileInfo(other.folder).canonicalFilePath() == QFileInfo(place.folder).canonicalFilePath();
        };
        if (std::none_of(distinct.cbegin(), distinct.cend(), same))
            distinct.append(place);
    }
    return distinct;
}

QList<FoundSave> findSaves(const QList<SavePlace> &places)
{
    QList<FoundSave> found;
    for (const SavePlace &place : places)
        findIn(place.folder, FoldersDeep, place.name, &found);
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundSave &a, const FoundSave &b) { return a.lastChange > b.lastChange; });
    return found;
}
