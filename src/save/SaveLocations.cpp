// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveLocations.h"

#include "SaveVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// A prefix's drive_c holds Program Files (x86)/<game>/, two levels down;
// the rest allow for a publisher's folder and a game's own subfolder.
constexpr int WinePrefixDepth = 4;
// The VirtualStore's copies keep the path under the drive's root:
// Program Files (x86)/<publisher>/<game>/.
constexpr int VirtualStoreDepth = 3;
// A game's folder, or a publisher's with the game's in it.
constexpr int ProgramFolderDepth = 2;

// A folder's subfolders, without links (a prefix's dosdevices lead to /,
// and Wine links the user's folders into the home folder).
QFileInfoList subfolders(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

void addPrefix(const QString &prefix, QList<SavePlace> *places)
{
    const QString driveC = prefix + QStringLiteral("/drive_c");
    if (QFileInfo(driveC).isDir())
        places->append({QFileInfo(prefix).fileName(), driveC, WinePrefixDepth});
}

// Each folder under `parent` that is a Wine prefix, named by its folder.
void addPrefixesUnder(const QString &parent, QList<SavePlace> *places)
{
    for (const QFileInfo &prefix : subfolders(parent))
        addPrefix(prefix.filePath(), places);
}

// The data saves in `folder` and in the folders `depth` levels under it.
void findIn(const QString &folder, int depth, bool top, const QString &placeName, QList<FoundSave> *found)
{
    const QFileInfoList saves = QDir(folder).entryInfoList({QStringLiteral("Sv0?d.e5s")},
                                                           QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &save : saves) {
        if (classifySaveLength(save.size()))
            found->append({save.filePath(), placeName, save.lastModified()});
    }
    if (depth == 0)
        return;
    for (const QFileInfo &sub : subfolders(folder)) {
        // Windows' own folder holds no game, and many thousand files.
        if (top && sub.fileName().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
            continue;
        findIn(sub.filePath(), depth - 1, false, placeName, found);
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
    QSet<QString> seen;
    for (const SavePlace &place : std::as_const(places)) {
        const QString folder = QFileInfo(place.folder).canonicalFilePath();
        if (!seen.contains(folder)) {
            seen.insert(folder);
            distinct.append(place);
        }
    }
    return distinct;
}

QList<SavePlace> windowsPlaces(const QString &virtualStore, const QStringList &programFolders,
                               const QStringList &driveRoots)
{
    QList<SavePlace> places;
    if (!virtualStore.isEmpty())
        places.append({QStringLiteral("VirtualStore"), virtualStore, VirtualStoreDepth});
    for (const QString &folder : programFolders) {
        if (!folder.isEmpty())
            places.append({QFileInfo(folder).fileName(), folder, ProgramFolderDepth});
    }
    for (const QString &root : driveRoots) {
        // "C:/" is called "C:".
        places.append({QDir::toNativeSeparators(root).chopped(root.endsWith(QLatin1Char('/')) ? 1 : 0), root,
                       ProgramFolderDepth});
    }
    return places;
}

QList<FoundSave> findSaves(const QList<SavePlace> &places)
{
    QList<FoundSave> all;
    for (const SavePlace &place : places)
        findIn(place.folder, place.depth, true, place.name, &all);
    // A drive's root holds the program folders once more: each save once,
    // with the name of the first place it was found in.
    QList<FoundSave> found;
    QSet<QString> seen;
    for (const FoundSave &save : std::as_const(all)) {
        const QString path = QDir::cleanPath(save.path);
        if (!seen.contains(path)) {
            seen.insert(path);
            found.append(save);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundSave &a, const FoundSave &b) { return a.lastChange > b.lastChange; });
    return found;
}
