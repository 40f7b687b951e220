/*
 * Builds the editor's main window and routes its menus and buttons to the editors. The constructor
 * gives the client area a fixed size, makes only the controls every screen shares, and hands
 * Editors the shared state, the controls and the dialogs. It also installs a CreateScreen callback
 * that builds a function's controls and wires their signals the first time that function needs
 * them. CreateMenus must run after Editors exists, because its handlers capture it by reference.
 * Form_Load then installs the application-wide filters, builds the help texts and shows the
 * welcome screen, with the function menu disabled.
 */
#include "Form1.h"

#include "../editors/SaveChanges.h"
#include "../editors/Twips.h"
#include "FormControls.h"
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

// Each entry carries its object name and an "Index" property as given; the default empty key
// sequence leaves the entry without a shortcut.
QAction *AddEntry(QMenu *menu, const char *name, int index, const QString &caption,
                  const QKeySequence &keys = QKeySequence())
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setProperty("Index", index);
    entry->setShortcut(keys);
    return entry;
}

// The menu and the action that shows it in the bar get the same object name and the menu gets the
// index, so either can be found by the one name.
QMenu *AddMenu(QMenuBar *bar, const char *name, int index, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->setProperty("Index", index);
    return menu;
}

} // namespace

// An own QtDialogs is made only when none is passed in; dialogs then binds to it, so ownDialogs
// must be built before dialogs is bound.
Form1::Form1(Dialogs *dialogs)
    : ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs(dialogs ? *dialogs : *ownDialogs)
{
    setObjectName(QStringLiteral("Form1"));
    // A fixed border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/e5s-editor.png")));
    // Drops are taken by the window itself; Make turns them off on every control, so a dropped
    // save reaches the window's handlers.
    setAcceptDrops(true);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The client area's size is fixed from the designed twips, and the window's fixed-size layout
    // constraint below makes the window wrap it exactly.
    client->setFixedSize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
    setCentralWidget(client);
    // Start-up makes only what the welcome screen shows; each function's
    // controls are made the first time they are needed.
    controls = CreateSharedControls(client);
    // Called once per screen: it builds that screen's controls into the same ControlSet and then
    // connects only the signals of what was just made.
    controls.CreateScreen = [this, client](ControlSet::Screen screen) {
        CreateScreenControls(client, controls, screen);
        ConnectScreen(screen);
    };
    // Editors keeps references to state, controls and dialogs, so it is made after the shared
    // controls exist and before the menus that call into it.
    editors = std::make_unique<Editors>(state, controls, this->dialogs);
    CreateMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Command1 is one of the shared controls, so it already exists here and is connected once for
    // every function.
    connect(controls.Command1, &QPushButton::clicked, this, [this] { SaveChanges(controls, *editors); });
    Form_Load();
}

Form1::~Form1() = default;

void Form1::CreateMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *mnuFile = AddMenu(bar, "mnuFile", 1, QStringLiteral("文件(&F)"));
    QAction *mnuOpen = AddEntry(mnuFile, "mnuOpen", 2, QStringLiteral("打开存档(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *mnuExit = AddEntry(mnuFile, "mnuExit", 3, QStringLiteral("退出(&X)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuOpen, &QAction::triggered, this, &Form1::OpenSave);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    controls.mnuFunc = AddMenu(bar, "mnuFunc", 4, QStringLiteral("功能(&E)"));
    QMenu *f = controls.mnuFunc;
    // The menu lambdas hold a reference to the Editors object, which stays valid as long as the
    // editors pointer is not replaced.
    Editors &e = *editors;
    connect(AddEntry(f, "mnuWuJiang", 5, QStringLiteral("修改武将")), &QAction::triggered, this,
            [&e] { e.general.mnuWuJiang_Click(); });
    connect(AddEntry(f, "mnuWuJu", 6, QStringLiteral("修改装备")), &QAction::triggered, this,
            [&e] { e.equipStock.mnuWuJu_Click(); });
    connect(AddEntry(f, "mnuDaoJu", 7, QStringLiteral("修改道具")), &QAction::triggered, this,
            [&e] { e.itemStock.mnuDaoJu_Click(); });
    connect(AddEntry(f, "mnuXianJin", 8, QStringLiteral("修改现金")), &QAction::triggered, this,
            [&e] { e.cash.mnuXianJin_Click(); });
    connect(AddEntry(f, "mnuHuiHe", 13, QStringLiteral("修改回合数")), &QAction::triggered, this,
            [&e] { e.turnCount.mnuHuiHe_Click(); });
    connect(AddEntry(f, "mnuZhongJian", 14, QStringLiteral("修改忠奸值")), &QAction::triggered, this,
            [&e] { e.loyalty.mnuZhongJian_Click(); });

    QMenu *mnuHelp = AddMenu(bar, "mnuHelp", 9, QStringLiteral("帮助(&H)"));
    connect(AddEntry(mnuHelp, "mnuReadme", 10, QStringLiteral("使用说明")), &QAction::triggered, this,
            [this] { dialogs.ShowMessage(HelpText, QStringLiteral("使用说明")); });
    connect(AddEntry(mnuHelp, "mnuAbout", 12, QStringLiteral("版本说明")), &QAction::triggered, this,
            [this] { dialogs.ShowMessage(AboutText, QStringLiteral("版本信息")); });
}

// Only the General and EquipStock screens have controls with handlers wired here; the other
// screens connect nothing. Because CreateScreen runs once per screen, each connection is made
// once.
void Form1::ConnectScreen(ControlSet::Screen screen)
{
    Editors &e = *editors;
    if (screen == ControlSet::Screen::General) {
        connect(controls.Combo1, &QComboBox::currentIndexChanged, this,
                [&e](int index) { e.general.Combo1_Click(index); });
        connect(controls.Check1, &QCheckBox::clicked, this, [&e] { e.general.Check1_Click(); });
    } else if (screen == ControlSet::Screen::EquipStock) {
        connect(controls.Command2, &QPushButton::clicked, this, [&e] { e.equipStock.Command2_Click(); });
        connect(controls.Command3, &QPushButton::clicked, this, [&e] { e.equipStock.Command3_Click(); });
    }
}

// Start-up: caption, the leave-field check on every number field, the help
// texts, then the welcome screen.
void Form1::Form_Load()
{
    setWindowTitle(QStringLiteral("存档修改器 ") + VersionTag + QStringLiteral(" by tallowmere"));
    // Both filters watch the whole application and are parented to the window, so they are deleted
    // along with it.
    qApp->installEventFilter(new LeaveFieldCheck(this, dialogs));
    qApp->installEventFilter(new KeepMenuShortcuts(this));
    // Built once at start-up; the help menu entries show these stored strings.
    AboutText = BuildAboutText();
    HelpText = BuildHelpText();
    ShowWelcomeScreen();
}

void Form1::ShowWelcomeScreen()
{
    // The welcome screen hides the save button and greys out the function menu, so nothing can be
    // edited or saved until a save is open.
    controls.ShowScreen(ControlSet::Screen::Welcome);
    controls.SetTitle(QStringLiteral("欢迎使用存档修改器"), 800);
    controls.Label6->setText(QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
    // The position is given in twips and converted like every designed geometry.
    controls.Label6->move(TwipsToPixels(300), TwipsToPixels(1000));
    controls.Command1->hide();
    controls.mnuFunc->menuAction()->setEnabled(false);
}
