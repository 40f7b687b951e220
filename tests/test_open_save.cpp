// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a save: the dialog, the version by length, the companion path,
// the selectors and the state the window is left in.

#include "Functions.h"
#include "save/SaveLocations.h"

// Every slot builds its own WindowFixture but all share `dir`, so each test writes under its own
// subfolder (len%1, lb, sel%1, re, cancel and so on) to keep its files apart from the others'.
class TestOpenSave : public QObject {
    Q_OBJECT

    FreshFolders dir;

    // Checks that the window is back on the welcome screen: the function menu is disabled, the
    // save button and general selector are hidden, and the title shows the welcome text. It is
    // used after a rejected, cancelled or missing open.
    static void verifyWelcome(const WindowFixture &f)
    {
        QVERIFY(!f.functionMenuEnabled());
        QVERIFY(!f.visible(QStringLiteral("saveButton")));
        QVERIFY(!f.visible(QStringLiteral("generalSelector")));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("欢迎使用存档修改器"));
    }

private slots:
    // clang-format off
    void versionIsToldByLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("version");
        // The rows sit on each side of both accepted ranges, whose ends are excluded: 20001 to
        // 24999 is CC and 40001 to 49999 is LB. So 24999 opens as CC while 25000 is refused.
        QTest::newRow("20000") << 20000 << "";
        QTest::newRow("20001") << 20001 << "CC";
        QTest::newRow("24999") << 24999 << "CC";
        QTest::newRow("25000") << 25000 << "";
        QTest::newRow("40000") << 40000 << "";
        QTest::newRow("40001") << 40001 << "LB";
        QTest::newRow("49999") << 49999 << "LB";
        QTest::newRow("50000") << 50000 << "";
    }
    // clang-format on

    void versionIsToldByLength()
    {
        QFETCH(int, length);
        QFETCH(QString, version);
        WindowFixture f;
        // Each length gets its own folder so that rows never share a file. The bytes are read
        // before opening so the final check can prove that opening writes nothing.
        const QString path = writeFile(dir.filePath(QStringLiteral("len%1/Sv01d.e5s").arg(length)), dataSave(length));
        const QByteArray before = readFile(path);
        f.open(path);
        // The open dialog offers two filters and has the save filter preselected.
        QCOMPARE(f.dialogs.shownFilters,
                 (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")}));
        QCOMPARE(f.dialogs.shownSelectedFilter, QStringLiteral("Saved Files (*d.e5s)"));
        // An empty version marks a refused length: exactly one untitled message, no opened save,
        // and the welcome screen.
        if (version.isEmpty()) {
            QCOMPARE(f.dialogs.texts(),
                     QStringList{QStringLiteral("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                                "请选择重新一个正确的存档文件（Sv0?d.e5s）")});
            QCOMPARE(f.dialogs.messages[0].title, QString());
            QVERIFY(!f.window.openedSave());
            verifyWelcome(f);
        } else {
            QVERIFY(f.dialogs.messages.isEmpty());
            // Only "LB" and "CC" occur in the data, so anything other than "LB" means Game::CC.
            QCOMPARE(f.window.openedSave()->version.game, version == QLatin1String("LB") ? Game::LB : Game::CC);
            QCOMPARE(f.window.openedSave()->path, path);
            QVERIFY(f.functionMenuEnabled());
        }
        // Holds for accepted and refused lengths alike.
        QCOMPARE(readFile(path), before);
    }

    void openedSaveShowsGeneralZero()
    {
        WindowFixture f;
        const QString path = writeFile(dir.filePath(QStringLiteral("lb/Sv03d.e5s")), dataSave(45000));
        f.open(path);
        // The companion path swaps the base name's last character for 's' and uses ".e5s", so
        // Sv03d.e5s pairs with Sv03s.e5s.
        QCOMPARE(f.window.openedSave()->companionPath, dir.filePath(QStringLiteral("lb/Sv03s.e5s")));
        QPushButton *save = f.control<QPushButton>(QStringLiteral("saveButton"));
        QVERIFY(save->isVisible() && save->isEnabled());
        QVERIFY(f.functionMenuEnabled());
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("选择武将"));
        // The title and the notice are expected at fixed positions, the notice at (40, 40).
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->x(), 40);
        QCOMPARE(f.label(QStringLiteral("noticeLabel"))->text(),
                 QStringLiteral("注意：每次修改后请先保存，然后再切换功能或切换武将。"));
        QCOMPARE(f.label(QStringLiteral("noticeLabel"))->pos(), QPoint(40, 40));
        // The first general is selected straight away, and its fields are filled from the data
        // save; dataSave gives 100 in the first ability field.
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->currentIndex(), 0);
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->currentText(), QStringLiteral("刘备"));
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("100"));
        QVERIFY(f.field(QStringLiteral("abilityFields[0]"))->isVisible());
        // The equipment stock stays hidden until editEquipmentAction is chosen.
        QVERIFY(!f.visible(QStringLiteral("allEquipmentList")));
    }

    // clang-format off
    void selectorsAreFilledForTheVersion_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("generals");
        QTest::addColumn<QString>("lastGeneral");
        QTest::addColumn<QString>("caption1");
        QTest::addColumn<QString>("caption2");
        // LB has 43 generals, while CC has 56 and its last entry is empty. The second and third
        // ability captions swap between the two games.
        QTest::newRow("LB") << 45000 << 43 << "曹洪" << "精神" << "防御";
        QTest::newRow("CC") << 22000 << 56 << "" << "防御" << "精神";
    }
    // clang-format on

    void selectorsAreFilledForTheVersion()
    {
        QFETCH(int, length);
        QFETCH(int, generals);
        QFETCH(QString, lastGeneral);
        QFETCH(QString, caption1);
        QFETCH(QString, caption2);
        WindowFixture f;
        f.open(writeFile(dir.filePath(QStringLiteral("sel%1/Sv01d.e5s").arg(length)), dataSave(length)));
        QComboBox *combo1 = f.combo(QStringLiteral("generalSelector"));
        QCOMPARE(combo1->count(), generals);
        QCOMPARE(combo1->itemText(generals - 1), lastGeneral);
        // These counts do not depend on the game.
        QCOMPARE(f.combo(QStringLiteral("unitClassSelector"))->count(), 53);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[0]"))->count(), 39);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[1]"))->count(), 16);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[2]"))->count(), 35);
        for (const char *name : {"equipmentSelectors[0]", "equipmentSelectors[1]", "equipmentSelectors[2]"}) {
            QComboBox *combo = f.combo(QLatin1String(name));
            // Each equipment selector ends with an empty entry.
            QCOMPARE(combo->itemText(combo->count() - 1), QString());
        }
        const QStringList abilities{QStringLiteral("攻击"), caption1, caption2, QStringLiteral("爆发"),
                                    QStringLiteral("士气")};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.label(QStringLiteral("abilityLabels[%1]").arg(i))->text(), abilities[i]);
            QCOMPARE(f.field(QStringLiteral("abilityFields[%1]").arg(i))->accessibleName(), abilities[i]);
        }
        // The equipment stock names its game's pieces once chosen.
        f.choose("editEquipmentAction");
        // Both games list 87 pieces.
        QCOMPARE(f.control<QListWidget>(QStringLiteral("allEquipmentList"))->count(), 87);
    }

    // LB is opened first, then CC. If the widgets appended instead of refilling, the count would
    // be 43 + 56 = 99 and item 0 would still be LB's first general.
    void reopeningRefillsRatherThanAppends()
    {
        WindowFixture f;
        f.open(writeFile(dir.filePath(QStringLiteral("re/a/Sv01d.e5s")), dataSave(45000)));
        f.choose("editEquipmentAction");
        f.open(writeFile(dir.filePath(QStringLiteral("re/b/Sv01d.e5s")), dataSave(22000)));
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 56);
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->itemText(0), QStringLiteral("曹操"));
        f.choose("editEquipmentAction");
        QCOMPARE(f.control<QListWidget>(QStringLiteral("allEquipmentList"))->count(), 87);
        QCOMPARE(f.control<QListWidget>(QStringLiteral("allEquipmentList"))->item(0)->text(), QStringLiteral("短剑"));
    }

    void cancelLeavesTheWelcomeScreenAndTheEarlierPath()
    {
        WindowFixture f;
        const QString path = writeFile(dir.filePath(QStringLiteral("cancel/Sv01d.e5s")), dataSave(45000));
        f.open(path);
        f.choose("editEquipmentAction");
        // The queued std::nullopt answer makes the next open dialog return no file.
        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        verifyWelcome(f);
        // Cancelling empties the selectors and the stock list, yet openedSave still keeps the
        // earlier path.
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 0);
        QCOMPARE(f.control<QListWidget>(QStringLiteral("allEquipmentList"))->count(), 0);
        QCOMPARE(f.window.openedSave()->path, path);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // With no save found the open dialog starts where it starts by itself.
    // Then it starts in the folder of the save the game changed last, and
    // lists each folder with saves, found anew each time, under its name
    // and its prefix's; once the player chose a file in it (opened or not),
    // it starts in that file's folder.
    void openDialogStartsWhereTheSavesAre()
    {
        WindowFixture f;
        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        // shownStarts gets one entry for each dialog shown. With no savePlaces set, the folder and
        // the sidebar are both empty.
        QCOMPARE(f.dialogs.shownStarts.size(), 1);
        QVERIFY(f.dialogs.shownStarts[0].folder.isEmpty());
        QVERIFY(f.dialogs.shownStarts[0].sidebar.isEmpty());

        const QString home = dir.filePath(QStringLiteral("start/home"));
        const QString wine = home + QStringLiteral("/.wine/drive_c/Program Files (x86)/三国志曹操传");
        const QString bottle = home
            + QStringLiteral("/.local/share/bottles/bottles/Sanguo/drive_c/Program Files/三国志曹操传");
        writeFile(wine + QStringLiteral("/Sv01d.e5s"), dataSave(22000));
        // The wine save is dated two days back, so the bottle save is the newest and the dialog
        // starts in bottle's folder.
        setLastChange(wine + QStringLiteral("/Sv01d.e5s"), QDateTime::currentDateTime().addDays(-2));
        writeFile(bottle + QStringLiteral("/Sv02d.e5s"), dataSave(22000));
        f.savePlaces = winePrefixPlaces(home, QString());
        // The sidebar lists the newest folder first, each named as game（prefix）.
        const QList<SidebarFolder> sidebar{{QStringLiteral("三国志曹操传（Sanguo）"), bottle},
                                           {QStringLiteral("三国志曹操传（.wine）"), wine}};

        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        QCOMPARE(f.dialogs.shownStarts[1].folder, bottle);
        QCOMPARE(f.dialogs.shownStarts[1].sidebar, sidebar);

        // f.open shows the dialog as entry 2. No file had been chosen before it, so it still
        // starts in bottle's folder.
        f.open(wine + QStringLiteral("/Sv01d.e5s"));
        QCOMPARE(f.dialogs.shownStarts[2].folder, bottle);
        QCOMPARE(f.window.openedSave()->path, wine + QStringLiteral("/Sv01d.e5s"));
        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        // Once a file in wine was chosen, the next dialog starts there.
        QCOMPARE(f.dialogs.shownStarts[3].folder, wine);

        const QString elsewhere = dir.filePath(QStringLiteral("start/elsewhere"));
        // notes.txt is refused with one message, but its folder is still remembered. Entry 4 is
        // this open, so entry 5 starts in elsewhere.
        f.open(writeFile(elsewhere + QStringLiteral("/notes.txt"), patternBytes(10)));
        QCOMPARE(f.dialogs.messages.size(), 1);
        // A newer save in wine moves wine to the head of the sidebar, which shows the folders are
        // looked up again for each dialog.
        writeFile(wine + QStringLiteral("/Sv03d.e5s"), dataSave(22000));
        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        QCOMPARE(f.dialogs.shownStarts[5].folder, elsewhere);
        QCOMPARE(f.dialogs.shownStarts[5].sidebar, (QList<SidebarFolder>{sidebar[1], sidebar[0]}));
    }

    void aNameThatIsNoFileEndsQuietly()
    {
        WindowFixture f;
        const QString missing = dir.filePath(QStringLiteral("nothing/Sv01d.e5s"));
        // A path with no file behind it gives no message, opens nothing and creates nothing.
        f.open(missing);
        verifyWelcome(f);
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(!f.window.openedSave());
        QVERIFY(!QFileInfo::exists(missing));
        // Makes a directory that carries the save's name. Opening it must also end without a
        // message.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder/Sv01d.e5s"))));
        f.open(dir.filePath(QStringLiteral("folder/Sv01d.e5s")));
        verifyWelcome(f);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void anyNameOfTheRightLengthIsAccepted()
    {
        WindowFixture f;
        // Only the length matters: a .dat name of the right size opens as CC, and its companion
        // still follows the last-character rule (abc becomes abs).
        const QString path = writeFile(dir.filePath(QStringLiteral("any/abc.dat")), dataSave(22000));
        f.open(path);
        QCOMPARE(f.window.openedSave()->version.game, Game::CC);
        QCOMPARE(f.window.openedSave()->companionPath, dir.filePath(QStringLiteral("any/abs.e5s")));
    }

    void chinesePathWithBlanksOpens()
    {
        WindowFixture f;
        const QString path = writeFile(dir.filePath(QStringLiteral("我的 存档/曹操 传/Sv02d.e5s")), dataSave(22000));
        f.open(path);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.window.openedSave()->path, path);
        QVERIFY(f.functionMenuEnabled());
        // The fifth ability field shows 255 from dataSave(22000), which shows the file was read
        // through the non-ASCII path with blanks.
        QCOMPARE(f.field(QStringLiteral("abilityFields[4]"))->text(), QStringLiteral("255"));
    }

    // After a rejected file nothing can be read or written, and a good save
    // opened next works as usual.
    void rejectedFileLeavesNothingUsableUntilTheNextOpen()
    {
        WindowFixture f;
        const QString good = writeFile(dir.filePath(QStringLiteral("rej/Sv01d.e5s")), dataSave(45000));
        // 30000 bytes lies between the two accepted ranges, so the file is refused. The companion
        // is written next to the good save to prove it is never touched.
        const QString bad = writeFile(dir.filePath(QStringLiteral("rej/bad.e5s")), patternBytes(30000));
        const QString companion = writeFile(dir.filePath(QStringLiteral("rej/Sv01s.e5s")), patternBytes(100));
        f.open(good);
        f.open(bad);
        QVERIFY(!f.window.openedSave());
        verifyWelcome(f);
        // Clears the refusal's message so the next check sees only what the menu entries produce.
        f.dialogs.messages.clear();
        const QByteArray goodBefore = readFile(good);
        // The function entries are disabled: even triggered from code, none
        // shows a page, reads a file or reaches the last good save's
        // companion.
        for (const QString &menu : Menus) {
            QVERIFY(!f.menuEntry(menu)->isEnabled());
            // choose triggers the action even though it is disabled.
            f.choose(qPrintable(menu));
        }
        QVERIFY(f.dialogs.messages.isEmpty());
        verifyWelcome(f);
        QCOMPARE(readFile(good), goodBefore);
        QCOMPARE(readFile(bad), patternBytes(30000));
        QCOMPARE(readFile(companion), patternBytes(100));

        f.open(good);
        QVERIFY(f.functionMenuEnabled());
        QCOMPARE(f.window.openedSave()->path, good);
        // Opening the good save again shows its data, and maxHpField is filled from the file once
        // more.
        QCOMPARE(f.field(QStringLiteral("maxHpField"))->text(), QStringLiteral("1234"));
    }
};

QTEST_MAIN(TestOpenSave)
#include "test_open_save.moc"
