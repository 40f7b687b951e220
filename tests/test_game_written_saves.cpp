// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves as the game writes them (empty slots FF FF FF, pieces with their
// levels and experience, a stock with empty slots between pieces, loyalty 0
// and 100), in both games, through every function: "保存修改" with nothing
// changed leaves both files byte for byte, and one changed entry writes its
// own bytes and no other.

#include "Functions.h"

namespace {

constexpr int LbLength = 45000;
constexpr int CcLength = 21724;

// One entry the player changes: a number field typed into, a selector's
// entry chosen, the check box clicked, or a stock row removed
// ("stockList", the row) or added ("allEquipmentList", the piece's code).
struct Entry {
    QString control;
    QString value;
};

// Bytes a save puts in one of the pair's files.
struct Written {
    bool inCompanion;
    int offset;
    QList<int> bytes;
};

struct GeneralPlace {
    bool lb;
    int number;
    int size() const { return lb ? 37 : 32; }
    // The file offset of record position p (from 1); negative positions
    // count back from the record's end (-16 is R - 16).
    int at(int position) const
    {
        return GeneralBlockOffset + size() * number + (position > 0 ? position : size() + position) - 1;
    }
};

void change(WindowFixture &f, const Entry &entry)
{
    QWidget *control = f.control(entry.control);
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        f.enter(field, entry.value);
    } else if (auto *selector = qobject_cast<QComboBox *>(control)) {
        selector->setCurrentIndex(entry.value.toInt());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        f.click(box);
    } else {
        f.clickRow(qobject_cast<QListWidget *>(control), entry.value.toInt());
        f.click(f.control(entry.control == QLatin1String("stockList") ? QStringLiteral("removeButton")
                                                                      : QStringLiteral("addButton")));
    }
}

// The game-written stock block with these pieces packed from slot 0.
QList<int> packedStock(const QList<QList<int>> &pieces)
{
    QList<int> block(EquipStockLength, 0xFF);
    for (qsizetype slot = 0; slot < pieces.size(); ++slot) {
        for (int b = 0; b < 3; ++b)
            block[3 * slot + b] = pieces[slot][b];
    }
    return block;
}

QByteArray afterWriting(QByteArray file, bool companion, const QList<Written> &written)
{
    for (const Written &w : written) {
        if (w.inCompanion != companion)
            continue;
        for (qsizetype i = 0; i < w.bytes.size(); ++i)
            file[w.offset + i] = char(w.bytes[i]);
    }
    return file;
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(QList<Written>)

class TestGameWrittenSaves : public QObject {
    Q_OBJECT

    FreshFolders folders;

    SavePair gameWrittenPair(bool lb, int loyalty = 0)
    {
        return folders.newPair(gameWrittenDataSave(lb ? LbLength : CcLength, loyalty), gameWrittenCompanion());
    }

private slots:
    // clang-format off
    void nothingChangedWritesNothing_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<int>("loyalty");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("general");
        for (const bool lb : {true, false}) {
            const char *game = lb ? "LB" : "CC";
            for (const FunctionRow &row : functionRows()) {
                if (!row.perGeneral) {
                    QTest::addRow("%s %s", game, row.menuEntry) << lb << 0 << QString(row.menuEntry) << 0;
                    continue;
                }
                // One general of each kind the fixture holds, and the last.
                for (const int general : {0, 1, 2, 3, lb ? 42 : 55})
                    QTest::addRow("%s %s, general %d", game, row.menuEntry, general)
                        << lb << 0 << QString(row.menuEntry) << general;
            }
            QTest::addRow("%s loyalty 100", game) << lb << 100 << QStringLiteral("editLoyaltyAction") << 0;
        }
    }
    // clang-format on

    // Pressed twice, and once more after the function is chosen again.
    void nothingChangedWritesNothing()
    {
        QFETCH(bool, lb);
        QFETCH(int, loyalty);
        QFETCH(QString, menu);
        QFETCH(int, general);
        const SavePair pair = gameWrittenPair(lb, loyalty);
        const QByteArray data = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);
        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, functionRow(menu), general);
        f.pressSave();
        f.pressSave();
        chooseFunction(f, functionRow(menu), general);
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), data);
        QCOMPARE(readFile(pair.companion), companion);
    }

    // clang-format off
    void oneChangedEntryWritesItsBytes_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("general");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QList<Written>>("written");
        for (const bool lb : {true, false}) {
            const char *game = lb ? "LB" : "CC";
            const QString generals = QStringLiteral("editGeneralsAction");
            // General 1 holds pieces with levels; general 3 values past the
            // limits, an odd flag and codes outside their categories.
            const GeneralPlace one{lb, 1};
            const GeneralPlace three{lb, 3};
            const GeneralPlace zero{lb, 0};
            const auto add = [&](const char *name, const QString &menu, int general, const Entry &entry,
                                 const QList<Written> &written) {
                QTest::addRow("%s %s", game, name) << lb << menu << general << entry << written;
            };
            add("attack", generals, 1, {QStringLiteral("abilityFields[0]"), QStringLiteral("7")},
                {{false, one.at(2), lb ? QList<int>{7, 0} : QList<int>{7}}});
            add("attack past the limit", generals, 3, {QStringLiteral("abilityFields[0]"), QStringLiteral("20000")},
                {{false, three.at(2), lb ? QList<int>{0x0F, 0x27} : QList<int>{255}}});
            add("武力", generals, 3, {QStringLiteral("attributeFields[0]"), QStringLiteral("50")},
                {{false, three.at(lb ? 12 : 7), {lb ? 50 : 25}}});
            add("HP", generals, 3, {QStringLiteral("maxHpField"), QStringLiteral("300")},
                {{false, three.at(-20), {0x2C, 0x01}}});
            add("MP", generals, 1, {QStringLiteral("maxMpField"), QStringLiteral("9")}, {{false, one.at(-18), {9}}});
            add("level", generals, 3, {QStringLiteral("levelField"), QStringLiteral("50")},
                {{false, three.at(-16), {50}}});
            add("general 0's level and its header copy", generals, 0,
                {QStringLiteral("levelField"), QStringLiteral("50")},
                {{false, zero.at(-16), {50}}, {false, LevelCopyOffset, {50}}});
            add("unit class", generals, 3, {QStringLiteral("unitClassSelector"), QStringLiteral("8")},
                {{false, three.at(-17), {8}}});
            add("a new weapon over one at level 2", generals, 1,
                {QStringLiteral("equipmentSelectors[0]"), QStringLiteral("4")}, {{false, one.at(-14), {4, 6, 99}}});
            add("armour taken off", generals, 1, {QStringLiteral("equipmentSelectors[1]"), QStringLiteral("15")},
                {{false, one.at(-11), {0xFF, 0xFF, 0xFF}}});
            add("auxiliary taken off", generals, 1, {QStringLiteral("equipmentSelectors[2]"), QStringLiteral("34")},
                {{false, one.at(-8), {0xFF, 0xFF, 0xFF}}});
            add("a new auxiliary over a blank entry", generals, 3,
                {QStringLiteral("equipmentSelectors[2]"), QStringLiteral("2")}, {{false, three.at(-8), {55, 255, 255}}});
            add("enabled box of a grayed general", generals, 3, {QStringLiteral("enabledCheck"), QString()},
                {{false, three.at(1), {0}}});
            add("enabled box", generals, 1, {QStringLiteral("enabledCheck"), QString()},
                {{false, one.at(1), {0xFF}}});
            const QString stock = QStringLiteral("editEquipmentAction");
            add("stock, the level-2 weapon removed", stock, 0, {QStringLiteral("stockList"), QStringLiteral("1")},
                {{false, EquipStockOffset,
                  packedStock({{76, 0xFF, 0xFF}, {68, 1, 0}, {42, 1, 45}, {5, 3, 0xFF}})}});
            add("stock, a piece added", stock, 0, {QStringLiteral("allEquipmentList"), QStringLiteral("4")},
                {{false, EquipStockOffset,
                  packedStock({{76, 0xFF, 0xFF}, {20, 2, 27}, {68, 1, 0}, {42, 1, 45}, {5, 3, 0xFF}, {4, 6, 99}})}});
            add("item count", QStringLiteral("editItemsAction"), 0,
                {QStringLiteral("itemCountFields[2]"), QStringLiteral("7")}, {{false, ItemStockOffset + 2, {7}}});
            add("cash", QStringLiteral("editCashAction"), 0, {QStringLiteral("valueField"), QStringLiteral("7")},
                {{false, CashOffset, {7, 0, 0}}});
            add("turn and its header copy", QStringLiteral("editTurnCountAction"), 0,
                {QStringLiteral("valueField"), QStringLiteral("7")},
                {{true, TurnOffset, {6}}, {true, TurnCopyOffset, {7}}});
            add("loyalty 100", QStringLiteral("editLoyaltyAction"), 0,
                {QStringLiteral("valueField"), QStringLiteral("100")}, {{false, LoyaltyOffset, {100}}});
            add("loyalty past 100", QStringLiteral("editLoyaltyAction"), 0,
                {QStringLiteral("valueField"), QStringLiteral("101")}, {{false, LoyaltyOffset, {100}}});
        }
    }
    // clang-format on

    // Both files afterwards are as before but for the bytes of the one
    // entry; a second press writes nothing more.
    void oneChangedEntryWritesItsBytes()
    {
        QFETCH(bool, lb);
        QFETCH(QString, menu);
        QFETCH(int, general);
        QFETCH(Entry, entry);
        QFETCH(QList<Written>, written);
        const SavePair pair = gameWrittenPair(lb);
        const QByteArray data = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);
        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, functionRow(menu), general);
        change(f, entry);
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), afterWriting(data, false, written));
        QCOMPARE(readFile(pair.companion), afterWriting(companion, true, written));
        f.pressSave();
        QCOMPARE(readFile(pair.data), afterWriting(data, false, written));
    }

    // The header's copy of general 0's level goes with the level alone: in
    // a save whose copy differs from the level (the game keeps them alike,
    // so only this shows a stray write), another entry of general 0 leaves
    // it, and the level takes it along.
    void levelCopyGoesWithTheLevelAlone()
    {
        for (const bool lb : {true, false}) {
            QByteArray bytes = gameWrittenDataSave(lb ? LbLength : CcLength);
            bytes[LevelCopyOffset] = char(99);
            const SavePair pair = folders.newPair(bytes, gameWrittenCompanion());
            const GeneralPlace zero{lb, 0};
            WindowFixture f;
            f.open(pair.data);
            f.enter(f.field(QStringLiteral("maxMpField")), QStringLiteral("9"));
            f.pressSave();
            QByteArray expected = bytes;
            expected[zero.at(-18)] = char(9);
            QCOMPARE(readFile(pair.data), expected);
            f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("50"));
            f.pressSave();
            expected[zero.at(-16)] = char(50);
            expected[LevelCopyOffset] = char(50);
            QCOMPARE(readFile(pair.data), expected);
            QCOMPARE(f.dialogs.texts(), QStringList());
        }
    }
};

QTEST_MAIN(TestGameWrittenSaves)
#include "test_game_written_saves.moc"
