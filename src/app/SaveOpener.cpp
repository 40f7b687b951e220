// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveOpener.h"

#include "../save/SaveOptions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Each file there is, with the time of its last change; a data save whose
// length is no game's save's says so.
QString filesWithTimes(const SaveOption &option)
{
    QStringList lines;
    for (const QString &path : {option.paths.data, option.paths.companion}) {
        const QFileInfo file(path);
        if (!file.exists())
            continue;
        lines.append(
            QDir::toNativeSeparators(path)
            + SaveOpener::tr("（修改于 %1）").arg(file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        if (path == option.paths.data && !option.version)
            lines.append(SaveOpener::tr("（这一份的大小不对，不是游戏的存档，无法修改）"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

std::optional<QString> SaveOpener::chooseFile()
{
    const QString saves = tr("Saved Files (*d.e5s)");
    const std::optional<QString> chosen = dialogs.chooseFileToOpen({tr("All Files (*.*)"), saves}, saves,
                                                                   dialogFolders.start());
    if (chosen)
        dialogFolders.chosen(*chosen);
    return chosen;
}

std::optional<QString> SaveOpener::droppedFile(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return std::nullopt;
    const QString path = urls.first().toLocalFile();
    if (urls.size() > 1)
        dialogs.showMessage(tr("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）"));
    else if (path.isEmpty())
        dialogs.showMessage(tr("只能打开本机上的存档文件（Sv0?d.e5s）"));
    else if (QFileInfo(path).isDir())
        dialogs.showMessage(tr("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）"));
    else
        return path;
    return std::nullopt;
}

// A save in a folder Windows protects may have copies in the VirtualStore,
// which the game reads instead; unless the game was run as administrator,
// which reads and writes the originals. The player says which to edit.
std::optional<OpenedSave> SaveOpener::open(const QString &chosen)
{
    const std::optional<SaveOptions> options = saveOptionsFor(chosen, folders);
    if (!options)
        return std::nullopt;
    SavePaths chosenPaths = options->gameReads.paths;
    if (options->originals) {
        const QString question
            = tr("这个存档在受 Windows 保护的文件夹中。游戏在这里保存时，Windows 会把存档另存到 VirtualStore "
                 "文件夹，此后游戏读取的就是那里的存档。请选择要修改哪一份：\r\n\r\n"
                 "游戏读取的存档：\r\n%1\r\n\r\n"
                 "原来的存档（以管理员身份运行游戏时读写的是这一份）：\r\n%2")
                  .arg(filesWithTimes(options->gameReads), filesWithTimes(*options->originals));
        if (dialogs.choose(question, {tr("游戏读取的存档"), tr("原来的存档")}, options->offerOriginals ? 1 : 0) != 0)
            chosenPaths = options->originals->paths;
    }
    // The game may have saved while the player was choosing.
    const SaveOption option = saveOptionNow(chosenPaths);
    if (!option.version) {
        dialogs.showMessage(tr("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                               "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        return std::nullopt;
    }
    return OpenedSave{option.paths.data, option.paths.companion, *option.version, folders.protectedFolders};
}
