// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The blocks of the equipment and item stock, the cash, the turn count and
// the loyalty, without the window.

#include "SaveFiles.h"
#include "data/Equipment.h"
#include "save/StockAndValueBytes.h"

#include <QTest>

class TestStockAndValueBytes : public QObject {
    Q_OBJECT

private slots:
    void blocksLieWhereTheSaveKeepsThem()
    {
        QCOMPARE(EquipStockPlace.offset, 87);
        QCOMPARE(EquipStockPlace.length, 600);
        QCOMPARE(ItemStockPlace.offset, 687);
        QCOMPARE(ItemStockPlace.length, 17);
        QCOMPARE(Cash.place.offset, 50);
        QCOMPARE(Cash.place.length, 3);
        QVERIFY(!Cash.inCompanionSave);
        QCOMPARE(Loyalty.place.offset, 86);
        QCOMPARE(Loyalty.place.length, 1);
        QVERIFY(!Loyalty.inCompanionSave);
        QCOMPARE(TurnCount.place.offset, 37);
        QCOMPARE(TurnCount.place.length, 2);
        QCOMPARE(TurnCount.place.headerCopies, QList<qint64>{2});
        QVERIFY(TurnCount.inCompanionSave);
    }

    // Each piece comes with its level and experience, wherever empty slots
    // lie between pieces.
    void stockListsThePiecesAndSkipsEmptySlots()
    {
        QByteArray block(EquipStockPlace.length, char(0xFF));
        putBytes(block, 0, {5, 2, 0});
        putBytes(block, 3, {NoEquipmentCode, 1, 0}); // empty, whatever follows the code
        putBytes(block, 6, {68, 1, 0});
        putBytes(block, 3 * 199, {86, 0xFF, 0xFF}); // the last slot counts too
        QCOMPARE(equipStockPieces(block), (QList<StockPiece>{{5, 2, 0}, {68, 1, 0}, {86, 0xFF, 0xFF}}));
    }

    // A changed stock is packed in list order, each piece with its own two
    // bytes; a new piece gets a new piece's.
    void stockChangeKeepsEachPiecesBytes()
    {
        const EntryBytes weapon = equipmentEntryDefaultsForCode(5);
        const EntryBytes armour = equipmentEntryDefaultsForCode(40);
        QCOMPARE(newStockPiece(5), (StockPiece{5, weapon.byte2, weapon.byte3}));
        QCOMPARE(newStockPiece(40), (StockPiece{40, armour.byte2, armour.byte3}));
        QCOMPARE(newStockPiece(68), (StockPiece{68, 0xFF, 0xFF}));
        const QByteArray old(EquipStockPlace.length, '\0');
        const BlockChange change = equipStockChange(old, {{20, 2, 27}, newStockPiece(40), {68, 1, 0}});
        const QByteArray &block = change.bytes;
        QCOMPARE(block.size(), EquipStockPlace.length);
        const char firstThree[] = {20, 2, 27, 40, char(armour.byte2), char(armour.byte3), 68, 1, 0};
        QCOMPARE(block.first(9), QByteArray(firstThree, 9));
        QCOMPARE(block.sliced(9), QByteArray(EquipStockPlace.length - 9, char(0xFF)));
        QCOMPARE(change.at, 0);
        QCOMPARE(change.decidedLength, -1);
    }

    void stockChangeLeavesOutPiecesBeyondTheLastSlot()
    {
        const QList<StockPiece> pieces(EquipStockSlots + 1, newStockPiece(7));
        const BlockChange change = equipStockChange(QByteArray(EquipStockPlace.length, '\0'), pieces);
        QCOMPARE(equipStockPieces(change.bytes).size(), EquipStockSlots);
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
        const QByteArray stored = numberChange(Cash, QByteArray(3, '\0'), amount).bytes;
        QCOMPARE((QList<int>{quint8(stored[0]), quint8(stored[1]), quint8(stored[2])}), bytes);
        QCOMPARE(numberIn(Cash, stored), amount);
    }

    // A player may enter MaxNewCash, or the cash shown when that is more;
    // a negative entry is refused.
    void cashLimitIsTheLargerOfTheMostAndTheShown()
    {
        const auto highestFor = [](qint64 shown) {
            return highestEntry(Cash, numberChange(Cash, QByteArray(3, '\0'), shown).bytes);
        };
        QCOMPARE(highestFor(0), MaxNewCash);
        QCOMPARE(highestFor(MaxNewCash), MaxNewCash);
        QCOMPARE(highestFor(1500000), 1500000);
        QCOMPARE(Cash.low, std::nullopt);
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
        const char raw[] = {char(turnByte), char(limit)};
        const QByteArray bytes(raw, 2);
        QCOMPARE(numberIn(TurnCount, bytes), shown);
        QCOMPARE(TurnCount.captionNumber(bytes), limit);
        QCOMPARE(highestEntry(TurnCount, bytes), lastToEnter);
        QCOMPARE(TurnCount.low, std::optional<qint64>(1));
    }

    // Item counts are a byte each; a count left alone keeps its byte.
    void itemCountsAreOneByteEach()
    {
        QByteArray block(ItemKindCount, char(200));
        block[0] = char(255);
        block[16] = char(7);
        const ItemCounts counts = itemCounts(block);
        QCOMPARE(counts[0], 255);
        QCOMPARE(counts[16], 7);
        QCOMPARE(itemCountsChange(block, {}).bytes, block);
        ItemCountEdit edit;
        edit[16] = 9;
        QByteArray expected = block;
        expected[16] = char(9);
        QCOMPARE(itemCountsChange(block, edit).bytes, expected);
        QCOMPARE(itemCountsChange(block, edit).decidedLength, -1);
    }

    // The loyalty is one byte, 0 to 100 as the field's caption says.
    void loyaltyRunsFromZeroToAHundred()
    {
        QCOMPARE(numberIn(Loyalty, QByteArray(1, char(200))), 200);
        QCOMPARE(numberChange(Loyalty, QByteArray(1, char(200)), 100).bytes, QByteArray(1, char(100)));
        QCOMPARE(numberChange(Loyalty, QByteArray(1, char(5)), 0).bytes, QByteArray(1, char(0)));
        QCOMPARE(highestEntry(Loyalty, QByteArray(1, char(0))), 100);
        QCOMPARE(Loyalty.low, std::optional<qint64>(0));
    }

    // The turn's byte counts from 0, its header copy from 1; the limit is
    // not written.
    void turnChangeWritesTheTurnAndItsHeaderCopy()
    {
        const BlockChange change = numberChange(TurnCount, QByteArray("\x03\x1e", 2), 7);
        QCOMPARE(change.at, 0);
        QCOMPARE(change.bytes, QByteArray(1, char(6)));
        QCOMPARE(change.headerCopies.size(), 1);
        QCOMPARE(change.headerCopies[0].offset, 2);
        QCOMPARE(change.headerCopies[0].value, quint8(7));
        QCOMPARE(change.decidedLength, -1); // decided on the whole block, the limit too
    }
};

QTEST_GUILESS_MAIN(TestStockAndValueBytes)
#include "test_stock_and_value_bytes.moc"
