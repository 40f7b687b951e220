// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveOpener.h"

#include "../save/SaveVersion.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

std::optional<SaveVersion> versionOf(const QString &dataSave)
{
    return classifySaveLength(QFileInfo(dataSave).size());
}

// Each file there is, with the time of its last change; a data save whose
// length is no game's save's says so.
QString filesWithTimes(const SavePaths &paths)
{
    QStringList lines;
    for (const QString &path : {paths.data, paths.companion}) {
        const QFileInfo file(path);
        if (!file.exists())
            continue;
        lines.append(
            QDir::toNativeSeparators(path)
            + SaveOpener::tr("（修改于 %1）").arg(file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        if (path == paths.data && !versionOf(path))
            lines.append(SaveOpener::tr("（这一份的长度不是游戏存档的长度，无法修改）"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

std::optional<OpenedSave> SaveOpener::open(const QString &chosen)
{
    if (!QFileInfo(chosen).isFile())
        return std::nullopt;
    // A copy in the VirtualStore chosen directly is the game's copy of a
    // save in a protected folder: it opens as that save does.
    const QString save = originalPathOf(chosen, folders).value_or(chosen);
    const SavePaths paths = choosePathsToEdit({save, companionPathFor(save)});
    const std::optional<SaveVersion> version = versionOf(paths.data);
    if (!version) {
        dialogs.showMessage(tr("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                               "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        return std::nullopt;
    }
    return OpenedSave{paths.data, paths.companion, *version, folders.protectedFolders};
}

// A save in a folder Windows protects may have copies in the VirtualStore,
// which the game reads instead; unless the game was run as administrator,
// which reads and writes the originals. The player says which to edit; the
// one offered first is the one changed last, unless its length is no game
// save's. Where only the copy of the data save is left, there is nothing
// to choose.
SavePaths SaveOpener::choosePathsToEdit(const SavePaths &chosen)
{
    const std::optional<SaveCopies> copies = findSaveCopies(chosen, folders);
    if (!copies)
        return chosen;
    if (!QFileInfo(copies->originals.data).isFile())
        return copies->gameReads;
    const QString question
        = tr("这个存档在受 Windows 保护的文件夹中。游戏在这里保存时，Windows 会把存档另存到 VirtualStore "
             "文件夹，此后游戏读取的就是那里的存档。请选择要修改哪一份：\r\n\r\n"
             "游戏读取的存档：\r\n%1\r\n\r\n"
             "原来的存档（以管理员身份运行游戏时读写的是这一份）：\r\n%2")
              .arg(filesWithTimes(copies->gameReads), filesWithTimes(copies->originals));
    const bool gameReadsIsASave = versionOf(copies->gameReads.data).has_value();
    const bool originalIsASave = versionOf(copies->originals.data).has_value();
    const bool offerGameReads = gameReadsIsASave == originalIsASave ? copies->gameReadsChangedLast : gameReadsIsASave;
    const int chosenOption = dialogs.choose(question, {tr("游戏读取的存档"), tr("原来的存档")}, offerGameReads ? 0 : 1);
    return chosenOption == 0 ? copies->gameReads : copies->originals;
}
