// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "修改装备" and "修改道具": the equipment stock's two lists and the 17 item
// counts.

#include "WindowFixture.h"

// Drives the main window through the equipment and item editors and checks the bytes that each
// save leaves in the file. Each test writes a data save under folders, where stockSave fills the
// equipment block with FF and then the given three-byte slots. It opens the save in a
// WindowFixture, picks an editor by its menu action, and works the lists, buttons and fields by
// object name. After save is pressed, stockBytes reads the block back and packed builds the
// expected block: the given entries in order, then FF filler. rows turns a list into its shown
// texts, to compare against names.
class TestStockEditors : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // A data save whose stock slots hold the given codes (byte 2 and 3 of
    // each as given too) and FF FF FF after them.
    QString stockSave(bool lb, const QList<QList<int>> &stored)
    {
        // lb picks a 45000-byte data save, otherwise a 22000-byte one; the data rows below show
        // piece and item names that differ between the two.
        QByteArray bytes = dataSave(lb ? 45000 : 22000);
        // Every slot starts as FF FF FF, so slots past the stored ones stay empty, and a test of
        // an empty stock needs no entries.
        bytes.replace(EquipStockOffset, EquipStockLength, QByteArray(EquipStockLength, char(0xFF)));
        for (int s = 0; s < stored.size(); ++s) {
            // A short inner list leaves its missing bytes as 0, so {7} is stored as 07 00 00.
            for (int b = 0; b < 3; ++b)
                bytes[EquipStockOffset + 3 * s + b] = char(stored[s].value(b, 0));
        }
        return writeFile(folders.next() + QStringLiteral("/Sv01d.e5s"), bytes);
    }

    static QByteArray stockBytes(const QString &path) { return readFile(path).mid(EquipStockOffset, EquipStockLength); }

    // Unlike stockSave, every entry here must hold all three bytes, because entries[s][b] has no
    // default.
    static QByteArray packed(const QList<QList<int>> &entries)
    {
        QByteArray block(EquipStockLength, char(0xFF));
        for (int s = 0; s < entries.size(); ++s) {
            for (int b = 0; b < 3; ++b)
                block[3 * s + b] = char(entries[s][b]);
        }
        return block;
    }

    static QStringList rows(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

private slots:
    void stockIsListedAndPackedOnSave()
    {
        WindowFixture f;
        // The middle slot FF FF FF is empty, so the stock list shows two rows, the pieces with
        // codes 5 and 40.
        const QString path = stockSave(true, {{5, 1, 0}, {0xFF, 0xFF, 0xFF}, {40, 7, 7}});
        const QByteArray before = readFile(path);
        f.open(path);
        f.choose("editEquipmentAction");
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("添加或删除装备"));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->x(), 100);
        QVERIFY(f.label(QStringLiteral("allEquipmentLabel"))->isVisible());
        QVERIFY(!f.combo(QStringLiteral("generalSelector"))->isVisible());
        QCOMPARE(rows(f.control<QListWidget>(QStringLiteral("stockList"))),
                 (QStringList{QStringLiteral("亮银枪"), QStringLiteral("精钢甲")}));
        // Left alone, the stock is not written: its empty slot stays.
        f.pressSave();
        QCOMPARE(readFile(path), before);
        // Changed, it is packed, each piece keeping its level and
        // experience, the new one with a new piece's.
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 4);
        f.click(f.control(QStringLiteral("addButton")));
        f.pressSave();
        // Row 4 of the full list is code 4, appended after the two kept pieces with 6 and 99, the
        // bytes a new piece of that code gets; the empty slot between the old pieces is gone.
        QCOMPARE(stockBytes(path), packed({{5, 1, 0}, {40, 7, 7}, {4, 6, 99}}));
        // Only bytes inside the stock block may differ; the rest of the save is written back
        // unchanged.
        for (int offset : differingOffsets(before, readFile(path)))
            QVERIFY(offset >= EquipStockOffset && offset < EquipStockOffset + EquipStockLength);
    }

    // A piece added and removed again leaves the stock as it was shown:
    // nothing is written. A piece removed and put back is a new piece.
    void aStockBackAsShownIsNotWritten()
    {
        WindowFixture f;
        const QString path = stockSave(true, {{5, 2, 0}, {0xFF, 0xFF, 0xFF}, {68, 1, 0}});
        const QByteArray before = readFile(path);
        f.open(path);
        f.choose("editEquipmentAction");
        QListWidget *stock = f.control<QListWidget>(QStringLiteral("stockList"));
        // Row 9 lands as row 2 of the stock, after codes 5 and 68, so removing row 2 takes back
        // exactly the piece just added.
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 9);
        f.click(f.control(QStringLiteral("addButton")));
        f.clickRow(stock, 2);
        f.click(f.control(QStringLiteral("removeButton")));
        f.pressSave();
        // No message and an identical file: a stock that ends as it was shown counts as no change.
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(readFile(path), before);
        f.clickRow(stock, 1);
        f.click(f.control(QStringLiteral("removeButton")));
        // Code 68 comes back as a new piece, FF FF rather than its stored 01 00, and it goes to
        // the end of the list after code 5.
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 68);
        f.click(f.control(QStringLiteral("addButton")));
        f.pressSave();
        QCOMPARE(stockBytes(path), packed({{5, 2, 0}, {68, 255, 255}}));
    }

    void emptySlotsAnywhereAreSkipped()
    {
        WindowFixture f;
        // Only two of the four slots are shown as pieces; removing the first leaves code 60 alone,
        // and every other slot is written back as FF filler rather than as it stood.
        const QString path = stockSave(false, {{87, 1, 1}, {0, 0, 0}, {200, 3, 3}, {60, 0, 0}});
        f.open(path);
        f.choose("editEquipmentAction");
        QCOMPARE(rows(f.control<QListWidget>(QStringLiteral("stockList"))),
                 (QStringList{QStringLiteral("短剑"), QStringLiteral("爪黄飞电")}));
        f.clickRow(f.control<QListWidget>(QStringLiteral("stockList")), 0);
        f.click(f.control(QStringLiteral("removeButton")));
        f.pressSave();
        QCOMPARE(stockBytes(path), packed({{60, 0, 0}}));
    }

    // clang-format off
    void addAppendsTheSelectedPiece_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("entry");
        // Rows of the full list are codes: row 38 adds code 38 with 3 and 99 in both versions,
        // while its name follows the version.
        QTest::newRow("LB first armour") << true << 38 << "青铜甲" << QList<int>{38, 3, 99};
        QTest::newRow("CC first armour") << false << 38 << "皮铠" << QList<int>{38, 3, 99};
        QTest::newRow("LB last auxiliary") << true << 86 << "白虎玉" << QList<int>{86, 255, 255};
        QTest::newRow("CC weapon 20") << false << 20 << "铁制宝剑 " << QList<int>{20, 9, 99};
    }
    // clang-format on

    void addAppendsTheSelectedPiece()
    {
        QFETCH(bool, lb);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QList<int>, entry);
        WindowFixture f;
        const QString path = stockSave(lb, {{1, 6, 99}});
        f.open(path);
        f.choose("editEquipmentAction");
        QListWidget *list2 = f.control<QListWidget>(QStringLiteral("stockList"));
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), row);
        f.click(f.control(QStringLiteral("addButton")));
        // Add is pressed twice with one selection; the selection stays, so the same piece goes in
        // twice, each copy with the same new bytes.
        f.click(f.control(QStringLiteral("addButton")));
        QCOMPARE(list2->count(), 3);
        QCOMPARE(list2->item(1)->text(), name);
        QCOMPARE(list2->item(2)->text(), name);
        QVERIFY(f.dialogs.messages.isEmpty());
        f.pressSave();
        QCOMPARE(stockBytes(path), packed({{1, 6, 99}, entry, entry}));
    }

    void addWithoutSelectionOrAtTwoHundredIsRefused()
    {
        const QString message = QStringLiteral("没有在装备列表中选择，或者库存装备已经达到上限。");
        WindowFixture f;
        const QString path = stockSave(true, {{2, 9, 99}});
        f.open(path);
        f.choose("editEquipmentAction");
        // Nothing is selected in the full list yet, so this add is refused with the message.
        f.click(f.control(QStringLiteral("addButton")));
        QCOMPARE(f.dialogs.texts(), QStringList{message});
        QCOMPARE(f.control<QListWidget>(QStringLiteral("stockList"))->count(), 1);

        QList<QList<int>> full;
        // s % 87 keeps each code within 0 to 86, the rows of the full list, so all 200 slots show
        // as pieces and the stock is full.
        for (int s = 0; s < 200; ++s)
            full.append({s % 87, 0, 0});
        const QString fullPath = stockSave(true, full);
        f.open(fullPath);
        f.choose("editEquipmentAction");
        // The first refusal is still recorded; clearing it lets the check below see only the
        // refusal at 200.
        f.dialogs.messages.clear();
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 3);
        f.click(f.control(QStringLiteral("addButton")));
        QCOMPARE(f.dialogs.texts(), QStringList{message});
        QCOMPARE(f.control<QListWidget>(QStringLiteral("stockList"))->count(), 200);
        // Removing the last row frees one slot; row 3 of the full list is still selected, so add
        // fills that slot with code 3's new bytes, 03 03 63 (99).
        f.clickRow(f.control<QListWidget>(QStringLiteral("stockList")), 199);
        f.click(f.control(QStringLiteral("removeButton")));
        f.click(f.control(QStringLiteral("addButton")));
        QCOMPARE(f.control<QListWidget>(QStringLiteral("stockList"))->count(), 200);
        f.pressSave();
        const QByteArray block = stockBytes(fullPath);
        for (int s = 0; s < 199; ++s)
            QCOMPARE(quint8(block[3 * s]), quint8(s % 87));
        QCOMPARE(block.sliced(3 * 199), QByteArray("\x03\x03\x63"));
    }

    void removeKeepsTheOthersInOrder()
    {
        WindowFixture f;
        const QString path = stockSave(true, {{1, 6, 99}, {2, 9, 99}, {3, 3, 99}});
        f.open(path);
        f.choose("editEquipmentAction");
        QListWidget *list2 = f.control<QListWidget>(QStringLiteral("stockList"));
        f.clickRow(list2, 0);
        f.click(f.control(QStringLiteral("removeButton")));
        QCOMPARE(rows(list2), (QStringList{QStringLiteral("精钢剑"), QStringLiteral("红樱枪")}));
        // The selection went with the row: another click removes nothing.
        f.click(f.control(QStringLiteral("removeButton")));
        QCOMPARE(list2->count(), 2);
        f.pressSave();
        QCOMPARE(stockBytes(path), packed({{2, 9, 99}, {3, 3, 99}}));
    }

    void buttonsAreEnabledAsTheStockWasFound()
    {
        WindowFixture f;
        f.open(stockSave(true, {}));
        f.choose("editEquipmentAction");
        QPushButton *add = f.control<QPushButton>(QStringLiteral("addButton"));
        QPushButton *remove = f.control<QPushButton>(QStringLiteral("removeButton"));
        // With an empty stock found, remove starts disabled and stays so after an add; with a
        // piece found, it starts enabled and stays so after the list empties, and pressing it then
        // shows no message.
        QVERIFY(add->isEnabled());
        QVERIFY(!remove->isEnabled());
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 0);
        f.click(add);
        QVERIFY(!remove->isEnabled());

        f.open(stockSave(true, {{7, 6, 99}}));
        f.choose("editEquipmentAction");
        QVERIFY(remove->isEnabled());
        QListWidget *list2 = f.control<QListWidget>(QStringLiteral("stockList"));
        f.clickRow(list2, 0);
        f.click(remove);
        QCOMPARE(list2->count(), 0);
        QVERIFY(remove->isEnabled());
        f.click(remove);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void emptyStockSavesAllFiller()
    {
        WindowFixture f;
        // Only one of the three slots is shown as a piece; removing it leaves no piece, so the
        // whole block is saved as FF.
        const QString path = stockSave(true, {{90, 1, 2}, {3, 1, 0}, {255, 0, 0}});
        f.open(path);
        f.choose("editEquipmentAction");
        f.clickRow(f.control<QListWidget>(QStringLiteral("stockList")), 0);
        f.click(f.control(QStringLiteral("removeButton")));
        f.pressSave();
        QCOMPARE(stockBytes(path), QByteArray(EquipStockLength, char(0xFF)));
    }

    void unsavedStockChangesAreDroppedOnReopening()
    {
        WindowFixture f;
        const QString path = stockSave(true, {{1, 6, 99}});
        const QByteArray before = readFile(path);
        f.open(path);
        f.choose("editEquipmentAction");
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 9);
        f.click(f.control(QStringLiteral("addButton")));
        // Switching to the item editor and back rebuilds the stock from the file, so the unsaved
        // add is gone and nothing was written.
        f.choose("editItemsAction");
        f.choose("editEquipmentAction");
        QCOMPARE(f.control<QListWidget>(QStringLiteral("stockList"))->count(), 1);
        QCOMPARE(readFile(path), before);
    }

    // clang-format off
    void itemNamesFollowTheVersion_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("tenth");
        QTest::newRow("LB") << true << "干粮" << "蟠桃";
        QTest::newRow("CC") << false << "恢复豆" << "万能药";
    }
    // clang-format on

    void itemNamesFollowTheVersion()
    {
        QFETCH(bool, lb);
        QFETCH(QString, first);
        QFETCH(QString, tenth);
        WindowFixture f;
        QByteArray bytes = dataSave(lb ? 45000 : 22000);
        for (int k = 0; k < 17; ++k)
            bytes[ItemStockOffset + k] = char(k);
        f.open(writeFile(folders.filePath(QStringLiteral("items%1/Sv01d.e5s").arg(lb)), bytes));
        f.choose("editItemsAction");
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改道具"));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->x(), 120);
        QCOMPARE(f.label(QStringLiteral("itemLabels[0]"))->text(), first);
        QCOMPARE(f.label(QStringLiteral("itemLabels[9]"))->text(), tenth);
        // Items 10 and 16 carry the same names in both versions.
        QCOMPARE(f.label(QStringLiteral("itemLabels[10]"))->text(), QStringLiteral("印绶"));
        QCOMPARE(f.label(QStringLiteral("itemLabels[16]"))->text(), QStringLiteral("经验果"));
        QCOMPARE(f.field(QStringLiteral("itemCountFields[0]"))->accessibleName(), first);
        for (int k = 0; k < 17; ++k)
            QCOMPARE(f.field(QStringLiteral("itemCountFields[%1]").arg(k))->text(), QString::number(k));
    }

    // clang-format off
    void itemCounts_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        // Entries above 255, 255.4 included, are written as 255 and the field is rewritten to show
        // 255. Entries in range keep their text and are rounded half to even, 12.5 to 12 and 13.5
        // to 14. -0.4 rounds to 0 and is not refused, and 1e2 is read as 100.
        QTest::newRow("300") << "300" << "255" << 255;
        QTest::newRow("256") << "256" << "255" << 255;
        QTest::newRow("255") << "255" << "255" << 255;
        QTest::newRow("255.4") << "255.4" << "255" << 255;
        QTest::newRow("0") << "0" << "0" << 0;
        QTest::newRow("12.5") << "12.5" << "12.5" << 12;
        QTest::newRow("13.5") << "13.5" << "13.5" << 14;
        QTest::newRow("-0.4") << "-0.4" << "-0.4" << 0;
        QTest::newRow("1e2") << "1e2" << "1e2" << 100;
        QTest::newRow("1e9") << "1e9" << "255" << 255;
    }
    // clang-format on

    void itemCounts()
    {
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(int, written);
        WindowFixture f;
        const QString path = writeFile(folders.next() + QStringLiteral("/Sv01d.e5s"), dataSave(45000));
        const QByteArray before = readFile(path);
        f.open(path);
        f.choose("editItemsAction");
        // Only item 3 is entered, and the loop below requires that any byte that differs is that
        // one.
        f.enter(f.field(QStringLiteral("itemCountFields[3]")), entered);
        f.pressSave();
        QCOMPARE(f.field(QStringLiteral("itemCountFields[3]"))->text(), shown);
        const QByteArray after = readFile(path);
        QCOMPARE(quint8(after[ItemStockOffset + 3]), quint8(written));
        for (int offset : differingOffsets(before, after))
            QCOMPARE(offset, ItemStockOffset + 3);
    }

    void negativeItemCountChangesNothing()
    {
        WindowFixture f;
        const QString path = writeFile(folders.filePath(QStringLiteral("neg/Sv01d.e5s")), dataSave(22000));
        const QByteArray before = readFile(path);
        f.open(path);
        f.choose("editItemsAction");
        // setText puts 300 in field 0 without entering it; the field still shows 300 afterwards,
        // not 255, because the refused save rewrites no field.
        f.field(QStringLiteral("itemCountFields[0]"))->setText(QStringLiteral("300"));
        // One negative count refuses the whole save: the message names the item 经验果 and asks for a
        // corrected value, and no byte of the file changes.
        f.enter(f.field(QStringLiteral("itemCountFields[16]")), QStringLiteral("-1"));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral(
                     "道具数量没有保存。“经验果”：数值不能小于0。请改正“经验果”中的数值，再按“保存修改”。")});
        QCOMPARE(f.field(QStringLiteral("itemCountFields[0]"))->text(), QStringLiteral("300"));
        QCOMPARE(readFile(path), before);
    }
};

QTEST_MAIN(TestStockEditors)
#include "test_stock_editors.moc"
