// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window itself: welcome screen, geometry and fonts, menus and their
// keys, the help and about boxes, tab order and exit.

#include "Functions.h"
#include "app/HelpTexts.h"
#include "save/StockAndValueBytes.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <string_view>

class TestWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Writes 45000 bytes from patternBytes to Sv01d.e5s in the temporary directory and returns its
    // path; each call rewrites the same file, so a test can open it as often as it likes.
    QString lbSave() { return writeFile(dir.filePath(QStringLiteral("Sv01d.e5s")), patternBytes(45000)); }

private slots:
    void welcomeScreenShowsOnlyTitleAndNotice()
    {
        WindowFixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("存档修改器 A02 by tallowmere"));
        QStringList visible;
        // Collects the names of only those children of clientArea that are visible, so hidden
        // function pages don't count; sorting afterwards makes the comparison independent of child
        // order.
        for (QWidget *child : f.control(QStringLiteral("clientArea"))->findChildren<QWidget *>()) {
            if (child->isVisible())
                visible.append(child->objectName());
        }
        visible.sort();
        QCOMPARE(visible, (QStringList{QStringLiteral("noticeLabel"), QStringLiteral("titleLabel")}));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("欢迎使用存档修改器"));
        // Integer division: 800 / 15 gives 53, so the title sits at x 53, not at the rounded
        // 53.33.
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->x(), 800 / 15);
        QCOMPARE(f.label(QStringLiteral("noticeLabel"))->text(),
                 QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
        // The notice label's position is checked in pixels, unlike the twip rows below.
        QCOMPARE(f.label(QStringLiteral("noticeLabel"))->pos(), QPoint(20, 67));
        // With no save open, the function menu is disabled and the save button is hidden.
        QVERIFY(!f.functionMenuEnabled());
        QVERIFY(!f.visible(QStringLiteral("saveButton")));
    }

    // Each function's controls are measured where the function shows them.
    // clang-format off
    void controlsSitWhereTheWindowWasDesigned_data()
    {
        // Each row names a control, the function-menu entry that shows it, and its designed
        // rectangle in twips, at 15 twips per pixel.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("generalSelector") << "generalSelector" << "editGeneralsAction" << QRect(1900, 100, 1600, 360);
        QTest::newRow("saveButton") << "saveButton" << "editGeneralsAction" << QRect(4200, 100, 1450, 405);
        QTest::newRow("maxMpField") << "maxMpField" << "editGeneralsAction" << QRect(3030, 1425, 820, 405);
        QTest::newRow("levelLabel") << "levelLabel" << "editGeneralsAction" << QRect(4095, 1425, 885, 405);
        QTest::newRow("levelField") << "levelField" << "editGeneralsAction" << QRect(5050, 1425, 800, 405);
        QTest::newRow("abilityFields[4]") << "abilityFields[4]" << "editGeneralsAction" << QRect(1050, 3915, 820, 405);
        QTest::newRow("equipmentSelectors[2]") << "equipmentSelectors[2]" << "editGeneralsAction" << QRect(4720, 3420, 1750, 405);
        QTest::newRow("enabledCheck") << "enabledCheck" << "editGeneralsAction" << QRect(4440, 3915, 2000, 405);
        QTest::newRow("stockList") << "stockList" << "editEquipmentAction" << QRect(3900, 1500, 1800, 2800);
        QTest::newRow("removeButton") << "removeButton" << "editEquipmentAction" << QRect(3000, 2900, 600, 280);
        QTest::newRow("itemCountFields[0]") << "itemCountFields[0]" << "editItemsAction" << QRect(1035, 1425, 820, 405);
        QTest::newRow("itemCountFields[5]") << "itemCountFields[5]" << "editItemsAction" << QRect(1035, 3900, 820, 405);
        QTest::newRow("itemCountFields[11]") << "itemCountFields[11]" << "editItemsAction" << QRect(3030, 3900, 820, 405);
        QTest::newRow("itemCountFields[12]") << "itemCountFields[12]" << "editItemsAction" << QRect(5025, 1425, 820, 405);
        QTest::newRow("itemLabels[16]") << "itemLabels[16]" << "editItemsAction" << QRect(4095, 3405, 885, 405);
        QTest::newRow("itemCountFields[16]") << "itemCountFields[16]" << "editItemsAction" << QRect(5025, 3405, 820, 405);
        QTest::newRow("valueField") << "valueField" << "editCashAction" << QRect(2700, 1600, 1500, 495);
        QTest::newRow("valueCaption") << "valueCaption" << "editCashAction" << QRect(600, 1650, 2000, 375);
    }
    // clang-format on

    void controlsSitWhereTheWindowWasDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QRect, twips);
        WindowFixture f;
        f.open(lbSave());
        // The function is chosen after opening the save, because the function menu is disabled on
        // the welcome screen.
        f.choose(qPrintable(menu));
        QVERIFY(f.control(name)->isVisible());
        // Each twip value is divided by 15 and rounded separately; for removeButton, 3000, 2900,
        // 600 and 280 become 200, 193, 40 and 19.
        const QRect pixels(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                           qRound(twips.height() / 15.0));
        QCOMPARE(f.control(name)->geometry(), pixels);
    }

    void windowHasAFixedSizeAndNoMinimizeOrMaximize()
    {
        WindowFixture f;
        QCOMPARE(f.control(QStringLiteral("clientArea"))->size(), QSize(438, 297));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
        const Qt::WindowFlags flags = f.window.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The window must carry an icon even though it has no minimize or maximize button.
        QVERIFY(!f.window.windowIcon().isNull());
    }

    void fontsAndColours()
    {
        WindowFixture f;
        // A save is opened first so that the function controls whose fonts are checked exist on a
        // shown page.
        f.open(lbSave());
        const QFont title = f.label(QStringLiteral("titleLabel"))->font();
        QCOMPARE(title.family(), QStringLiteral("宋体"));
        // These point sizes are compared exactly, so 14.25 and 10.5 must come through unchanged.
        QCOMPARE(title.pointSizeF(), 14.25);
        QVERIFY(title.bold());
        const QLabel *notice = f.label(QStringLiteral("noticeLabel"));
        QCOMPARE(notice->font().pointSizeF(), 10.5);
        // Only the notice's text colour is pinned, as pure red.
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->font().pointSizeF(), 12.0);
        QVERIFY(f.combo(QStringLiteral("generalSelector"))->font().bold());
        QCOMPARE(f.field(QStringLiteral("attributeFields[0]"))->font().pointSizeF(), 14.25);
        QVERIFY(!f.field(QStringLiteral("attributeFields[0]"))->font().bold());
        QCOMPARE(f.control(QStringLiteral("saveButton"))->font().pointSizeF(), 10.5);
        QVERIFY(f.control(QStringLiteral("saveButton"))->font().bold());
    }

    // Where 宋体 itself is missing, a face that draws the window's Chinese
    // stands in for it.
    void chineseCaptionsHaveAFaceThatDrawsThem()
    {
        WindowFixture f;
        const QFont title = f.label(QStringLiteral("titleLabel"))->font();
        const QFontMetrics metrics(title);
        // Each character of the title is checked as a UCS-4 code point; on failure the message
        // names the face Qt actually resolved.
        for (const char32_t character : std::u32string_view(U"欢迎使用存档修改器"))
            QVERIFY2(metrics.inFontUcs4(character), qPrintable(QFontInfo(title).family()));
        // The chosen face is logged on success as well, so a run shows which face replaced 宋体.
        qInfo("宋体 is drawn with %s", qPrintable(QFontInfo(title).family()));
    }

    // clang-format off
    void menusCarryTheirCaptionsAndKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keys");
        // Only the file menu's entries carry shortcuts; every other row expects an empty key
        // string.
        QTest::newRow("openAction") << "openAction" << "打开存档(&O)" << "Ctrl+O";
        QTest::newRow("exitAction") << "exitAction" << "退出(&X)" << "Ctrl+X";
        // One row per function, named by its menu entry, with the caption decoded from UTF-8 and
        // no shortcut.
        for (const FunctionRow &row : functionRows())
            QTest::newRow(row.menuEntry) << row.menuEntry << QString::fromUtf8(row.caption) << "";
        QTest::newRow("instructionsAction") << "instructionsAction" << "使用说明" << "";
        QTest::newRow("aboutAction") << "aboutAction" << "版本说明" << "";
    }
    // clang-format on

    void menusCarryTheirCaptionsAndKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, keys);
        WindowFixture f;
        QAction *entry = f.menuEntry(name);
        QCOMPARE(entry->text(), caption);
        QCOMPARE(entry->shortcut().toString(), keys);
    }

    // The tests that sweep the functions sweep every entry of the window's
    // function menu, in its order: a new function needs its row.
    void testsFunctionTableListsTheFunctionMenu()
    {
        WindowFixture f;
        QStringList inMenu;
        // Object names are collected in the menu's own order, so a reordered menu fails as well as
        // a missing entry.
        for (QAction *entry : f.control<QMenu>(QStringLiteral("functionMenu"))->actions())
            inMenu.append(entry->objectName());
        QCOMPARE(Menus, inMenu);
    }

    // What the player reads down each menu.
    void menuBarHoldsThreeMenusInOrder()
    {
        WindowFixture f;
        QStringList captions;
        // Captions are read from the menu bar's actions, so the count and order of the menus are
        // both checked.
        for (QAction *menu : f.window.menuBar()->actions())
            captions.append(menu->text());
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("功能(&E)"), QStringLiteral("帮助(&H)")}));
        // Reads the visible captions of the entries in a menu found by its object name.
        auto entries = [&f](const char *menu) {
            QStringList list;
            for (QAction *entry : f.control<QMenu>(QLatin1String(menu))->actions())
                list.append(entry->text());
            return list;
        };
        QCOMPARE(entries("fileMenu"), (QStringList{QStringLiteral("打开存档(&O)"), QStringLiteral("退出(&X)")}));
        QStringList functionCaptions;
        // The function menu's captions must match the function table's captions one for one, in
        // the same order.
        for (const FunctionRow &row : functionRows())
            functionCaptions.append(QString::fromUtf8(row.caption));
        QCOMPARE(entries("functionMenu"), functionCaptions);
        QCOMPARE(entries("helpMenu"), (QStringList{QStringLiteral("使用说明"), QStringLiteral("版本说明")}));
    }

    // The line naming every function follows the list: its count word and
    // its captions, the last after "和".
    void helpNamesAsManyFunctionsAsThereAre_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("line");
        // The count word comes first, then the captions joined by "，" except for the last pair,
        // which is joined by "和", and then "。".
        QTest::newRow("one") << QStringList{QStringLiteral("甲")} << QStringLiteral("一大个功能：甲。");
        QTest::newRow("two") << QStringList{QStringLiteral("甲"), QStringLiteral("乙")}
                             << QStringLiteral("二大个功能：甲和乙。");
        // Seven identical captions show that duplicates are listed as they come, with only the
        // final separator being "和".
        QTest::newRow("seven") << QStringList(7, QStringLiteral("丙"))
                               << QStringLiteral("七大个功能：丙，丙，丙，丙，丙，丙和丙。");
        QTest::newRow("the six of the first release")
            << QStringList{QStringLiteral("修改武将"), QStringLiteral("修改装备"),   QStringLiteral("修改道具"),
                           QStringLiteral("修改现金"), QStringLiteral("修改回合数"), QStringLiteral("修改忠奸值")}
            << QStringLiteral("六大个功能：修改武将，修改装备，修改道具，修改现金，修改回合数和修改忠奸值。");
    }

    void helpNamesAsManyFunctionsAsThereAre()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, line);
        QCOMPARE(functionsLine(captions), line);
    }

    // The help text's line names every function of the list.
    void helpNamesEveryFunction()
    {
        QStringList captions;
        // Builds the caption list from editingFunctions() through functionText, independently of
        // the menu table used above.
        for (const EditingFunction &function : editingFunctions())
            captions.append(functionText(function.caption));
        // The help text is split on CRLF, and one whole line must equal the generated functions
        // line.
        QVERIFY(buildHelpText().split(QStringLiteral("\r\n")).contains(functionsLine(captions)));
    }

    void helpAndAboutShowTheirTextsInEveryState()
    {
        WindowFixture f;
        // Pass 0 runs on the welcome screen and pass 1 after a save is open; both must show the
        // same texts.
        for (int state = 0; state < 2; ++state) {
            if (state == 1)
                f.open(lbSave());
            // Clearing first means the count of two covers only this pass's help and about boxes.
            f.dialogs.messages.clear();
            f.choose("instructionsAction");
            f.choose("aboutAction");
            QCOMPARE(f.dialogs.messages.size(), 2);
            const ShownMessage help = f.dialogs.messages[0];
            QCOMPARE(help.title, QStringLiteral("使用说明"));
            // The help text has no trailing CRLF, and an equal number of LF and CR characters is
            // taken as every line break being CRLF.
            QVERIFY(!help.text.endsWith(QStringLiteral("\r\n")));
            QCOMPARE(help.text.count(u'\n'), help.text.count(u'\r'));
            const QStringList lines = help.text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.first(), QStringLiteral("存档修改器，适用于《新三国志英杰传》或《三国志曹操传》。"));
            // The last line is the second numbered note, indented by ten spaces.
            QCOMPARE(lines.last(), QString(10, u' ') + QStringLiteral("2. 修改后先保存再切换功能或武将。"));
            // Every function, in the menu's order: in the line that names
            // them all, and each with a paragraph of its own.
            const QString namesAll = lines.filter(QStringLiteral("功能：")).value(0);
            qsizetype named = 0;
            qsizetype paragraph = -1;
            for (const FunctionRow &row : functionRows()) {
                const QString caption = QString::fromUtf8(row.caption);
                // Each search starts from the previous match, so captions found out of menu order
                // return -1 and fail.
                named = namesAll.indexOf(caption, named);
                QVERIFY2(named >= 0, row.caption);
                // QStringList::indexOf with a regular expression needs the whole line to match, so
                // this finds the line that starts with the caption followed by "：".
                const qsizetype next = lines.indexOf(QRegularExpression(caption + QStringLiteral("：.*")));
                // Paragraph lines must appear in strictly increasing order; starting from -1 lets
                // the first paragraph sit on any line.
                QVERIFY2(next > paragraph, row.caption);
                paragraph = next;
            }
            // The limits it states are the editor's.
            QVERIFY(help.text.contains(QStringLiteral("该版本共有%1种道具可用，每种道具最大数量为%2个。（A02）")
                                           .arg(ItemKindCount)
                                           .arg(MaxItemCount)));
            QVERIFY(help.text.contains(QStringLiteral("修改现金： 最大数量为%1。（A02）").arg(MaxNewCash)));

            const ShownMessage about = f.dialogs.messages[1];
            QCOMPARE(about.title, QStringLiteral("版本信息"));
            // The about box's title and text are compared exactly, including the CRLF breaks.
            QCOMPARE(about.text, QStringLiteral("版本：A02\r\n作者：tallowmere\r\n日期：2008/12/24"));
        }
    }

    void ctrlXInAnEditFieldExitsInsteadOfCutting()
    {
        WindowFixture f;
        f.open(lbSave());
        QLineEdit *field = f.field(QStringLiteral("abilityFields[0]"));
        f.focus(field);
        const QString before = field->text();
        QVERIFY(!before.isEmpty());
        field->selectAll();
        // A known clipboard value shows whether a cut happened, because a cut would replace it.
        QGuiApplication::clipboard()->setText(QStringLiteral("marker"));
        // Ctrl+X is the exit shortcut, so it must close the window rather than cut the selected
        // text.
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!f.window.isVisible());
        QCOMPARE(field->text(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("marker"));
        // Exiting this way shows no message box.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void ctrlOInAnEditFieldOpensTheDialog()
    {
        WindowFixture f;
        f.open(lbSave());
        QLineEdit *field = f.field(QStringLiteral("attributeFields[3]"));
        f.focus(field);
        QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
        // Two open dialogs are counted: the one from f.open and the one from Ctrl+O inside the
        // field.
        QCOMPARE(f.dialogs.openDialogs, 2);
        // The dialog was cancelled: back to the welcome screen.
        QVERIFY(!f.functionMenuEnabled());
        QVERIFY(!f.control(QStringLiteral("saveButton"))->isVisible());
    }

    void closingTheWindowAsksNothing()
    {
        WindowFixture f;
        f.open(lbSave());
        // close() returns true only when the close is accepted, so no confirmation step may refuse
        // it.
        QVERIFY(f.window.close());
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // Choosing another function hides the field that has the focus, which
    // hands it on along the tab chain to the control still shown,
    // "保存修改"; choosing the function on screen again keeps it where it is.
    void focusLeavesAHiddenPageForSaveChanges()
    {
        WindowFixture f;
        f.open(lbSave());
        QWidget *saveButton = f.control(QStringLiteral("saveButton"));
        // The loop starts on the generals page shown after opening and walks through the other
        // functions, ending back at generals, so every page is both left and entered.
        for (const char *menu : {"editCashAction", "editItemsAction", "editEquipmentAction", "editGeneralsAction"}) {
            // Tab from "保存修改" goes on into the page on screen.
            saveButton->setFocus();
            QTest::keyClick(saveButton, Qt::Key_Tab);
            // Tab must move focus off the button and into the page, so the page's hidden field is
            // what holds focus when the next function is chosen.
            QVERIFY(QApplication::focusWidget() != saveButton);
            f.choose(menu);
            QCOMPARE(QApplication::focusWidget(), saveButton);
        }
        // Choosing the function that is already on screen must not hide its fields or move the
        // focus.
        f.field(QStringLiteral("levelField"))->setFocus();
        f.choose("editGeneralsAction");
        QCOMPARE(QApplication::focusWidget(), f.field(QStringLiteral("levelField")));
    }

    // Opening a save again, or choosing a function after the welcome screen,
    // shows the page that was on screen before.
    void pageOnScreenBeforeShowsAgain()
    {
        WindowFixture f;
        f.open(lbSave());
        // Opening a save while one is already open still lands on the generals page, which comes
        // first.
        f.open(lbSave());
        QVERIFY(f.field(QStringLiteral("levelField"))->isVisible());
        f.choose("editCashAction");
        // After this open, the next choice of cash must show its page again.
        f.open(lbSave());
        f.choose("editCashAction");
        QVERIFY(f.field(QStringLiteral("valueField"))->isVisible());
    }

    void tabFollowsTheDesignedOrder()
    {
        WindowFixture f;
        f.open(lbSave());
        // The expected chain runs from the first ability field through an attribute field and
        // maxHpField to the save button, then the general selector, and back into the ability
        // fields.
        const QStringList expected{QStringLiteral("abilityFields[0]"), QStringLiteral("attributeFields[0]"),
                                   QStringLiteral("maxHpField"),       QStringLiteral("saveButton"),
                                   QStringLiteral("generalSelector"),  QStringLiteral("abilityFields[1]"),
                                   QStringLiteral("abilityFields[2]")};
        f.focus(f.field(expected.first()));
        for (int i = 1; i < expected.size(); ++i) {
            // Each Tab is sent to whichever widget holds focus now, so every step depends on the
            // one before.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), expected[i]);
        }
    }

    void editFieldsAreNamedByTheirLabels()
    {
        WindowFixture f;
        f.open(lbSave());
        // Accessible names are the captions of the labels beside the fields, such as 武力 for the
        // first attribute field.
        QCOMPARE(f.field(QStringLiteral("attributeFields[0]"))->accessibleName(), QStringLiteral("武力"));
        QCOMPARE(f.field(QStringLiteral("abilityFields[1]"))->accessibleName(), QStringLiteral("精神"));
        QCOMPARE(f.field(QStringLiteral("maxHpField"))->accessibleName(), QStringLiteral("HPMax"));
        QCOMPARE(f.combo(QStringLiteral("unitClassSelector"))->accessibleName(), QStringLiteral("兵种"));
    }

    // A screen reader finds a selector's caption through the "labelled by"
    // relation; the general selector's caption is the screen's title.
    // clang-format off
    void selectorsAreLabelledByTheirCaptions_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("caption");
        QTest::newRow("general") << "generalSelector" << "选择武将";
        QTest::newRow("weapon") << "equipmentSelectors[0]" << "武器";
    }
    // clang-format on

    void selectorsAreLabelledByTheirCaptions()
    {
        QFETCH(QString, selector);
        QFETCH(QString, caption);
        WindowFixture f;
        f.open(lbSave());
        // The lambda queries the accessibility interface again on each call, so it reports the
        // relations of the screen that is currently shown.
        const auto labels = [&] {
            QStringList texts;
            QAccessibleInterface *selectorInterface = QAccessible::queryAccessibleInterface(f.combo(selector));
            // Each relation pairs a label's interface with its relation flags; only the label's
            // accessible name is kept.
            for (const auto &[label, relation] : selectorInterface->relations(QAccessible::Label))
                texts.append(label->text(QAccessible::Name));
            return texts;
        };
        QCOMPARE(labels(), QStringList{caption});

        // On another screen the title names that screen and labels no selector.
        f.choose("editCashAction");
        // This checks only that the cash screen's title is not among the selector's labels; it
        // does not require the list to be empty.
        QVERIFY(!labels().contains(QStringLiteral("修改现金")));
        f.choose("editGeneralsAction");
        // Coming back to the generals screen must restore exactly the one caption.
        QCOMPARE(labels(), QStringList{caption});
    }
};

// Creates the application and runs every private slot as a test; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
