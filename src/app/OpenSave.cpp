// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "打开存档(&O)": choose a data save, tell its game by its length, and come up
// in the first editing function, the generals, on general number 0.

#include "EditorWindow.h"

#include "../save/SaveVersion.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

void EditorWindow::openSave()
{
    openSaveFrom([this] {
        return dialogs.chooseFileToOpen({QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")},
                                        QStringLiteral("Saved Files (*d.e5s)"));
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
    const QFileInfo chosenFile(*chosen);
    if (!chosenFile.isFile())
        return;
    const std::optional<SaveVersion> version = classifySaveLength(chosenFile.size());
    if (!version) {
        dialogs.showMessage(QStringLiteral("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                           "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        return;
    }

    currentSave = OpenedSave{*chosen, companionPathFor(*chosen), *version};
    // The save comes up in the first function; when its block cannot be
    // read (the player was told), the welcome screen stays.
    if (!functions.front()->readAndShow(*currentSave))
        return;
    enableFunctions(true);
    screen->showSaveOpened();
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
        dialogs.showMessage(QStringLiteral("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）"));
    else if (path.isEmpty())
        dialogs.showMessage(QStringLiteral("只能打开本机上的存档文件（Sv0?d.e5s）"));
    else if (QFileInfo(path).isDir())
        dialogs.showMessage(QStringLiteral("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）"));
    else
        openSaveFrom([&path] { return std::optional<QString>(path); });
}
