// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../editors/FunctionList.h"
#include "../pages/EditorScreen.h"
#include "../save/OpenedSave.h"
#include "../session/ComingBack.h"
#include "Dialogs.h"
#include "OpenDialogFolders.h"
#include "PlayerMessages.h"
#include "SaveOpener.h"
#include "SystemFolders.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QActionGroup;
class QMenu;

// The editor's one window: a menu bar over one client area, which shows the
// page of one editing function at a time.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // Without dialogs of its own the window shows Qt's message boxes and
    // file dialog. The open dialog starts where the games keep saves on this
    // system, unless told other places.
    explicit EditorWindow(Dialogs *dialogs = nullptr, std::function<QList<SavePlace>()> savePlaces = systemSavePlaces);
    ~EditorWindow() override;

    // The save the editing functions read and write: there is one exactly
    // while a function can be chosen.
    const std::optional<OpenedSave> &openedSave() const { return currentSave; }

protected:
    // A save dropped on the window opens as if chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // No save, no function on screen, the function menu unusable.
    void showWelcomeScreen();
    // A save is open: the function menu and its entries become usable.
    void enableFunctions();
    // Shows a function of the save, which "保存修改" then saves. What the
    // player is to be told is for the caller to tell once the window is
    // as the command left it.
    CommandResult showFunction(Editor &function, const OpenedSave &save);
    void openSave();
    // The last save is done with: the welcome screen, and no names of its
    // game left on the pages.
    void closeSave();
    void openChosen(const QString &chosen);
    void startUp();
    void createMenus();
    // The player came back from another program: the function on screen
    // follows what that program may have written to the save.
    void comeBackIfActive();

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs &dialogs;
    PlayerMessages messages{dialogs};
    std::optional<OpenedSave> currentSave;
    OpenDialogFolders openDialogFolders;
    SaveOpener opener;
    EditorScreen *screen;            // the central widget
    QList<Editor *> functions;       // children of the window, in the menu's order
    Editor *shownFunction = nullptr; // the one "保存修改" saves
    ComingBack comingBack;
    QMenu *functionMenu = nullptr;           // "功能(&E)"
    QActionGroup *functionEntries = nullptr; // its entries, usable only while a save is open
    QString aboutText;
    QString helpText;
};
