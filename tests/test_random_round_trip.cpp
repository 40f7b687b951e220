// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Many generated saves of both games, every function visited and saved in a
// random order with random entries. After each save the files differ from
// their bytes before only inside the block just saved (and its header byte),
// and no file ever changes its length. Seeds are fixed; a failure names its
// seed and step.

#include "WindowFixture.h"

#include <QRandomGenerator>

namespace {

enum Function { General, EquipStock, ItemStock, Cash, TurnCount, Loyalty };

const char *const MenuOf[] = {"editGeneralsAction", "editEquipmentAction", "editItemsAction",
                              "editCashAction",     "editTurnCountAction", "editLoyaltyAction"};

class Random {
public:
    explicit Random(quint32 seed)
        : generator(seed)
    {
    }
    int below(int n) { return int(generator.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Entries of every kind a player might type: in range, out of range,
    // fractional, negative, huge, and a few that are no number at all.
    QString entry()
    {
        static const QStringList special{
            QStringLiteral("0"),      QStringLiteral("-0"),      QStringLiteral("-0.4"),     QStringLiteral("-0.6"),
            QStringLiteral("0.5"),    QStringLiteral("12.5"),    QStringLiteral("13.5"),     QStringLiteral("255.4"),
            QStringLiteral("1e3"),    QStringLiteral("1E+3"),    QStringLiteral("1e300"),    QStringLiteral("-1e300"),
            QStringLiteral("999999"), QStringLiteral("1000000"), QStringLiteral("16777216"), QStringLiteral("65535"),
            QStringLiteral(" 42 "),   QStringLiteral("+5"),      QStringLiteral(".5"),       QStringLiteral("5."),
            QStringLiteral(""),       QStringLiteral("abc"),     QStringLiteral("1e309"),    QStringLiteral("0x10"),
        };
        switch (below(4)) {
        case 0:
            return special[below(int(special.size()))];
        case 1:
            return QString::number(below(300));
        case 2:
            return QString::number(below(40000000) - 1000);
        default:
            return QString::number(below(200000) / 100.0 - 10, 'f', 2);
        }
    }

private:
    QRandomGenerator generator;
};

} // namespace

class TestRandomRoundTrip : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int recordsMade[2] = {0, 0}; // general records made so far, per game

    // A data save of random bytes whose general records together hold every
    // byte value at every record position, save after save.
    QByteArray makeDataSave(Random &random, int length)
    {
        QByteArray bytes(length, '\0');
        for (char &byte : bytes)
            byte = char(random.below(256));
        const bool lb = length > 40000;
        const int recordSize = lb ? 37 : 32;
        const int records = lb ? 43 : 56;
        for (int n = 0; n < records; ++n) {
            const int made = recordsMade[lb]++;
            for (int p = 0; p < recordSize; ++p)
                bytes[GeneralBlockOffset + n * recordSize + p] = char((made + 7 * p) & 0xFF);
        }
        return bytes;
    }

    static QList<Block> blocksSaved(WindowFixture &f, Function function, int recordSize)
    {
        switch (function) {
        case General: {
            const int n = f.combo(QStringLiteral("generalSelector"))->currentIndex();
            QList<Block> blocks{{GeneralBlockOffset + recordSize * n, recordSize}};
            if (n == 0)
                blocks.append({1, 1});
            return blocks;
        }
        case EquipStock:
            return {{87, 600}};
        case ItemStock:
            return {{687, 17}};
        case Cash:
            return {{50, 3}};
        case Loyalty:
            return {{86, 1}};
        case TurnCount:
            break;
        }
        return {};
    }

    static Function functionOnScreen(WindowFixture &f)
    {
        if (f.visible(QStringLiteral("generalSelector")))
            return General;
        if (f.visible(QStringLiteral("allEquipmentList")))
            return EquipStock;
        if (f.visible(QStringLiteral("itemLabels[0]")))
            return ItemStock;
        const QString title = f.label(QStringLiteral("titleLabel"))->text();
        if (title == QStringLiteral("修改现金"))
            return Cash;
        return title == QStringLiteral("修改回合数") ? TurnCount : Loyalty;
    }

    static void enterRandomly(WindowFixture &f, Random &random, const QList<QLineEdit *> &fields)
    {
        for (QLineEdit *field : fields) {
            if (random.chance(50))
                field->setText(random.entry());
        }
        // The field with the focus has to pass the leave-field check, as a
        // click on "保存修改" makes sure.
        f.focus(fields[random.below(int(fields.size()))]);
    }

    static void changeRandomly(WindowFixture &f, Random &random, Function function)
    {
        switch (function) {
        case General: {
            QComboBox *generals = f.combo(QStringLiteral("generalSelector"));
            generals->setCurrentIndex(random.below(generals->count()));
            QList<QLineEdit *> fields;
            for (const char *name :
                 {"abilityFields[0]", "abilityFields[1]", "abilityFields[2]", "abilityFields[3]", "abilityFields[4]",
                  "attributeFields[0]", "attributeFields[1]", "attributeFields[2]", "attributeFields[3]",
                  "attributeFields[4]", "maxHpField", "maxMpField", "levelField"})
                fields.append(f.field(QLatin1String(name)));
            enterRandomly(f, random, fields);
            for (const char *name :
                 {"unitClassSelector", "equipmentSelectors[0]", "equipmentSelectors[1]", "equipmentSelectors[2]"}) {
                QComboBox *combo = f.combo(QLatin1String(name));
                if (random.chance(30))
                    combo->setCurrentIndex(random.below(combo->count()));
            }
            if (random.chance(30))
                f.control<QCheckBox>(QStringLiteral("enabledCheck"))->click();
            break;
        }
        case EquipStock: {
            QListWidget *list1 = f.control<QListWidget>(QStringLiteral("allEquipmentList"));
            QListWidget *list2 = f.control<QListWidget>(QStringLiteral("stockList"));
            for (int i = random.below(6); i > 0; --i) {
                if (random.chance(60)) {
                    list1->setCurrentRow(random.below(list1->count()));
                    f.control<QPushButton>(QStringLiteral("addButton"))->click();
                } else if (list2->count() > 0) {
                    list2->setCurrentRow(random.below(list2->count()));
                    f.control<QPushButton>(QStringLiteral("removeButton"))->click();
                }
            }
            break;
        }
        case ItemStock: {
            QList<QLineEdit *> fields;
            for (int k = 0; k < 17; ++k)
                fields.append(f.field(QStringLiteral("itemCountFields[%1]").arg(k)));
            enterRandomly(f, random, fields);
            break;
        }
        default:
            enterRandomly(f, random, {f.field(QStringLiteral("valueField"))});
            break;
        }
    }

private slots:
    // clang-format off
    void savesChangeOnlyTheirBlocks_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("length");
        const int lengths[] = {20001, 24999, 40001, 49999, 22222, 45000};
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::addRow("seed %u", seed) << seed << lengths[seed % 6];
    }
    // clang-format on

    void savesChangeOnlyTheirBlocks()
    {
        QFETCH(quint32, seed);
        QFETCH(int, length);
        Random random(seed);
        const QString folder = dir.filePath(QStringLiteral("seed%1/").arg(seed));
        const QString data = writeFile(folder + QStringLiteral("Sv01d.e5s"), makeDataSave(random, length));
        const QString companion = folder + QStringLiteral("Sv01s.e5s");
        if (!random.chance(15)) {
            QByteArray bytes(39 + random.below(3000), '\0');
            for (char &byte : bytes)
                byte = char(random.below(256));
            writeFile(companion, bytes);
        }
        const int recordSize = length > 40000 ? 37 : 32;

        WindowFixture f;
        f.open(data);
        QVERIFY(f.functionMenuEnabled());
        int changingSaves = 0;
        for (int step = 0; step < 40; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const int chosen = random.below(6);
            f.choose(MenuOf[chosen]);
            const Function function = functionOnScreen(f);
            changeRandomly(f, random, function);

            const QByteArray dataBefore = readFile(data);
            const QByteArray companionBefore = readFile(companion);
            const QList<Block> blocks = blocksSaved(f, function, recordSize);
            f.pressSave();
            const QByteArray dataAfter = readFile(data);
            const QByteArray companionAfter = readFile(companion);

            changingSaves += dataAfter != dataBefore || companionAfter != companionBefore;
            QVERIFY2(dataAfter.size() == length, qPrintable(where));
            QVERIFY2(companionAfter.size() == companionBefore.size(), qPrintable(where));
            for (int offset : differingOffsets(dataBefore, dataAfter)) {
                QVERIFY2(inside(offset, blocks),
                         qPrintable(where + QStringLiteral(": data save changed at %1").arg(offset)));
            }
            for (int offset : differingOffsets(companionBefore, companionAfter)) {
                QVERIFY2(function == TurnCount && (offset == 2 || offset == 37),
                         qPrintable(where + QStringLiteral(": companion changed at %1").arg(offset)));
            }
            if (function == Loyalty && dataAfter[86] != dataBefore[86])
                QVERIFY2(quint8(dataAfter[86]) >= 1 && quint8(dataAfter[86]) <= 99, qPrintable(where));
            if (function == TurnCount && companionAfter != companionBefore)
                QVERIFY2(quint8(companionAfter[37]) + 1 == quint8(companionAfter[2])
                             && quint8(companionAfter[37]) < quint8(companionAfter[38]) - 1,
                         qPrintable(where));
        }
        // Random entries change most blocks: saves that wrote nothing would
        // make every check above pass.
        QVERIFY2(changingSaves >= 10, qPrintable(QStringLiteral("%1 of 40 saves changed a file").arg(changingSaves)));
    }

    // Every general of every save is shown and saved once: all byte values
    // at all record positions pass through the general editor.
    // clang-format off
    void everyGeneralRecordSurvivesASave_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("saves");
        QTest::newRow("LB") << 45000 << 6;
        QTest::newRow("CC") << 22000 << 5;
    }
    // clang-format on

    void everyGeneralRecordSurvivesASave()
    {
        QFETCH(int, length);
        QFETCH(int, saves);
        Random random(1000 + length);
        const int recordSize = length > 40000 ? 37 : 32;
        WindowFixture f;
        for (int s = 0; s < saves; ++s) {
            const QString data = writeFile(dir.filePath(QStringLiteral("all%1/%2/Sv01d.e5s").arg(length).arg(s)),
                                           makeDataSave(random, length));
            f.open(data);
            QComboBox *generals = f.combo(QStringLiteral("generalSelector"));
            for (int n = 0; n < generals->count(); ++n) {
                generals->setCurrentIndex(n);
                const QByteArray before = readFile(data);
                f.pressSave();
                const QByteArray after = readFile(data);
                const int start = GeneralBlockOffset + recordSize * n;
                for (int offset : differingOffsets(before, after))
                    QVERIFY2((offset >= start && offset < start + recordSize) || (n == 0 && offset == 1),
                             qPrintable(QStringLiteral("save %1, general %2, offset %3").arg(s).arg(n).arg(offset)));
                // What was saved reads back the same way.
                const QString shownLevel = f.field(QStringLiteral("levelField"))->text();
                generals->setCurrentIndex(n == 0 ? 1 : 0);
                generals->setCurrentIndex(n);
                QCOMPARE(f.field(QStringLiteral("levelField"))->text(), shownLevel);
            }
        }
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestRandomRoundTrip)
#include "test_random_round_trip.moc"
