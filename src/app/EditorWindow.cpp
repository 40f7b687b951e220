// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorWindow.h"

#include "../editors/SaveChanges.h"
#include "../editors/Twips.h"
#include "HelpTexts.h"
#include "LeaveFieldCheck.h"
#include "QtDialogs.h"
#include "WindowControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction *addEntry(QMenu *menu, const char *name, int index, const QString &caption,
                  const QKeySequence &keys = QKeySequence())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setProperty("menuIndex", index);
    entry->setShortcut(keys);
    return entry;
}

QMenu *addMenu(QMenuBar *bar, const char *name, int index, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->setProperty("menuIndex", index);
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
    // Start-up makes only what the welcome screen shows; each function's
    // controls are made the first time they are needed.
    controls = createSharedControls(client);
    controls.createScreen = [this, client](ControlSet::Screen screen) {
        createScreenControls(client, controls, screen);
        connectScreen(screen);
    };
    editors = std::make_unique<Editors>(state, controls, this->dialogs);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(controls.saveButton, &QPushButton::clicked, this, [this] { saveChanges(controls, *editors); });
    startUp();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *fileMenu = addMenu(bar, "fileMenu", 1, QStringLiteral("文件(&F)"));
    QAction *openAction = addEntry(fileMenu, "openAction", 2, QStringLiteral("打开存档(&O)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *exitAction = addEntry(fileMenu, "exitAction", 3, QStringLiteral("退出(&X)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(openAction, &QAction::triggered, this, &EditorWindow::openSave);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    controls.functionMenu = addMenu(bar, "functionMenu", 4, QStringLiteral("功能(&E)"));
    QMenu *f = controls.functionMenu;
    Editors &e = *editors;
    connect(addEntry(f, "editGeneralsAction", 5, QStringLiteral("修改武将")), &QAction::triggered, this,
            [&e] { e.general.readAndShow(); });
    connect(addEntry(f, "editEquipmentAction", 6, QStringLiteral("修改装备")), &QAction::triggered, this,
            [&e] { e.equipStock.readAndShow(); });
    connect(addEntry(f, "editItemsAction", 7, QStringLiteral("修改道具")), &QAction::triggered, this,
            [&e] { e.itemStock.readAndShow(); });
    connect(addEntry(f, "editCashAction", 8, QStringLiteral("修改现金")), &QAction::triggered, this,
            [&e] { e.cash.readAndShow(); });
    connect(addEntry(f, "editTurnCountAction", 13, QStringLiteral("修改回合数")), &QAction::triggered, this,
            [&e] { e.turnCount.readAndShow(); });
    connect(addEntry(f, "editLoyaltyAction", 14, QStringLiteral("修改忠奸值")), &QAction::triggered, this,
            [&e] { e.loyalty.readAndShow(); });

    QMenu *helpMenu = addMenu(bar, "helpMenu", 9, QStringLiteral("帮助(&H)"));
    connect(addEntry(helpMenu, "instructionsAction", 10, QStringLiteral("使用说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(helpText, QStringLiteral("使用说明")); });
    connect(addEntry(helpMenu, "aboutAction", 12, QStringLiteral("版本说明")), &QAction::triggered, this,
            [this] { dialogs.showMessage(aboutText, QStringLiteral("版本信息")); });
}

void EditorWindow::connectScreen(ControlSet::Screen screen)
{
    Editors &e = *editors;
    if (screen == ControlSet::Screen::General) {
        connect(controls.generalSelector, &QComboBox::currentIndexChanged, this,
                [&e](int index) { e.general.showSelectedGeneral(index); });
        connect(controls.enabledCheck, &QCheckBox::clicked, this, [&e] { e.general.enabledCheckClicked(); });
    } else if (screen == ControlSet::Screen::EquipStock) {
        connect(controls.addButton, &QPushButton::clicked, this, [&e] { e.equipStock.addSelectedEquipment(); });
        connect(controls.removeButton, &QPushButton::clicked, this, [&e] { e.equipStock.removeSelectedStock(); });
    }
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
    controls.showFunction(ControlSet::Function::None);
    controls.setTitle(QStringLiteral("欢迎使用存档修改器"), 800);
    controls.noticeLabel->setText(QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
    controls.noticeLabel->move(twipsToPixels(300), twipsToPixels(1000));
    controls.saveButton->hide();
    controls.functionMenu->menuAction()->setEnabled(false);
}
