// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A general's record and its bytes, without the window.

#include "SaveFiles.h"
#include "data/Equipment.h"
#include "save/GeneralRecord.h"

#include <QTest>

namespace {

Game gameOf(bool lb)
{
    return lb ? Game::LB : Game::CC;
}

// A general block of patterned bytes with this record for general n.
QByteArray blockWith(const QByteArray &record, bool lb, int generalNumber = 1)
{
    QByteArray block = patternBytes(int(generalBlockLength(gameOf(lb))));
    block.replace(qsizetype(generalRecordSize(gameOf(lb))) * generalNumber, record.size(), record);
    return block;
}

// The record general n's save of the values shown writes.
QByteArray savedAgain(const QByteArray &block, bool lb, int generalNumber = 1)
{
    return generalChange(block, gameOf(lb), generalNumber, generalAt(block, gameOf(lb), generalNumber)).bytes;
}

} // namespace

class TestGeneralRecord : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void decodesBothVersions_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<QList<int>>("abilities");
        QTest::addColumn<QList<int>>("attributes");
        QTest::newRow("LB: two-byte abilities")
            << true << QList<int>{100, 200, 300, 400, 9999} << QList<int>{50, 51, 52, 53, 100};
        QTest::newRow("CC: attributes kept halved")
            << false << QList<int>{10, 11, 12, 13, 255} << QList<int>{40, 42, 44, 46, 200};
    }
    // clang-format on

    void decodesBothVersions()
    {
        QFETCH(bool, lb);
        QFETCH(QList<int>, abilities);
        QFETCH(QList<int>, attributes);
        const General general = generalAt(blockWith(saneGeneralRecord(lb), lb), gameOf(lb), 1);
        QCOMPARE(general.flag, EnabledFlag);
        QCOMPARE(QList<int>(general.abilities.begin(), general.abilities.end()), abilities);
        QCOMPARE(QList<int>(general.attributes.begin(), general.attributes.end()), attributes);
        QCOMPARE(general.maxHp, 1234);
        QCOMPARE(general.maxMp, 56);
        QCOMPARE(general.unitClass, 3);
        QCOMPARE(general.level, 42);
        QCOMPARE(general.weapon, 4);
        QCOMPARE(general.armour, 40 - FirstArmourCode);
        QCOMPARE(general.auxiliary, 60 - FirstAuxiliaryCode);
    }

    // Storing what was decoded changes only the auxiliary's two bytes, which
    // are always reset; every byte the editor does not show is kept.
    // clang-format off
    void storingTheDecodedValuesKeepsTheRecord_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::newRow("LB") << true;
        QTest::newRow("CC") << false;
    }
    // clang-format on

    void storingTheDecodedValuesKeepsTheRecord()
    {
        QFETCH(bool, lb);
        QByteArray expected = saneGeneralRecord(lb);
        const int auxiliary = generalRecordSize(gameOf(lb)) - 8 - 1;
        const EntryBytes defaults = equipmentEntryDefaults(EquipmentCategory::Auxiliary, 60 - FirstAuxiliaryCode);
        putBytes(expected, auxiliary + 1, {defaults.byte2, defaults.byte3});
        QCOMPARE(savedAgain(blockWith(saneGeneralRecord(lb), lb), lb), expected);
    }

    void storesNewValues()
    {
        const QByteArray block = blockWith(saneGeneralRecord(true), true);
        General values = generalAt(block, Game::LB, 1);
        values.flag = DisabledFlag;
        values.abilities[4] = 1000;
        values.maxHp = 300;
        values.level = 7;
        values.unitClass = -1; // kept
        values.weapon = 5;     // a new weapon: its defaults follow
        values.armour = -1;    // kept with its two bytes
        const QByteArray bytes = generalChange(block, Game::LB, 1, values).bytes;
        QCOMPARE(quint8(bytes[0]), DisabledFlag);
        QCOMPARE(bytes.mid(9, 2), QByteArray("\xE8\x03"));
        QCOMPARE(bytes.mid(16, 2), QByteArray("\x2C\x01"));
        QCOMPARE(quint8(bytes[19]), quint8(3));
        QCOMPARE(quint8(bytes[levelPosition(Game::LB) - 1]), quint8(7));
        const EntryBytes weapon = equipmentEntryDefaults(EquipmentCategory::Weapon, 5);
        QCOMPARE(bytes.mid(22, 3), QByteArray(1, char(5)).append(char(weapon.byte2)).append(char(weapon.byte3)));
        QCOMPARE(bytes.mid(25, 3), saneGeneralRecord(true).mid(25, 3));
    }

    // clang-format off
    void recordInItsBlock_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<int>("generalNumber");
        QTest::addColumn<int>("headerCopy"); // the level's copy in the file's header; -1: none
        QTest::newRow("LB, general 0") << true << 0 << 1;
        QTest::newRow("LB, the last general") << true << 42 << -1;
        QTest::newRow("CC, general 0") << false << 0 << 1;
        QTest::newRow("CC, general 1") << false << 1 << -1;
        QTest::newRow("CC, the last general") << false << 55 << -1;
    }
    // clang-format on

    // A general's record lies at its number times the record size in the
    // block, and its save is decided on that record alone; general 0's
    // level is copied into the file's header.
    void recordInItsBlock()
    {
        QFETCH(bool, lb);
        QFETCH(int, generalNumber);
        QFETCH(int, headerCopy);
        const Game game = gameOf(lb);
        const int size = generalRecordSize(game);
        QCOMPARE(generalBlockLength(game), lb ? 43 * 37 : 56 * 32);
        const BlockPlace place = generalBlockPlace(game);
        QCOMPARE(place.offset, 5343);
        QCOMPARE(place.length, generalBlockLength(game));
        QCOMPARE(place.headerCopies, QList<qint64>{1});
        const QByteArray block = patternBytes(int(generalBlockLength(game)));
        General values = generalAt(block, game, generalNumber);
        values.level = 77;
        const BlockChange change = generalChange(block, game, generalNumber, values);
        QCOMPARE(change.at, size * generalNumber);
        // A new level changes the level's byte alone.
        QByteArray expected = savedAgain(block, lb, generalNumber);
        QCOMPARE(expected.size(), size);
        expected[levelPosition(game) - 1] = char(77);
        QCOMPARE(change.bytes, expected);
        QCOMPARE(change.decidedFrom, change.at);
        QCOMPARE(change.decidedLength, size);
        QCOMPARE(change.headerCopies.size(), headerCopy < 0 ? 0 : 1);
        if (headerCopy >= 0) {
            QCOMPARE(change.headerCopies[0].offset, qint64(headerCopy));
            QCOMPARE(change.headerCopies[0].value, quint8(77));
        }
    }

    // Codes outside their category's range are moved into it before a
    // record is shown or stored: a save of what was shown writes the moved
    // code.
    // clang-format off
    void normalisesEquipmentCodes_data()
    {
        QTest::addColumn<int>("fromEnd"); // the slot's position counted back from the record's end
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("normalised");
        QTest::newRow("weapon past the weapons") << 14 << 50 << FirstArmourCode;
        QTest::newRow("last weapon kept") << 14 << FirstArmourCode - 1 << FirstArmourCode - 1;
        QTest::newRow("armour below the armour") << 11 << 3 << FirstAuxiliaryCode;
        QTest::newRow("armour past the armour") << 11 << 54 << FirstAuxiliaryCode;
        QTest::newRow("auxiliary below the auxiliaries") << 8 << 40 << NoEquipmentCode;
        QTest::newRow("auxiliary past none") << 8 << 200 << NoEquipmentCode;
        QTest::newRow("auxiliary none kept") << 8 << NoEquipmentCode << NoEquipmentCode;
    }
    // clang-format on

    void normalisesEquipmentCodes()
    {
        QFETCH(int, fromEnd);
        QFETCH(int, code);
        QFETCH(int, normalised);
        for (bool lb : {true, false}) {
            QByteArray bytes = saneGeneralRecord(lb);
            const int index = generalRecordSize(gameOf(lb)) - fromEnd - 1;
            bytes[index] = char(code);
            QCOMPARE(quint8(savedAgain(blockWith(bytes, lb), lb)[index]), quint8(normalised));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneralRecord)
#include "test_general_record.moc"
