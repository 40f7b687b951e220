// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "打开存档(&O)" and a save dropped on the window: the file chosen opens
// (SaveOpener) and comes up in the first editing function, the generals,
// on general number 0.

#include "EditorWindow.h"

#include "SaveOpener.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

void EditorWindow::openSave()
{
    openSaveFrom([this] {
        const QString saves = tr("Saved Files (*d.e5s)");
        const std::optional<QString> chosen = dialogs.chooseFileToOpen({tr("All Files (*.*)"), saves}, saves,
                                                                       openDialogFolders.start());
        if (chosen)
            openDialogFolders.chosen(*chosen);
        return chosen;
    });
}

// Opening goes the same way whether the save was chosen in the dialog or
// dropped on the window; only the choosing differs. Whatever is chosen,
// the last save is done with; a save comes up in the first function, and
// when its block cannot be read (the player was told), the welcome screen
// stays, with no save open.
void EditorWindow::openSaveFrom(const std::function<std::optional<QString>()> &choose)
{
    showWelcomeScreen();
    screen->forgetNames();
    const std::optional<QString> chosen = choose();
    if (!chosen)
        return;
    currentSave = SaveOpener(dialogs, systemVirtualizedFolders()).open(*chosen);
    if (!currentSave || !showFunction(*functions.front())) {
        currentSave.reset();
        return;
    }
    enableFunctions();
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
        dialogs.showMessage(tr("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）"));
    else if (path.isEmpty())
        dialogs.showMessage(tr("只能打开本机上的存档文件（Sv0?d.e5s）"));
    else if (QFileInfo(path).isDir())
        dialogs.showMessage(tr("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）"));
    else
        openSaveFrom([&path] { return std::optional<QString>(path); });
}
