#include "EditorWindow.h"

#include "../editors/SaveChanges.h"
#include "../editors/Twips.h"
#include "WindowControls.h"
#include "HelpTexts.h"
#include "LeaveFieldCheck.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction *AddEntry(QMenu *menu, const char *name, int index, const QString &caption,
                  const QKeySequence &keys = QKeySequence())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setProperty("Index", index);
    entry->setShortcut(keys);
    return entry;
}

QMenu *AddMenu(QMenuBar *bar, const char *name, int index, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->setProperty("Index", index);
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
    client->setFixedSize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
    setCentralWidget(client);
    // Start-up makes only what the welcome screen shows; each function's
    // controls are made the first time they are needed.
    controls = CreateSharedControls(client);
    controls.CreateScreen = [this, client](ControlSet::Screen screen) {
        CreateScreenControls(client, controls, screen);
        ConnectScreen(screen);
    };
    editors = std::make_unique<Editors>(state, controls, this->dialogs);
    CreateMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(controls.saveButton, &QPushButton::clicked, this, [this] { SaveChanges(controls, *editors); });
    Form_Load();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::CreateMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *fileMenu = AddMenu(bar, "fileMenu", 1, QStringLiteral("文件(&F)"));
    QAction *openAction = AddEntry(fileMenu, "openAction", 2, QStringLiteral("打开存档(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *exitAction = AddEntry(fileMenu, "exitAction", 3, QStringLiteral("退出(&X)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(openAction, &QAction::triggered, this, &EditorWindow::OpenSave);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    controls.functionMenu = AddMenu(bar, "functionMenu", 4, QStringLiteral("功能(&E)"));
    QMenu *f = controls.functionMenu;
    Editors &e = *editors;
    connect(AddEntry(f, "editGeneralsAction", 5, QStringLiteral("修改武将")), &QAction::triggered, this,
            [&e] { e.general.mnuWuJiang_Click(); });
    connect(AddEntry(f, "editEquipmentAction", 6, QStringLiteral("修改装备")), &QAction::triggered, this,
            [&e] { e.equipStock.mnuWuJu_Click(); });
    connect(AddEntry(f, "editItemsAction", 7, QStringLiteral("修改道具")), &QAction::triggered, this,
            [&e] { e.itemStock.mnuDaoJu_Click(); });
    connect(AddEntry(f, "editCashAction", 8, QStringLiteral("修改现金")), &QAction::triggered, this,
            [&e] { e.cash.mnuXianJin_Click(); });
    connect(AddEntry(f, "editTurnCountAction", 13, QStringLiteral("修改回合数")), &QAction::triggered, this,
            [&e] { e.turnCount.mnuHuiHe_Click(); });
    connect(AddEntry(f, "editLoyaltyAction", 14, QStringLiteral("修改忠奸值")), &QAction::triggered, this,
            [&e] { e.loyalty.mnuZhongJian_Click(); });

    QMenu *helpMenu = AddMenu(bar, "helpMenu", 9, QStringLiteral("帮助(&H)"));
    connect(AddEntry(helpMenu, "instructionsAction", 10, QStringLiteral("使用说明")), &QAction::triggered, this,
            [this] { dialogs.ShowMessage(HelpText, QStringLiteral("使用说明")); });
    connect(AddEntry(helpMenu, "aboutAction", 12, QStringLiteral("版本说明")), &QAction::triggered, this,
            [this] { dialogs.ShowMessage(AboutText, QStringLiteral("版本信息")); });
}

void EditorWindow::ConnectScreen(ControlSet::Screen screen)
{
    Editors &e = *editors;
    if (screen == ControlSet::Screen::General) {
        connect(controls.generalSelector, &QComboBox::currentIndexChanged, this,
                [&e](int index) { e.general.Combo1_Click(index); });
        connect(controls.enabledCheck, &QCheckBox::clicked, this, [&e] { e.general.Check1_Click(); });
    } else if (screen == ControlSet::Screen::EquipStock) {
        connect(controls.addButton, &QPushButton::clicked, this, [&e] { e.equipStock.Command2_Click(); });
        connect(controls.removeButton, &QPushButton::clicked, this, [&e] { e.equipStock.Command3_Click(); });
    }
}

// Start-up: caption, the leave-field check on every number field, the help
// texts, then the welcome screen.
void EditorWindow::Form_Load()
{
    setWindowTitle(QStringLiteral("存档修改器 ") + VersionTag + QStringLiteral(" by tallowmere"));
    qApp->installEventFilter(new LeaveFieldCheck(this, dialogs));
    qApp->installEventFilter(new KeepMenuShortcuts(this));
    AboutText = BuildAboutText();
    HelpText = BuildHelpText();
    ShowWelcomeScreen();
}

void EditorWindow::ShowWelcomeScreen()
{
    controls.ShowScreen(ControlSet::Screen::Welcome);
    controls.SetTitle(QStringLiteral("欢迎使用存档修改器"), 800);
    controls.noticeLabel->setText(QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
    controls.noticeLabel->move(TwipsToPixels(300), TwipsToPixels(1000));
    controls.saveButton->hide();
    controls.functionMenu->menuAction()->setEnabled(false);
}
