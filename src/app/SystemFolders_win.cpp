// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's folders on Windows, as its known folders name them.

#include "SystemFolders.h"

#include <QDir>

#include <shlobj.h> // SHGetKnownFolderPath and the FOLDERIDs

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t *path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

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
        if (GetDriveTypeW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(root).utf16())) == DRIVE_FIXED)
            roots.append(root);
    }
    return roots;
}

} // namespace

VirtualizedFolders systemVirtualizedFolders()
{
    return {{knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86), knownFolder(FOLDERID_Windows)},
            virtualStoreFolder()};
}

QList<SavePlace> systemSavePlaces()
{
    return windowsPlaces(virtualStoreFolder(),
                         {knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86)},
                         fixedDriveRoots());
}
