// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The equipment stock's and the cash's bytes, without the window.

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
};

QTEST_GUILESS_MAIN(TestStockAndValueBytes)
#include "test_stock_and_value_bytes.moc"
