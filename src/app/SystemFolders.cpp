// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFolders.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <shlobj.h> // SHGetKnownFolderPath and the FOLDERIDs
#endif

namespace {

#ifdef Q_OS_WIN
// Asks the shell for the folder's path and turns its backslashes into forward slashes; when the
// lookup fails the result is an empty string. The buffer is freed on both paths, since
// SHGetKnownFolderPath hands it back even on failure and CoTaskMemFree accepts null.
QString knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t *path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// When LocalAppData cannot be found this stays empty rather than becoming the relative path
// "/VirtualStore".
QString virtualStoreFolder()
{
    const QString localAppData = knownFolder(FOLDERID_LocalAppData);
    return localAppData.isEmpty() ? QString() : localAppData + QStringLiteral("/VirtualStore");
}

// The roots of the drives that are disks of this computer, not removable,
// network or optical ones.
QStringList fixedDriveRoots()
{
    QStringList roots;
    for (const QFileInfo &drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        // GetDriveTypeW takes a root in native form, such as "C:\", so the root is converted back
        // from Qt's forward slashes first.
        if (GetDriveTypeW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(root).utf16())) == DRIVE_FIXED)
            roots.append(root);
    }
    return roots;
}
#endif

} // namespace

VirtualizedFolders systemVirtualizedFolders()
{
#ifdef Q_OS_WIN
    // Any folder whose lookup fails appears in the list as an empty string.
    return {{knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86), knownFolder(FOLDERID_Windows)},
            virtualStoreFolder()};
#else
    return {};
#endif
}

QList<SavePlace> systemSavePlaces()
{
#ifdef Q_OS_WIN
    return windowsPlaces(virtualStoreFolder(),
                         {knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86)},
                         fixedDriveRoots());
#else
    // An unset WINEPREFIX reads as an empty string.
    return winePrefixPlaces(QDir::homePath(), qEnvironmentVariable("WINEPREFIX"));
#endif
}
