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

    const EditorState &State() const { return state; }

    void ShowWelcomeScreen();
    void OpenSave();

protected:
    // A save dropped on the window opens as if chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void OpenSaveFrom(const std::function<std::optional<QString>()> &choose);
    void Form_Load();
    void CreateMenus();
    void ConnectScreen(ControlSet::Screen screen);
    void FillSelectors();

    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs &dialogs;
    EditorState state;
    ControlSet controls;
    std::unique_ptr<Editors> editors;
    QString AboutText;
    QString HelpText;
};
