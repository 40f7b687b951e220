// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "打开存档(&O)": choose a data save, and which copy of it where Windows
// keeps the game's own, tell its game by its length, and come up in the
// first editing function, the generals, on general number 0.

#include "EditorWindow.h"

#include "../save/SaveVersion.h"
#include "../save/VirtualStore.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#ifdef Q_OS_WIN
#include <shlobj.h> // SHGetKnownFolderPath and the FOLDERIDs
#endif

namespace {

#ifdef Q_OS_WIN
QString knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t *path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}
#endif

// The folders whose files Windows redirects for the games, as this system
// names them; off Windows there are none.
VirtualizedFolders systemVirtualizedFolders()
{
#ifdef Q_OS_WIN
    const QString localAppData = knownFolder(FOLDERID_LocalAppData);
    return {{knownFolder(FOLDERID_ProgramFiles), knownFolder(FOLDERID_ProgramFilesX86), knownFolder(FOLDERID_Windows)},
            localAppData.isEmpty() ? QString() : localAppData + QStringLiteral("/VirtualStore")};
#else
    return {};
#endif
}

// Each file there is, with the time of its last change.
QString filesWithTimes(const SavePaths &paths)
{
    QStringList lines;
    for (const QString &path : {paths.data, paths.companion}) {
        const QFileInfo file(path);
        if (file.exists()) {
            lines.append(QDir::toNativeSeparators(path)
                         + EditorWindow::tr("（修改于 %1）")
                               .arg(file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void EditorWindow::openSave()
{
    openSaveFrom([this] {
        const QString saves = tr("Saved Files (*d.e5s)");
        return dialogs.chooseFileToOpen({tr("All Files (*.*)"), saves}, saves);
    });
}

// Opening goes the same way whether the save was chosen in the dialog or
// dropped on the window; only the choosing differs.
void EditorWindow::openSaveFrom(const std::function<std::optional<QString>()> &choose)
{
    showWelcomeScreen();
    screen->forgetNames();

    const std::optional<QString> chosen = choose();
    if (!chosen)
        return;
    // Whatever was chosen, the last save is done with.
    currentSave.reset();
    // A name that is not a file has no length to tell a version by.
    if (!QFileInfo(*chosen).isFile())
        return;
    const VirtualizedFolders folders = systemVirtualizedFolders();
    const SavePaths paths = choosePathsToEdit({*chosen, companionPathFor(*chosen)}, folders);
    const std::optional<SaveVersion> version = classifySaveLength(QFileInfo(paths.data).size());
    if (!version) {
        dialogs.showMessage(tr("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                               "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        return;
    }

    currentSave = OpenedSave{paths.data, paths.companion, *version, folders.protectedFolders};
    // The save comes up in the first function; when its block cannot be
    // read (the player was told), the welcome screen stays.
    if (!functions.front()->readAndShow(*currentSave))
        return;
    enableFunctions(true);
    screen->showSaveOpened();
}

// A save in a folder Windows protects may have copies in the VirtualStore,
// which the game reads instead; unless the game was run as administrator,
// which reads and writes the originals. The player says which to edit.
SavePaths EditorWindow::choosePathsToEdit(const SavePaths &chosen, const VirtualizedFolders &folders)
{
    const std::optional<SaveCopies> copies = findSaveCopies(chosen, folders);
    if (!copies)
        return chosen;
    const QString question
        = tr("这个存档在受 Windows 保护的文件夹中。游戏在这里保存时，Windows 会把存档另存到 VirtualStore "
             "文件夹，此后游戏读取的就是那里的存档。请选择要修改哪一份：\r\n\r\n"
             "游戏读取的存档：\r\n%1\r\n\r\n"
             "原来的存档（以管理员身份运行游戏时读写的是这一份）：\r\n%2")
              .arg(filesWithTimes(copies->gameReads), filesWithTimes(copies->originals));
    const int chosenOption = dialogs.choose(question, {tr("游戏读取的存档"), tr("原来的存档")},
                                            copies->gameReadsChangedLast ? 0 : 1);
    return chosenOption == 0 ? copies->gameReads : copies->originals;
}

void EditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any list of files is taken, so that a drop the editor cannot open
    // still gets a message rather than nothing at all.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    if (urls.size() > 1)
        dialogs.showMessage(tr("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）"));
    else if (path.isEmpty())
        dialogs.showMessage(tr("只能打开本机上的存档文件（Sv0?d.e5s）"));
    else if (QFileInfo(path).isDir())
        dialogs.showMessage(tr("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）"));
    else
        openSaveFrom([&path] { return std::optional<QString>(path); });
}
