// The window itself: welcome screen, geometry and fonts, menus and their
// keys, the help and about boxes, tab order and exit.

#include "WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>

class TestWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString lbSave() { return WriteFile(dir.filePath(QStringLiteral("Sv01d.e5s")), PatternBytes(45000)); }

private slots:
    void welcomeScreenShowsOnlyTitleAndNotice()
    {
        WindowFixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("存档修改器 A02 by tallowmere"));
        QStringList visible;
        for (QWidget *child : f.control(QStringLiteral("ClientArea"))->findChildren<QWidget *>()) {
            if (child->isVisible())
                visible.append(child->objectName());
        }
        visible.sort();
        QCOMPARE(visible, (QStringList{QStringLiteral("Label5"), QStringLiteral("Label6")}));
        QCOMPARE(f.label(QStringLiteral("Label5"))->text(), QStringLiteral("欢迎使用存档修改器"));
        QCOMPARE(f.label(QStringLiteral("Label5"))->x(), 800 / 15);
        QCOMPARE(f.label(QStringLiteral("Label6"))->text(),
                 QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
        QCOMPARE(f.label(QStringLiteral("Label6"))->pos(), QPoint(20, 67));
        QVERIFY(!f.functionMenuEnabled());
        QVERIFY(!f.visible(QStringLiteral("Command1")));
    }

    // Each function's controls are measured where the function shows them.
    void controlsSitWhereTheWindowWasDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Combo1") << "Combo1" << "mnuWuJiang" << QRect(1900, 100, 1600, 360);
        QTest::newRow("Command1") << "Command1" << "mnuWuJiang" << QRect(4200, 100, 1450, 405);
        QTest::newRow("Text3_1") << "Text3_1" << "mnuWuJiang" << QRect(3030, 1425, 820, 405);
        QTest::newRow("Label4_0") << "Label4_0" << "mnuWuJiang" << QRect(4095, 1425, 885, 405);
        QTest::newRow("Text4") << "Text4" << "mnuWuJiang" << QRect(5050, 1425, 800, 405);
        QTest::newRow("Text1_4") << "Text1_4" << "mnuWuJiang" << QRect(1050, 3915, 820, 405);
        QTest::newRow("Combo2_2") << "Combo2_2" << "mnuWuJiang" << QRect(4720, 3420, 1750, 405);
        QTest::newRow("Check1") << "Check1" << "mnuWuJiang" << QRect(4440, 3915, 2000, 405);
        QTest::newRow("List2") << "List2" << "mnuWuJu" << QRect(3900, 1500, 1800, 2800);
        QTest::newRow("Command3") << "Command3" << "mnuWuJu" << QRect(3000, 2900, 600, 280);
        QTest::newRow("Text5_0") << "Text5_0" << "mnuDaoJu" << QRect(1035, 1425, 820, 405);
        QTest::newRow("Text5_5") << "Text5_5" << "mnuDaoJu" << QRect(1035, 3900, 820, 405);
        QTest::newRow("Text5_11") << "Text5_11" << "mnuDaoJu" << QRect(3030, 3900, 820, 405);
        QTest::newRow("Text5_12") << "Text5_12" << "mnuDaoJu" << QRect(5025, 1425, 820, 405);
        QTest::newRow("Label7_16") << "Label7_16" << "mnuDaoJu" << QRect(4095, 3405, 885, 405);
        QTest::newRow("Text5_16") << "Text5_16" << "mnuDaoJu" << QRect(5025, 3405, 820, 405);
        QTest::newRow("Text6") << "Text6" << "mnuXianJin" << QRect(2700, 1600, 1500, 495);
        QTest::newRow("Label9") << "Label9" << "mnuXianJin" << QRect(600, 1650, 2000, 375);
    }

    void controlsSitWhereTheWindowWasDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QRect, twips);
        WindowFixture f;
        f.open(lbSave());
        f.choose(qPrintable(menu));
        QVERIFY(f.control(name)->isVisible());
        const QRect pixels(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                           qRound(twips.height() / 15.0));
        QCOMPARE(f.control(name)->geometry(), pixels);
    }

    void windowHasAFixedSizeAndNoMinimizeOrMaximize()
    {
        WindowFixture f;
        QCOMPARE(f.control(QStringLiteral("ClientArea"))->size(), QSize(438, 297));
        QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
        const Qt::WindowFlags flags = f.window.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!f.window.windowIcon().isNull());
    }

    void fontsAndColours()
    {
        WindowFixture f;
        f.open(lbSave());
        const QFont title = f.label(QStringLiteral("Label5"))->font();
        QCOMPARE(title.family(), QStringLiteral("宋体"));
        QCOMPARE(title.pointSizeF(), 14.25);
        QVERIFY(title.bold());
        const QLabel *notice = f.label(QStringLiteral("Label6"));
        QCOMPARE(notice->font().pointSizeF(), 10.5);
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(f.combo(QStringLiteral("Combo1"))->font().pointSizeF(), 12.0);
        QVERIFY(f.combo(QStringLiteral("Combo1"))->font().bold());
        QCOMPARE(f.field(QStringLiteral("Text2_0"))->font().pointSizeF(), 14.25);
        QVERIFY(!f.field(QStringLiteral("Text2_0"))->font().bold());
        QCOMPARE(f.control(QStringLiteral("Command1"))->font().pointSizeF(), 10.5);
        QVERIFY(f.control(QStringLiteral("Command1"))->font().bold());
    }

    void menusCarryTheirCaptionsIndicesAndKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("keys");
        QTest::newRow("mnuOpen") << "mnuOpen" << "打开存档(&O)" << 2 << "Ctrl+O";
        QTest::newRow("mnuExit") << "mnuExit" << "退出(&X)" << 3 << "Ctrl+X";
        QTest::newRow("mnuWuJiang") << "mnuWuJiang" << "修改武将" << 5 << "";
        QTest::newRow("mnuWuJu") << "mnuWuJu" << "修改装备" << 6 << "";
        QTest::newRow("mnuDaoJu") << "mnuDaoJu" << "修改道具" << 7 << "";
        QTest::newRow("mnuXianJin") << "mnuXianJin" << "修改现金" << 8 << "";
        QTest::newRow("mnuHuiHe") << "mnuHuiHe" << "修改回合数" << 13 << "";
        QTest::newRow("mnuZhongJian") << "mnuZhongJian" << "修改忠奸值" << 14 << "";
        QTest::newRow("mnuReadme") << "mnuReadme" << "使用说明" << 10 << "";
        QTest::newRow("mnuAbout") << "mnuAbout" << "版本说明" << 12 << "";
    }

    void menusCarryTheirCaptionsIndicesAndKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, keys);
        WindowFixture f;
        QAction *entry = f.menuEntry(name);
        QCOMPARE(entry->text(), caption);
        QCOMPARE(entry->property("Index").toInt(), index);
        QCOMPARE(entry->shortcut().toString(), keys);
    }

    void menuBarHoldsThreeMenusInOrder()
    {
        WindowFixture f;
        QStringList captions;
        for (QAction *menu : f.window.menuBar()->actions())
            captions.append(menu->text());
        QCOMPARE(captions, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("功能(&E)"), QStringLiteral("帮助(&H)")}));
        QStringList functions;
        for (QAction *entry : f.control<QMenu>(QStringLiteral("mnuFunc"))->actions())
            functions.append(entry->objectName());
        QCOMPARE(functions, (QStringList{QStringLiteral("mnuWuJiang"), QStringLiteral("mnuWuJu"), QStringLiteral("mnuDaoJu"),
                                         QStringLiteral("mnuXianJin"), QStringLiteral("mnuHuiHe"), QStringLiteral("mnuZhongJian")}));
    }

    void helpAndAboutShowTheirTextsInEveryState()
    {
        WindowFixture f;
        for (int state = 0; state < 2; ++state) {
            if (state == 1)
                f.open(lbSave());
            f.dialogs.messages.clear();
            f.choose("mnuReadme");
            f.choose("mnuAbout");
            QCOMPARE(f.dialogs.messages.size(), 2);
            const ShownMessage help = f.dialogs.messages[0];
            QCOMPARE(help.title, QStringLiteral("使用说明"));
            QCOMPARE(help.text.size(), 438);
            QVERIFY(!help.text.endsWith(QStringLiteral("\r\n")));
            const QStringList lines = help.text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 25);
            QCOMPARE(lines[0], QStringLiteral("存档修改器，适用于《新三国志英杰传》或《三国志曹操传》。"));
            QCOMPARE(lines[7], QStringLiteral("      以及装备，也可以通过启用武将使没有出场的武将为你所用。"));
            QCOMPARE(lines[12], QStringLiteral("修改道具： 该版本共有17种道具可用，每种道具最大数量为255个。（A02）"));
            QCOMPARE(lines[14], QStringLiteral("修改现金： 最大数量为999999。（A02）"));
            QCOMPARE(lines[21], QString(25, u' ') + QStringLiteral("注意："));
            QCOMPARE(lines[24], QString(10, u' ') + QStringLiteral("2. 修改后先保存再切换功能或武将。"));
            QCOMPARE(help.text.count(u'\n'), help.text.count(u'\r'));

            const ShownMessage about = f.dialogs.messages[1];
            QCOMPARE(about.title, QStringLiteral("版本信息"));
            QCOMPARE(about.text, QStringLiteral("版本：A02\r\n作者：tallowmere\r\n日期：2008/12/24"));
        }
    }

    void ctrlXInAnEditFieldExitsInsteadOfCutting()
    {
        WindowFixture f;
        f.open(lbSave());
        QLineEdit *field = f.field(QStringLiteral("Text1_0"));
        field->setFocus();
        QVERIFY(field->hasFocus());
        const QString before = field->text();
        QVERIFY(!before.isEmpty());
        field->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("marker"));
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!f.window.isVisible());
        QCOMPARE(field->text(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("marker"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void ctrlOInAnEditFieldOpensTheDialog()
    {
        WindowFixture f;
        f.open(lbSave());
        QLineEdit *field = f.field(QStringLiteral("Text2_3"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.dialogs.openDialogs, 2);
        // The dialog was cancelled: back to the welcome screen.
        QVERIFY(!f.functionMenuEnabled());
        QVERIFY(!f.control(QStringLiteral("Command1"))->isVisible());
    }

    void closingTheWindowAsksNothing()
    {
        WindowFixture f;
        f.open(lbSave());
        QVERIFY(f.window.close());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void tabFollowsTheDesignedOrder()
    {
        WindowFixture f;
        f.open(lbSave());
        const QStringList expected{QStringLiteral("Text1_0"), QStringLiteral("Text2_0"), QStringLiteral("Text3_0"),
                                   QStringLiteral("Command1"), QStringLiteral("Combo1"), QStringLiteral("Text1_1"),
                                   QStringLiteral("Text1_2")};
        f.field(expected.first())->setFocus();
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), expected[i]);
        }
    }

    void editFieldsAreNamedByTheirLabels()
    {
        WindowFixture f;
        f.open(lbSave());
        QCOMPARE(f.field(QStringLiteral("Text2_0"))->accessibleName(), QStringLiteral("武力"));
        QCOMPARE(f.field(QStringLiteral("Text1_1"))->accessibleName(), QStringLiteral("精神"));
        QCOMPARE(f.field(QStringLiteral("Text3_0"))->accessibleName(), QStringLiteral("HPMax"));
        QCOMPARE(f.combo(QStringLiteral("Combo3"))->accessibleName(), QStringLiteral("兵种"));
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
