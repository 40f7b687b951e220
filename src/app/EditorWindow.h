// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../editors/ControlSet.h"
#include "../editors/Dialogs.h"
#include "../save/EditorState.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

struct Editors;
class QAction;

// The editor's one window. It carries the controls of all six editing
// functions on one client area and shows those of one function at a time.
class EditorWindow : public QMainWindow {
public:
    // Without dialogs of its own the window shows Qt's message boxes and
    // file dialog.
    explicit EditorWindow(Dialogs *dialogs = nullptr);
    ~EditorWindow() override;

    const EditorState &editorState() const { return state; }

    void showWelcomeScreen();
    void openSave();

protected:
    // A save dropped on the window opens as if chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openSaveFrom(const std::function<std::optional<QString>()> &choose);
    void startUp();
    void createMenus();
    void connectScreen(ControlSet::Screen screen);
    void fillSelectors();

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs &dialogs;
    EditorState state;
    ControlSet controls;
    std::unique_ptr<Editors> editors;
    QString aboutText;
    QString helpText;
};
