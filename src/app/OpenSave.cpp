// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "打开存档(&O)" and a save dropped on the window, wired to the opener: the
// file chosen opens and comes up in the first editing function, the
// generals, on general number 0.

#include "EditorWindow.h"

#include <QDropEvent>
#include <QMimeData>

// Opening goes the same way whether the save was chosen in the dialog or
// dropped on the window. Whatever is chosen, the last save is done with
// before the dialog shows.
void EditorWindow::openSave()
{
    closeSave();
    if (const std::optional<QString> chosen = opener.chooseFile())
        openChosen(*chosen);
}

void EditorWindow::closeSave()
{
    showWelcomeScreen();
    screen->forgetNames();
}

// A save comes up in the first function; when its block cannot be read
// (the player was told), the welcome screen stays, with no save open. The
// player is told once the window shows how the opening ended.
void EditorWindow::openChosen(const QString &chosen)
{
    QList<Outcome> refused;
    std::optional<OpenedSave> opened = opener.open(chosen, refused);
    if (!opened) {
        messages.tell(refused);
        return;
    }
    CommandResult shown = showFunction(*functions.front(), *opened);
    for (Outcome &told : shown.told)
        told.opening = true;
    if (shown.done) {
        currentSave = std::move(opened);
        enableFunctions();
        screen->showSaveOpened();
    }
    messages.tell(shown.told);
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
    QList<Outcome> refused;
    if (const std::optional<QString> path = opener.droppedFile(urls, refused)) {
        closeSave();
        openChosen(*path);
    }
    messages.tell(refused);
}
