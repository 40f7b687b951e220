// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"

#include "../pages/Twips.h"
#include "HelpTexts.h"
#include "LeaveFieldCheck.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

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

EditorWindow::EditorWindow(Dialogs *dialogs)
    : ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs(dialogs ? *dialogs : *ownDialogs)
{
    setObjectName(QStringLiteral("EditorWindow"));
    // A fixed border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/e5s-editor.png")));
    setAcceptDrops(true);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips));
    setCentralWidget(client);
    screen = std::make_unique<EditorScreen>(client);
    functions = makeEditingFunctions({currentSave, *screen, this->dialogs});
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(screen->saveButton, &QPushButton::clicked, this, [this] {
        if (EditingFunction *shown = screen->shownFunction())
            shown->save();
    });
    startUp();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *fileMenu = addMenu(bar, "fileMenu", QStringLiteral("文件(&F)"));
    QAction *openAction = addEntry(fileMenu, "openAction", QStringLiteral("打开存档(&O)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *exitAction = addEntry(fileMenu, "exitAction", QStringLiteral("退出(&X)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(openAction, &QAction::triggered, this, &EditorWindow::openSave);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    functionMenu = addMenu(bar, "functionMenu", QStringLiteral("功能(&E)"));
    for (const std::unique_ptr<EditingFunction> &function : functions) {
        QAction *entry = addEntry(functionMenu, function->menuEntryName(), function->menuCaption());
        connect(entry, &QAction::triggered, this, [shown = function.get()] { shown->readAndShow(); });
    }

    QMenu *helpMenu = addMenu(bar, "helpMenu", QStringLiteral("帮助(&H)"));
    connect(addEntry(helpMenu, "instructionsAction", QStringLiteral("使用说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(helpText, QStringLiteral("使用说明")); });
    connect(addEntry(helpMenu, "aboutAction", QStringLiteral("版本说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(aboutText, QStringLiteral("版本信息")); });
}

// Start-up: caption, the leave-field check on every number field, the help
// texts, then the welcome screen.
void EditorWindow::startUp()
{
    setWindowTitle(QStringLiteral("存档修改器 ") + VersionTag + QStringLiteral(" by tallowmere"));
    qApp->installEventFilter(new LeaveFieldCheck(this, dialogs));
    qApp->installEventFilter(new KeepMenuShortcuts(this));
    aboutText = buildAboutText();
    helpText = buildHelpText();
    showWelcomeScreen();
}

void EditorWindow::showWelcomeScreen()
{
    screen->showNoPage();
    screen->setTitle(QStringLiteral("欢迎使用存档修改器"), 800);
    screen->noticeLabel->setText(QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
    screen->noticeLabel->move(twipsToPixels(300), twipsToPixels(1000));
    screen->saveButton->hide();
    functionMenu->menuAction()->setEnabled(false);
}
