// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenDialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

OpenDialogStart OpenDialogFolders::start() const
{
    OpenDialogStart start;
    // The saves are searched anew on each call, and each folder holding one is listed once, in the
    // order findSaves returns them.
    for (const FoundSave &save : findSaves(places())) {
        const QFileInfo file(save.path);
        const QString folder = file.absolutePath();
        const auto same = [&](const SidebarFolder &listed) { return listed.folder == folder; };
        // Folders are compared by absolute path, and each entry is named by the folder's own name
        // followed by its place name in full-width brackets.
        if (std::none_of(start.sidebar.cbegin(), start.sidebar.cend(), same))
            start.sidebar.append({QStringLiteral("%1（%2）").arg(file.dir().dirName(), save.placeName), folder});
    }
    // The folder last chosen wins; otherwise the first listed folder is used; with no saves found,
    // the folder keeps OpenDialogStart's default.
    if (!lastChosenFolder.isEmpty())
        start.folder = lastChosenFolder;
    else if (!start.sidebar.isEmpty())
        start.folder = start.sidebar.first().folder;
    return start;
}

void OpenDialogFolders::chosen(const QString &path)
{
    // A typed name may lie in no folder there is.
    const QFileInfo file(path);
    // A relative path resolves against the current directory, and the folder is kept only if it
    // exists.
    if (file.dir().exists())
        lastChosenFolder = file.absolutePath();
}
