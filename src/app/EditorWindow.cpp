// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"

#include "HelpTexts.h"
#include "LeaveFieldCheck.h"
#include "QtDialogs.h"

#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>

namespace {

QAction *addEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys = QKeySequence())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setShortcut(keys);
    return entry;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

EditorWindow::EditorWindow(Dialogs *dialogs, std::function<QList<SavePlace>()> savePlaces)
    : ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs(dialogs ? *dialogs : *ownDialogs),
      openDialogFolders(std::move(savePlaces)),
      opener(this->dialogs, systemVirtualizedFolders(), openDialogFolders)
{
    setObjectName(QStringLiteral("EditorWindow"));
    // A fixed border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/e5s-editor.png")));
    setAcceptDrops(true);

    screen = new EditorScreen(this);
    setCentralWidget(screen);
    functions = makeEditors({*screen, messages}, this);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A function is on screen only while a save is open.
    connect(screen, &EditorScreen::saveClicked, this, [this] {
        if (shownFunction)
            messages.tell(shownFunction->saveChanges(*currentSave).told);
    });
    connect(screen, &EditorScreen::shownPageEdited, this, [this] {
        if (shownFunction)
            shownFunction->entriesEdited();
    });
    // The application stops being active when another program (the game)
    // takes the focus, not when one of the editor's own dialogs does.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            comingBack.leftForAnotherProgram();
        else
            QMetaObject::invokeMethod(this, &EditorWindow::comeBackIfActive, Qt::QueuedConnection);
    });
    startUp();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *fileMenu = addMenu(bar, "fileMenu", tr("文件(&F)"));
    QAction *openAction = addEntry(fileMenu, "openAction", tr("打开存档(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *exitAction = addEntry(fileMenu, "exitAction", tr("退出(&X)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(openAction, &QAction::triggered, this, &EditorWindow::openSave);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    functionMenu = addMenu(bar, "functionMenu", tr("功能(&E)"));
    // The entries are enabled only while a save is open; Qt triggers no
    // entry of a disabled group, not even from code.
    functionEntries = new QActionGroup(this);
    functionEntries->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (Editor *function : std::as_const(functions)) {
        QAction *entry = addEntry(functionMenu, function->menuEntryName(), function->menuCaption());
        functionEntries->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, chosen = function] { messages.tell(showFunction(*chosen, *currentSave).told); });
    }

    QMenu *helpMenu = addMenu(bar, "helpMenu", tr("帮助(&H)"));
    connect(addEntry(helpMenu, "instructionsAction", tr("使用说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(helpText, tr("使用说明")); });
    connect(addEntry(helpMenu, "aboutAction", tr("版本说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(aboutText, tr("版本信息")); });
}

// Start-up: caption, the leave-field check on every number field, the help
// texts, then the welcome screen.
void EditorWindow::startUp()
{
    setWindowTitle(tr("存档修改器 %1 by tallowmere").arg(VersionTag));
    auto *leaveCheck = new LeaveFieldCheck(this, [this](NumberProblem problem) {
        messages.tell({.kind = Outcome::Kind::LeaveRefused, .problem = problem});
    });
    connect(screen, &EditorScreen::pageAdded, leaveCheck, &LeaveFieldCheck::watchFieldsOf);
    aboutText = buildAboutText();
    helpText = buildHelpText();
    showWelcomeScreen();
}

void EditorWindow::showWelcomeScreen()
{
    screen->showWelcome();
    shownFunction = nullptr;
    currentSave.reset();
    functionMenu->menuAction()->setEnabled(false);
    functionEntries->setEnabled(false);
}

void EditorWindow::enableFunctions()
{
    functionMenu->menuAction()->setEnabled(true);
    functionEntries->setEnabled(true);
}

CommandResult EditorWindow::showFunction(Editor &function, const OpenedSave &save)
{
    CommandResult shown = function.show(save);
    if (shown.done)
        shownFunction = &function;
    return shown;
}

// Back from another program while a dialog of the editor's was open: the
// window is active again once that dialog closed.
void EditorWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        comeBackIfActive();
}

void EditorWindow::comeBackIfActive()
{
    if (comingBack.cameBack(isActiveWindow()) && shownFunction)
        messages.tell(shownFunction->followFile(*currentSave).told);
}
