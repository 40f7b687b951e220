// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A general's record and its bytes, without the window.

#include "SaveFiles.h"
#include "data/Equipment.h"
#include "save/GeneralRecord.h"

#include <QTest>

Q_DECLARE_METATYPE(GeneralEdit)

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

// The record general n's save of the edit holds.
QByteArray saved(const QByteArray &block, bool lb, const GeneralEdit &edit, int generalNumber = 1)
{
    return generalChange(block, gameOf(lb), generalNumber, edit).bytes;
}

// The record positions (from 1) at which two records differ.
QList<int> changedPositions(const QByteArray &before, const QByteArray &after)
{
    QList<int> positions;
    for (const int offset : differingOffsets(before, after))
        positions.append(offset + 1);
    return positions;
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

    // An edit that changes nothing writes nothing, however far the record
    // lies from what the editor would write: empty slots FF FF FF, pieces'
    // levels and experience, values past the limits, an odd flag, codes
    // outside their slot's category.
    // clang-format off
    void anEmptyEditKeepsWhatTheGameWrote_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<int>("generalNumber");
        for (const bool lb : {true, false}) {
            for (int kind = 0; kind < 4; ++kind) {
                QTest::addRow("%s, general kind %d", lb ? "LB" : "CC", kind) << lb << kind + 4;
            }
        }
    }
    // clang-format on

    void anEmptyEditKeepsWhatTheGameWrote()
    {
        QFETCH(bool, lb);
        QFETCH(int, generalNumber);
        const QByteArray record = gameWrittenGeneralRecord(lb, generalNumber);
        const QByteArray block = blockWith(record, lb, generalNumber);
        const BlockChange change = generalChange(block, gameOf(lb), generalNumber, {});
        QCOMPARE(change.bytes, record);
        QVERIFY(change.headerCopies.isEmpty());
        QVERIFY(generalEditBytes(gameOf(lb), generalNumber, {}).isEmpty());
    }

    // One changed entry of each kind writes its own bytes and no other,
    // in a record of pieces with levels and experience (general kind 1).
    // clang-format off
    void oneEntryWritesItsOwnBytes_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<GeneralEdit>("edit");
        QTest::addColumn<QList<int>>("positions"); // record positions written
        QTest::addColumn<QList<int>>("bytes");     // what they hold
        const auto edit = [](auto set) { GeneralEdit e; set(e); return e; };
        QTest::newRow("LB flag") << true << edit([](GeneralEdit &e) { e.flag = DisabledFlag; })
                                 << QList<int>{1} << QList<int>{0xFF};
        QTest::newRow("LB ability 3, two bytes") << true << edit([](GeneralEdit &e) { e.abilities[3] = 1000; })
                                                 << QList<int>{8, 9} << QList<int>{0xE8, 0x03};
        QTest::newRow("LB attribute 2") << true << edit([](GeneralEdit &e) { e.attributes[2] = 77; })
                                        << QList<int>{14} << QList<int>{77};
        QTest::newRow("LB HP") << true << edit([](GeneralEdit &e) { e.maxHp = 300; })
                               << QList<int>{17, 18} << QList<int>{0x2C, 0x01};
        QTest::newRow("LB MP") << true << edit([](GeneralEdit &e) { e.maxMp = 9; }) << QList<int>{19} << QList<int>{9};
        QTest::newRow("LB class") << true << edit([](GeneralEdit &e) { e.unitClass = 8; })
                                  << QList<int>{20} << QList<int>{8};
        QTest::newRow("LB level") << true << edit([](GeneralEdit &e) { e.level = 7; })
                                  << QList<int>{21} << QList<int>{7};
        QTest::newRow("LB a new weapon") << true << edit([](GeneralEdit &e) { e.weapon = 4; })
                                         << QList<int>{23, 24, 25} << QList<int>{4, 6, 99};
        QTest::newRow("LB a new armour") << true << edit([](GeneralEdit &e) { e.armour = 5; })
                                         << QList<int>{26, 27, 28} << QList<int>{43, 9, 99};
        QTest::newRow("LB a new auxiliary") << true << edit([](GeneralEdit &e) { e.auxiliary = 2; })
                                            << QList<int>{29, 30, 31} << QList<int>{55, 0xFF, 0xFF};
        QTest::newRow("LB weapon emptied") << true << edit([](GeneralEdit &e) { e.weapon = WeaponCount; })
                                           << QList<int>{23, 24, 25} << QList<int>{0xFF, 0xFF, 0xFF};
        QTest::newRow("LB armour emptied") << true << edit([](GeneralEdit &e) { e.armour = ArmourCount; })
                                           << QList<int>{26, 27, 28} << QList<int>{0xFF, 0xFF, 0xFF};
        QTest::newRow("LB auxiliary emptied") << true << edit([](GeneralEdit &e) { e.auxiliary = AuxiliaryCount; })
                                              << QList<int>{29, 30, 31} << QList<int>{0xFF, 0xFF, 0xFF};
        QTest::newRow("CC ability 2, one byte") << false << edit([](GeneralEdit &e) { e.abilities[2] = 200; })
                                                << QList<int>{4} << QList<int>{200};
        QTest::newRow("CC attribute 0, halved") << false << edit([](GeneralEdit &e) { e.attributes[0] = 151; })
                                                << QList<int>{7} << QList<int>{75};
        QTest::newRow("CC level") << false << edit([](GeneralEdit &e) { e.level = 7; })
                                  << QList<int>{16} << QList<int>{7};
        QTest::newRow("CC a new weapon") << false << edit([](GeneralEdit &e) { e.weapon = 25; })
                                         << QList<int>{18, 19, 20} << QList<int>{25, 9, 99};
        QTest::newRow("CC auxiliary emptied") << false << edit([](GeneralEdit &e) { e.auxiliary = AuxiliaryCount; })
                                              << QList<int>{24, 25, 26} << QList<int>{0xFF, 0xFF, 0xFF};
    }
    // clang-format on

    void oneEntryWritesItsOwnBytes()
    {
        QFETCH(bool, lb);
        QFETCH(GeneralEdit, edit);
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, bytes);
        const int generalNumber = 5;
        const QByteArray record = gameWrittenGeneralRecord(lb, generalNumber);
        const QByteArray after = saved(blockWith(record, lb, generalNumber), lb, edit, generalNumber);
        QByteArray expected = record;
        for (qsizetype i = 0; i < positions.size(); ++i)
            expected[positions[i] - 1] = char(bytes[i]);
        QCOMPARE(after, expected);
        // Where in the file the edit writes: those positions of the record,
        // whether or not they change.
        const qint64 recordOffset = 5343 + qint64(record.size()) * generalNumber;
        QList<ByteRange> ranges{{recordOffset + positions.first() - 1, positions.size()}};
        QCOMPARE(generalEditBytes(gameOf(lb), generalNumber, edit), ranges);
    }

    void storesNewValues()
    {
        const QByteArray record = gameWrittenGeneralRecord(true, 1);
        GeneralEdit edit;
        edit.flag = DisabledFlag;
        edit.abilities[4] = 1000;
        edit.maxHp = 300;
        edit.level = 7;
        edit.weapon = 5; // a new weapon: a new piece's bytes follow
        const QByteArray bytes = saved(blockWith(record, true), true, edit);
        QCOMPARE(changedPositions(record, bytes), (QList<int>{1, 10, 11, 17, 18, 21, 24, 25}));
        QCOMPARE(quint8(bytes[0]), DisabledFlag);
        QCOMPARE(bytes.mid(9, 2), QByteArray("\xE8\x03"));
        QCOMPARE(bytes.mid(16, 2), QByteArray("\x2C\x01"));
        QCOMPARE(quint8(bytes[levelPosition(Game::LB) - 1]), quint8(7));
        // Weapon 5 stood there at level 2: the same code put on again is a
        // new piece, 9 and 99 after it.
        const EntryBytes weapon = equipmentEntryDefaults(EquipmentCategory::Weapon, 5);
        QCOMPARE(bytes.mid(22, 3), QByteArray(1, char(5)).append(char(weapon.byte2)).append(char(weapon.byte3)));
        QCOMPARE(bytes.mid(25), record.mid(25));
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
    // level is copied into the file's header when the level is saved, and
    // only then.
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
        GeneralEdit edit;
        edit.level = 77;
        const BlockChange change = generalChange(block, game, generalNumber, edit);
        QCOMPARE(change.at, size * generalNumber);
        QByteArray expected = block.mid(change.at, size);
        expected[levelPosition(game) - 1] = char(77);
        QCOMPARE(change.bytes, expected);
        QCOMPARE(change.decidedFrom, change.at);
        QCOMPARE(change.decidedLength, size);
        QCOMPARE(change.headerCopies.size(), headerCopy < 0 ? 0 : 1);
        const qint64 levelOffset = place.offset + change.at + levelPosition(game) - 1;
        QList<ByteRange> written{{levelOffset, 1}};
        if (headerCopy >= 0) {
            QCOMPARE(change.headerCopies[0].offset, qint64(headerCopy));
            QCOMPARE(change.headerCopies[0].value, quint8(77));
            written.prepend({headerCopy, 1});
        }
        QCOMPARE(generalEditBytes(game, generalNumber, edit), written);
        // Any other entry of general 0 leaves the header as it is.
        GeneralEdit other;
        other.maxMp = 3;
        QVERIFY(generalChange(block, game, generalNumber, other).headerCopies.isEmpty());
    }

    // A code outside its slot's category shows as the blank entry; the
    // record keeps it until the player chooses another piece.
    // clang-format off
    void showsCodesOutsideTheCategoryAsBlank_data()
    {
        QTest::addColumn<int>("fromEnd"); // the slot's position counted back from the record's end
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shown");   // the index within the category
        QTest::newRow("weapon past the weapons") << 14 << 50 << WeaponCount;
        QTest::newRow("last weapon") << 14 << FirstArmourCode - 1 << WeaponCount - 1;
        QTest::newRow("empty weapon slot") << 14 << 0xFF << WeaponCount;
        QTest::newRow("armour below the armour") << 11 << 3 << ArmourCount;
        QTest::newRow("armour past the armour") << 11 << 54 << ArmourCount;
        QTest::newRow("first armour") << 11 << FirstArmourCode << 0;
        QTest::newRow("auxiliary below the auxiliaries") << 8 << 40 << AuxiliaryCount;
        QTest::newRow("auxiliary none") << 8 << NoEquipmentCode << AuxiliaryCount;
        QTest::newRow("empty auxiliary slot") << 8 << 0xFF << AuxiliaryCount;
    }
    // clang-format on

    void showsCodesOutsideTheCategoryAsBlank()
    {
        QFETCH(int, fromEnd);
        QFETCH(int, code);
        QFETCH(int, shown);
        for (bool lb : {true, false}) {
            QByteArray bytes = saneGeneralRecord(lb);
            const int index = generalRecordSize(gameOf(lb)) - fromEnd - 1;
            bytes[index] = char(code);
            const General general = generalAt(blockWith(bytes, lb), gameOf(lb), 1);
            QCOMPARE(fromEnd == 14 ? general.weapon : fromEnd == 11 ? general.armour : general.auxiliary, shown);
            QCOMPARE(saved(blockWith(bytes, lb), lb, {}), bytes);
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneralRecord)
#include "test_general_record.moc"
