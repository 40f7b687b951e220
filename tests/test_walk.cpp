// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One save pair through all six functions, saving each: every byte that
// changes lies inside the block of the function that saved it.

#include "WindowFixture.h"

class TestWalk : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // clang-format off
    void allSixFunctionsOnOneSavePair_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("general");
        QTest::newRow("LB, general 0") << 45000 << 0;
        QTest::newRow("CC, general 17") << 22000 << 17;
    }
    // clang-format on

    void allSixFunctionsOnOneSavePair()
    {
        QFETCH(int, length);
        QFETCH(int, general);
        const int recordSize = length > 40000 ? 37 : 32;
        const QString data = writeFile(dir.filePath(QStringLiteral("%1/Sv05d.e5s").arg(length)), dataSave(length));
        QByteArray companionBytes = patternBytes(3000, 9);
        companionBytes[38] = char(40);
        const QString companion = writeFile(dir.filePath(QStringLiteral("%1/Sv05s.e5s").arg(length)), companionBytes);
        const QByteArray dataBefore = readFile(data);

        WindowFixture f;
        f.open(data);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
        f.enter(f.field(QStringLiteral("abilityFields[2]")), QStringLiteral("77"));
        f.combo(QStringLiteral("equipmentSelectors[0]"))->setCurrentIndex(9);
        f.pressSave();

        f.choose("editEquipmentAction");
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 50);
        f.click(f.control(QStringLiteral("addButton")));
        f.pressSave();

        f.choose("editItemsAction");
        f.enter(f.field(QStringLiteral("itemCountFields[16]")), QStringLiteral("300"));
        f.pressSave();

        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("123456"));
        f.pressSave();

        f.choose("editTurnCountAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("7"));
        f.pressSave();

        f.choose("editLoyaltyAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("66"));
        f.pressSave();

        QVERIFY(f.dialogs.messages.isEmpty());
        const QByteArray dataAfter = readFile(data);
        QCOMPARE(dataAfter.size(), length);
        QList<Block> blocks{
            {50, 3}, {86, 1}, {87, 600}, {687, 17}, {GeneralBlockOffset + recordSize * general, recordSize}};
        if (general == 0)
            blocks.append({1, 1});
        for (int offset : differingOffsets(dataBefore, dataAfter))
            QVERIFY2(inside(offset, blocks), qPrintable(QString::number(offset)));
        QCOMPARE(quint8(dataAfter[703]), quint8(255));
        QCOMPARE(quint8(dataAfter[86]), quint8(66));
        QCOMPARE(dataAfter.mid(50, 3), QByteArray("\x40\xE2\x01", 3));
        QCOMPARE(quint8(dataAfter[GeneralBlockOffset + recordSize * general + recordSize - 14 - 1]), quint8(9));

        const QByteArray companionAfter = readFile(companion);
        QCOMPARE(companionAfter.size(), companionBytes.size());
        QCOMPARE(differingOffsets(companionBytes, companionAfter), (QList<int>{2, 37}));
        QCOMPARE(quint8(companionAfter[37]), quint8(6));
        QCOMPARE(quint8(companionAfter[2]), quint8(7));
    }
};

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
