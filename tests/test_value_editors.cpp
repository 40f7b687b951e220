// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "修改现金", "修改回合数" and "修改忠奸值": one number each in valueField.

#include "Functions.h"

#include <QAccessible>

// Drives the main window through the cash, turn count and loyalty functions, each edited through
// the one valueField, and checks what the field shows and which bytes reach the save files. Each
// test builds a save pair with makePair, opens its data save in a WindowFixture and chooses a
// function by its menu action name. It then enters text, presses save and reads bytes back with
// bytesAt. Data rows pair an entered text with the field text expected afterwards and the bytes
// expected on disk, and differingOffsets confirms that nothing outside the edited bytes changed.
// Cash and loyalty are in the data save, while the turn count is in the companion save that must
// be found beside it.
class TestValueEditors : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // A data save with the given bytes at offset, and a companion save
    // holding turn (from 0) and limit, unless turnLimit is negative.
    SavePair makePair(int offset, const QList<int> &bytes, int turn = 4, int turnLimit = 30)
    {
        // dataSave(45000) makes a data save of that length, and the given bytes then overwrite it
        // from offset, so offset plus the list size must stay within it. An empty list leaves the
        // save as made.
        QByteArray data = dataSave(45000);
        for (int i = 0; i < bytes.size(); ++i)
            data[offset + i] = char(bytes[i]);
        // Left empty when turnLimit is negative, so the pair has no companion; the
        // missing-companion tests rely on this.
        std::optional<QByteArray> companion;
        if (turnLimit >= 0)
            companion = companionSave(turn, turnLimit);
        // Each call takes the next folder from folders, so different tests and data rows do not
        // write to one path.
        return SavePair(folders.next(), data, companion);
    }

    static QList<int> bytesAt(const QString &path, int offset, int count)
    {
        QList<int> values;
        const QByteArray bytes = readFile(path);
        for (int i = 0; i < count; ++i)
            values.append(quint8(bytes[offset + i]));
        return values;
    }

    // Enters text in valueField and presses "保存修改".
    static void enterAndSave(WindowFixture &f, const QString &text)
    {
        f.enter(f.field(QStringLiteral("valueField")), text);
        f.pressSave();
    }

private slots:
    // clang-format off
    void cashIsShown_data()
    {
        // bytes are the three cash bytes, lowest first: the 65536 row sets only the third byte to
        // 1, and 0x0F423F is 999999.
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("999999") << QList<int>{0x3F, 0x42, 0x0F} << "999999";
        // Three 0xFF bytes show as 16777215, above the 999999 that entries are clamped to, so
        // reading applies no cap.
        QTest::newRow("16777215") << QList<int>{0xFF, 0xFF, 0xFF} << "16777215";
        QTest::newRow("65536") << QList<int>{0x00, 0x00, 0x01} << "65536";
    }
    // clang-format on

    void cashIsShown()
    {
        QFETCH(QList<int>, bytes);
        QFETCH(QString, shown);
        WindowFixture f;
        f.open(makePair(CashOffset, bytes).data);
        f.choose("editCashAction");
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改现金"));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->x(), 120);
        QCOMPARE(f.label(QStringLiteral("valueCaption"))->text(), QStringLiteral("现金"));
        QVERIFY(f.field(QStringLiteral("valueField"))->isVisible());
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), shown);
    }

    // clang-format off
    void cashIsStored_data()
    {
        // held is the amount in the save before opening, entered the text typed, shown the field
        // text after saving and written the three bytes expected on disk.
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("written");
        const QList<int> c500{0xF4, 0x01, 0x00}, c1500000{0x60, 0xE3, 0x16};
        // 1000000 entered over a held 500 is clamped to 999999, and the field is rewritten to the
        // clamped amount.
        QTest::newRow("500, enter 1000000") << c500 << "1000000" << "999999" << QList<int>{0x3F, 0x42, 0x0F};
        QTest::newRow("500, enter 999999") << c500 << "999999" << "999999" << QList<int>{0x3F, 0x42, 0x0F};
        QTest::newRow("500, enter 0") << c500 << "0" << "0" << QList<int>{0, 0, 0};
        // 1e300 parses as a number and is clamped like any other amount above the cap.
        QTest::newRow("500, enter 1e300") << c500 << "1e300" << "999999" << QList<int>{0x3F, 0x42, 0x0F};
        QTest::newRow("1500000, enter 1200000") << c1500000 << "1200000" << "1200000" << QList<int>{0x80, 0x4F, 0x12};
        // The cap is the held amount when that exceeds 999999: with 1500000 held, 1200000 is kept
        // and 2000000 is cut back to 1500000.
        QTest::newRow("1500000, enter 2000000") << c1500000 << "2000000" << "1500000" << c1500000;
        // Halves round to even: 12.5 writes 12 and 13.5 writes 14, while the field keeps the text
        // as typed because it is in range.
        QTest::newRow("12.5") << c500 << "12.5" << "12.5" << QList<int>{12, 0, 0};
        QTest::newRow("13.5") << c500 << "13.5" << "13.5" << QList<int>{14, 0, 0};
    }
    // clang-format on

    void cashIsStored()
    {
        QFETCH(QList<int>, held);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(QList<int>, written);
        WindowFixture f;
        const SavePair pair = makePair(CashOffset, held);
        const QByteArray before = readFile(pair.data);
        f.open(pair.data);
        f.choose("editCashAction");
        enterAndSave(f, entered);
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), shown);
        // Then every changed offset must be one of the three cash bytes, CashOffset to
        // CashOffset+2.
        QCOMPARE(bytesAt(pair.data, CashOffset, 3), written);
        for (int offset : differingOffsets(before, readFile(pair.data)))
            QVERIFY(offset >= CashOffset && offset < CashOffset + 3);
    }

    // The limit is the amount shown when the function was opened, however
    // little a save in between stored.
    void cashLimitStaysTheAmountFirstShown()
    {
        WindowFixture f;
        const SavePair pair = makePair(CashOffset, {0x60, 0xE3, 0x16});
        f.open(pair.data);
        f.choose("editCashAction");
        // Saving 1000 lowers the held amount, but the cap set at 1500000 when the function was
        // chosen stays.
        enterAndSave(f, QStringLiteral("1000"));
        QCOMPARE(bytesAt(pair.data, CashOffset, 3), (QList<int>{0xE8, 0x03, 0x00}));
        enterAndSave(f, QStringLiteral("1500000"));
        QCOMPARE(bytesAt(pair.data, CashOffset, 3), (QList<int>{0x60, 0xE3, 0x16}));
        // 1600000 is over that cap and becomes 1500000, which the save already holds, so the bytes
        // do not change.
        enterAndSave(f, QStringLiteral("1600000"));
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("1500000"));
        QCOMPARE(bytesAt(pair.data, CashOffset, 3), (QList<int>{0x60, 0xE3, 0x16}));
        // Opened anew on 1000, the cap is 999999 again.
        enterAndSave(f, QStringLiteral("1000"));
        // Choosing the action again reads the save afresh, so the cap becomes the larger of 999999
        // and the held 1000.
        f.choose("editCashAction");
        enterAndSave(f, QStringLiteral("1500000"));
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("999999"));
    }

    void negativeCashChangesNothing()
    {
        WindowFixture f;
        const SavePair pair = makePair(CashOffset, {1, 2, 3});
        const QByteArray before = readFile(pair.data);
        f.open(pair.data);
        f.choose("editCashAction");
        // Unlike loyalty, which clamps -0.6 to 0, a negative cash entry is refused with one dialog
        // naming the field and the rule.
        enterAndSave(f, QStringLiteral("-0.6"));
        QCOMPARE(
            f.dialogs.texts(),
            QStringList{QStringLiteral("现金没有保存。“现金”：数值不能小于0。请改正“现金”中的数值，再按“保存修改”。")});
        // The field keeps the refused text, and the file stays identical to the bytes read before
        // opening.
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("-0.6"));
        QCOMPARE(readFile(pair.data), before);
    }

    void turnCountShowsTurnAndLimit()
    {
        WindowFixture f;
        // Leaves the data save as made and writes a companion with turn 4 counted from 0 and limit
        // 30.
        f.open(makePair(0, {}, 4, 30).data);
        f.choose("editTurnCountAction");
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改回合数"));
        // The caption states the limit as a bound the turn must stay below.
        QCOMPARE(f.label(QStringLiteral("valueCaption"))->text(), QStringLiteral("回合数(<30)"));
        // The accessible name equals the caption; the save's error message names the field by it.
        QCOMPARE(f.field(QStringLiteral("valueField"))->accessibleName(), QStringLiteral("回合数(<30)"));
        // A turn held as 4 counted from 0 shows as 5.
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("5"));
    }

    // clang-format off
    void turnCountIsStored_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("turn");   // counted from 1, as the header copy holds it
        // With limit 30 the highest turn is 29, so 40 becomes 29 and the field shows the clamped
        // value.
        QTest::newRow("40") << "40" << "29" << 29;
        QTest::newRow("29") << "29" << "29" << 29;
        // 29.5 exceeds 29, so it is clamped and shown as 29, while 12.5 below is in range and kept
        // as typed.
        QTest::newRow("29.5") << "29.5" << "29" << 29;
        QTest::newRow("1") << "1" << "1" << 1;
        // The lowest turn is 1, so 0, 0.5 and -7 all become 1 instead of being refused.
        QTest::newRow("0") << "0" << "1" << 1;
        QTest::newRow("0.5") << "0.5" << "1" << 1;
        QTest::newRow("-7") << "-7" << "1" << 1;
        // In range, halves round to even as for cash: 12.5 stores 12 and 13.5 stores 14.
        QTest::newRow("12.5") << "12.5" << "12.5" << 12;
        QTest::newRow("13.5") << "13.5" << "13.5" << 14;
    }
    // clang-format on

    void turnCountIsStored()
    {
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(int, turn);
        WindowFixture f;
        const SavePair pair = makePair(0, {}, 4, 30);
        const QByteArray dataBefore = readFile(pair.data);
        const QByteArray companionBefore = readFile(pair.companion);
        f.open(pair.data);
        f.choose("editTurnCountAction");
        enterAndSave(f, entered);
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), shown);
        // At TurnOffset the companion holds the turn counted from 0 and then the limit, which must
        // stay 30; for the entry 40 that is 28 then 30.
        QCOMPARE(bytesAt(pair.companion, TurnOffset, 2), (QList<int>{turn - 1, 30}));
        // The copy at TurnCopyOffset holds the same turn counted from 1.
        QCOMPARE(bytesAt(pair.companion, TurnCopyOffset, 1), QList<int>{turn});
        // Only the turn byte and its copy may change, so the limit byte after TurnOffset must stay
        // as written.
        for (int offset : differingOffsets(companionBefore, readFile(pair.companion)))
            QVERIFY(offset == TurnCopyOffset || offset == TurnOffset);
        // Editing the turn count leaves the data save untouched.
        QCOMPARE(readFile(pair.data), dataBefore);
    }

    // A save pair copied from Windows in capitals: the game (Windows, or
    // Wine) finds its companion whatever the case, and so does the turn
    // count, also when the companion came after the save was opened.
    void companionNamedInCapitals()
    {
        // The negative limit makes a pair without a companion, so the only companion is the one
        // written later under an upper-case name.
        const SavePair pair = makePair(LoyaltyOffset, {40}, 0, -1);
        const QString folder = QFileInfo(pair.data).absolutePath();
        const QString data = folder + QStringLiteral("/SV01D.E5S");
        const QString companion = folder + QStringLiteral("/SV01S.E5S");
        // The data save gets an upper-case name too, so neither file matches the lower-case
        // pattern in name.
        QVERIFY(QFile::rename(pair.data, data));
        WindowFixture f;
        f.open(data);
        // The companion appears only after the data save is opened, so it must be looked up when
        // the function is chosen.
        writeFile(companion, companionSave(3, 10));
        f.choose("editTurnCountAction");
        QCOMPARE(f.dialogs.texts(), QStringList());
        // companionSave(3, 10) holds turn 3 counted from 0, shown as 4; entering 6 must store 5 at
        // TurnOffset.
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("4"));
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("6"));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(bytesAt(companion, TurnOffset, 1), QList<int>{5});
    }

    // clang-format off
    void missingCompanionKeepsThePreviousFunction_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no file") << false;
        QTest::newRow("a folder of that name") << true;
    }
    // clang-format on

    void missingCompanionKeepsThePreviousFunction()
    {
        QFETCH(bool, folder);
        WindowFixture f;
        const SavePair pair = makePair(LoyaltyOffset, {40}, 0, -1);
        // A folder at the companion's path counts as no companion, just like a missing file.
        if (folder)
            QVERIFY(QDir().mkpath(pair.companion));
        f.open(pair.data);
        f.choose("editLoyaltyAction");
        // 60 is typed into loyalty but not saved before switching away.
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("60"));
        f.choose("editTurnCountAction");
        // The refused switch shows one dialog and leaves loyalty on screen with the unsaved 60, so
        // pressing save still writes it.
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("未找到相应的Sv0?s.e5s存档文件")});
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改忠奸值"));
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("60"));
        f.pressSave();
        QCOMPARE(bytesAt(pair.data, LoyaltyOffset, 1), QList<int>{60});
        // Asked again each time: once the companion appears, the function opens.
        if (folder)
            QVERIFY(QDir(pair.companion).removeRecursively());
        // The folder must go before a file can take its path.
        writeFile(pair.companion, companionSave(0, 10));
        // Choosing again looks the companion up anew and now opens with limit 10.
        f.choose("editTurnCountAction");
        QCOMPARE(f.label(QStringLiteral("valueCaption"))->text(), QStringLiteral("回合数(<10)"));
    }

    // clang-format off
    void turnLimitLeavingNoTurnRefusesTheSave_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }
    // clang-format on

    void turnLimitLeavingNoTurnRefusesTheSave()
    {
        QFETCH(int, limit);
        WindowFixture f;
        // The turn must be at least 1 and below the limit, and with limit 0 or 1 no value fits, so
        // any entry is refused.
        const SavePair pair = makePair(0, {}, 0, limit);
        const QByteArray before = readFile(pair.companion);
        f.open(pair.data);
        f.choose("editTurnCountAction");
        enterAndSave(f, QStringLiteral("2"));
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral("无法修改回合数。这一关的回合数限制是%1，回合数只能改成小于%1的数，"
                                            "而回合数最小是1。存档没有改动。请打开其他关卡的存档再修改回合数。")
                                 .arg(limit)});
        // The refused save leaves the companion byte for byte as it was.
        QCOMPARE(readFile(pair.companion), before);
    }

    // clang-format off
    void loyaltyIsShownAndStored_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("entered");   // empty: saved as shown
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        // Held values above 100 survive a save, left alone or typed again, so the upper bound is
        // the held value when that is larger, as with the cash cap.
        QTest::newRow("0 saved as is") << 0 << "" << "0" << 0;
        QTest::newRow("100 saved as is") << 100 << "" << "100" << 100;
        QTest::newRow("200 saved as is") << 200 << "" << "200" << 200;
        QTest::newRow("200 entered again") << 200 << "200" << "200" << 200;
        QTest::newRow("100") << 40 << "100" << "100" << 100;
        // With 40 held, 101 and 100.5 exceed 100 and are clamped, and the field shows 100.
        QTest::newRow("101") << 40 << "101" << "100" << 100;
        QTest::newRow("100.5") << 40 << "100.5" << "100" << 100;
        QTest::newRow("0") << 40 << "0" << "0" << 0;
        QTest::newRow("50") << 40 << "50" << "50" << 50;
        // Halves round to even here too: 99.5 writes 100, 0.5 writes 0, 2.5 writes 2 and 3.5
        // writes 4.
        QTest::newRow("99.5 to even") << 40 << "99.5" << "99.5" << 100;
        QTest::newRow("0.5 to even") << 40 << "0.5" << "0.5" << 0;
        QTest::newRow("2.5") << 40 << "2.5" << "2.5" << 2;
        QTest::newRow("3.5") << 40 << "3.5" << "3.5" << 4;
        // Negative loyalty is clamped to 0 and shown as 0 instead of being refused as cash is.
        QTest::newRow("-3") << 40 << "-3" << "0" << 0;
        QTest::newRow("-0.6") << 40 << "-0.6" << "0" << 0;
    }
    // clang-format on

    void loyaltyIsShownAndStored()
    {
        QFETCH(int, held);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(int, written);
        WindowFixture f;
        const SavePair pair = makePair(LoyaltyOffset, {held});
        const QByteArray before = readFile(pair.data);
        f.open(pair.data);
        f.choose("editLoyaltyAction");
        QCOMPARE(f.label(QStringLiteral("valueCaption"))->text(), QStringLiteral("忠奸值(0~100)"));
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QString::number(held));
        // An empty entered leaves the field as opened, so the shown value is saved as it is.
        if (!entered.isEmpty())
            f.enter(f.field(QStringLiteral("valueField")), entered);
        f.pressSave();
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), shown);
        QCOMPARE(bytesAt(pair.data, LoyaltyOffset, 1), QList<int>{written});
        // Only the single loyalty byte may differ from the save as made.
        for (int offset : differingOffsets(before, readFile(pair.data)))
            QCOMPARE(offset, LoyaltyOffset);
    }

    // clang-format off
    void entryThatSkippedTheFieldCheckIsRefusedBySave_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("cash") << "editCashAction";
        QTest::newRow("turn count") << "editTurnCountAction";
        QTest::newRow("loyalty") << "editLoyaltyAction";
    }
    // clang-format on

    // A screen reader can replace a field's text without the field ever
    // having the focus, so the leave-field check never sees it: the save
    // itself refuses it and writes nothing.
    void entryThatSkippedTheFieldCheckIsRefusedBySave()
    {
        QFETCH(QString, menu);
        WindowFixture f;
        const SavePair pair = makePair(0, {});
        // fileOf picks the data save or the companion by function, so the check covers the file
        // that function would write.
        const QString file = functionRow(menu).fileOf(pair);
        const QByteArray before = readFile(file);
        f.open(pair.data);
        f.choose(qPrintable(menu));
        QWidget *saveButton = f.control(QStringLiteral("saveButton"));
        // Focus goes to the save button first, so the field never has focus and its check on
        // leaving never runs.
        f.focus(saveButton);
        QLineEdit *field = f.field(QStringLiteral("valueField"));
        // The text is replaced through the accessibility interface, as a screen reader would, not
        // by key presses.
        QAccessibleEditableTextInterface *text = QAccessible::queryAccessibleInterface(field)->editableTextInterface();
        QVERIFY(text);
        text->replaceText(0, int(field->text().size()), QStringLiteral("abc"));
        QCOMPARE(field->text(), QStringLiteral("abc"));
        // Space on the focused button presses save.
        QTest::keyClick(saveButton, Qt::Key_Space);
        // The message names the function by dataShown and the field by its accessible name, which
        // for the turn count includes the limit.
        const QString name = field->accessibleName();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral("%1没有保存。“%2”：只能输入数值。请改正“%2”中的数值，再按“保存修改”。")
                                 .arg(functionRow(menu).dataShown(), name)});
        QCOMPARE(readFile(file), before);
    }
};

QTEST_MAIN(TestValueEditors)
#include "test_value_editors.moc"
