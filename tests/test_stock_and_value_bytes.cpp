// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bytes of the equipment stock, the cash and the turn count, without
// the window.

#include "data/Equipment.h"
#include "save/StockAndValueBytes.h"

#include <QTest>

class TestStockAndValueBytes : public QObject {
    Q_OBJECT

private slots:
    void stockListsThePiecesAndSkipsEmptySlots()
    {
        EquipStockBytes block;
        block.fill(0xFF);
        block[0] = 5;
        block[3] = NoEquipmentCode; // empty
        block[6] = 40;
        block[3 * 199] = 86; // the last slot counts too
        QCOMPARE(equipStockCodes(block), (QList<qint16>{5, 40, 86}));
    }

    void stockBlockHoldsEachCodeWithItsTwoBytes()
    {
        const EquipStockBytes block = equipStockBlock({5, 40});
        const EntryBytes weapon = equipmentEntryDefaultsForCode(5);
        const EntryBytes armour = equipmentEntryDefaultsForCode(40);
        QCOMPARE((QList<int>{block[0], block[1], block[2], block[3], block[4], block[5]}),
                 (QList<int>{5, weapon.byte2, weapon.byte3, 40, armour.byte2, armour.byte3}));
        QVERIFY(std::all_of(block.begin() + 6, block.end(), [](quint8 byte) { return byte == 0xFF; }));
        QCOMPARE(equipStockCodes(block), (QList<qint16>{5, 40}));
    }

    void stockBlockLeavesOutPiecesBeyondTheLastSlot()
    {
        const QList<qint16> codes(SaveLayout::EquipStockSlots + 1, qint16(7));
        const EquipStockBytes block = equipStockBlock(codes);
        QCOMPARE(equipStockCodes(block).size(), SaveLayout::EquipStockSlots);
    }

    // clang-format off
    void cashIsThreeBytesLeastSignificantFirst_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0};
        QTest::newRow("500") << 500 << QList<int>{0xF4, 0x01, 0x00};
        QTest::newRow("999999") << 999999 << QList<int>{0x3F, 0x42, 0x0F};
        QTest::newRow("16777215") << 16777215 << QList<int>{0xFF, 0xFF, 0xFF};
    }
    // clang-format on

    void cashIsThreeBytesLeastSignificantFirst()
    {
        QFETCH(int, amount);
        QFETCH(QList<int>, bytes);
        const CashBytes stored = cashBytes(amount);
        QCOMPARE((QList<int>{stored[0], stored[1], stored[2]}), bytes);
        QCOMPARE(cashAmount(stored), amount);
    }

    // clang-format off
    void turnIsKeptFromZeroAndShownFromOne_data()
    {
        QTest::addColumn<int>("turnByte");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("lastToEnter"); // below 1: no turn can be entered
        QTest::newRow("turn 5 of 30") << 4 << 30 << 5 << 29;
        QTest::newRow("the first turn") << 0 << 30 << 1 << 29;
        QTest::newRow("a limit of 2") << 0 << 2 << 1 << 1;
        QTest::newRow("a limit of 1") << 0 << 1 << 1 << 0;
        QTest::newRow("a limit of 0") << 0 << 0 << 1 << -1;
        QTest::newRow("the largest byte") << 255 << 255 << 256 << 254;
    }
    // clang-format on

    void turnIsKeptFromZeroAndShownFromOne()
    {
        QFETCH(int, turnByte);
        QFETCH(int, limit);
        QFETCH(int, shown);
        QFETCH(int, lastToEnter);
        const TurnBytes bytes{quint8(turnByte), quint8(limit)};
        QCOMPARE(shownTurn(bytes), shown);
        QCOMPARE(turnLimit(bytes), limit);
        QCOMPARE(lastTurnToEnter(bytes), lastToEnter);
    }

    // Item counts and the loyalty are a byte each, written whole.
    void itemCountsAndLoyaltyAreOneByteEach()
    {
        QByteArray block(ItemKindCount, '\0');
        block[0] = char(255);
        block[16] = char(7);
        const ItemCounts counts = itemCounts(block);
        QCOMPARE(counts[0], 255);
        QCOMPARE(counts[16], 7);
        QCOMPARE(itemCountsChange(counts).bytes, block);
        QCOMPARE(itemCountsChange(counts).decidedLength, -1);

        QCOMPARE(loyalty(QByteArray(1, char(200))), 200);
        QCOMPARE(loyaltyChange(99).bytes, QByteArray(1, char(99)));
    }

    // The turn's byte counts from 0, its header copy from 1; the limit is
    // not written.
    void turnChangeWritesTheTurnAndItsHeaderCopy()
    {
        const BlockChange change = turnChange(7);
        QCOMPARE(change.at, 0);
        QCOMPARE(change.bytes, QByteArray(1, char(6)));
        QCOMPARE(change.headerCopies.size(), 1);
        QCOMPARE(change.headerCopies[0].offset, SaveLayout::TurnHeaderCopyOffset);
        QCOMPARE(change.headerCopies[0].value, quint8(7));
        QCOMPARE(change.decidedLength, -1); // decided on the whole block, the limit too
    }
};

QTEST_GUILESS_MAIN(TestStockAndValueBytes)
#include "test_stock_and_value_bytes.moc"
