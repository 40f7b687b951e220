// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Many generated saves of both games, every function visited and saved in a
// random order with random entries. After each save the files differ from
// their bytes before only inside the block just saved (and its header byte),
// and no file ever changes its length. Seeds are fixed; a failure names its
// seed and step.

#include "Functions.h"

class TestRandomRoundTrip : public QObject {
    Q_OBJECT

    FreshFolders dir;
    int recordsMade[2] = {0, 0}; // general records made so far, per game

    // A data save of random bytes whose general records together hold every
    // byte value at every record position, save after save.
    QByteArray makeDataSave(Random &random, int length)
    {
        QByteArray bytes(length, '\0');
        for (char &byte : bytes)
            byte = char(random.below(256));
        const bool lb = length > 40000;
        const int recordSize = generalRecordSize(length);
        const int records = lb ? 43 : 56;
        for (int n = 0; n < records; ++n) {
            const int made = recordsMade[lb]++;
            for (int p = 0; p < recordSize; ++p)
                bytes[GeneralBlockOffset + n * recordSize + p] = char((made + 7 * p) & 0xFF);
        }
        return bytes;
    }

    // The function whose screen is up, told by its title: choosing one
    // whose file cannot be read leaves the one before on screen.
    static const FunctionRow &functionOnScreen(WindowFixture &f)
    {
        const QString title = f.label(QStringLiteral("titleLabel"))->text();
        for (const FunctionRow &row : functionRows()) {
            if (title == QString::fromUtf8(row.title))
                return row;
        }
        qFatal("no function has the title %s", qPrintable(title));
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
        const QByteArray dataBytes = makeDataSave(random, length);
        std::optional<QByteArray> companionBytes;
        if (!random.chance(15)) {
            companionBytes = QByteArray(39 + random.below(3000), '\0');
            for (char &byte : *companionBytes)
                byte = char(random.below(256));
        }
        const SavePair pair(dir.filePath(QStringLiteral("seed%1").arg(seed)), dataBytes, companionBytes);
        const FunctionRow &turnCount = functionRow(QStringLiteral("editTurnCountAction"));
        const FunctionRow &loyalty = functionRow(QStringLiteral("editLoyaltyAction"));

        WindowFixture f;
        f.open(pair.data);
        QVERIFY(f.functionMenuEnabled());
        int changingSaves = 0;
        for (int step = 0; step < 40; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            f.choose(functionRows()[random.below(int(functionRows().size()))].menuEntry);
            const FunctionRow &function = functionOnScreen(f);
            function.changeRandomly(f, random);

            const QByteArray dataBefore = readFile(pair.data);
            const QByteArray companionBefore = readFile(pair.companion);
            const QList<Block> saved = function.savedBytes(f);
            const QList<Block> dataSaved = function.inCompanion ? QList<Block>() : saved;
            const QList<Block> companionSaved = function.inCompanion ? saved : QList<Block>();
            f.pressSave();
            const QByteArray dataAfter = readFile(pair.data);
            const QByteArray companionAfter = readFile(pair.companion);

            changingSaves += dataAfter != dataBefore || companionAfter != companionBefore;
            QVERIFY2(dataAfter.size() == length, qPrintable(where));
            QVERIFY2(companionAfter.size() == companionBefore.size(), qPrintable(where));
            for (int offset : differingOffsets(dataBefore, dataAfter)) {
                QVERIFY2(inside(offset, dataSaved),
                         qPrintable(where + QStringLiteral(": data save changed at %1").arg(offset)));
            }
            for (int offset : differingOffsets(companionBefore, companionAfter)) {
                QVERIFY2(inside(offset, companionSaved),
                         qPrintable(where + QStringLiteral(": companion changed at %1").arg(offset)));
            }
            if (&function == &loyalty && dataAfter[LoyaltyOffset] != dataBefore[LoyaltyOffset])
                QVERIFY2(quint8(dataAfter[LoyaltyOffset]) <= 100, qPrintable(where));
            // The turn and its header copy move together, below the limit,
            // which stays.
            if (&function == &turnCount && companionAfter != companionBefore)
                QVERIFY2(quint8(companionAfter[TurnOffset]) + 1 == quint8(companionAfter[TurnCopyOffset])
                             && quint8(companionAfter[TurnOffset]) < quint8(companionAfter[TurnOffset + 1]) - 1
                             && companionAfter[TurnOffset + 1] == companionBefore[TurnOffset + 1],
                         qPrintable(where));
        }
        // Random entries change most blocks: saves that wrote nothing would
        // make every check above pass.
        QVERIFY2(changingSaves >= 10, qPrintable(QStringLiteral("%1 of 40 saves changed a file").arg(changingSaves)));
    }

    // Every general of every save is shown and its level saved once: all
    // byte values at all record positions pass through the general editor,
    // and only the level's byte (and its header copy) changes.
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
        WindowFixture f;
        for (int s = 0; s < saves; ++s) {
            const QString data = writeFile(dir.filePath(QStringLiteral("all%1/%2/Sv01d.e5s").arg(length).arg(s)),
                                           makeDataSave(random, length));
            f.open(data);
            QComboBox *selector = f.combo(QStringLiteral("generalSelector"));
            for (int n = 0; n < selector->count(); ++n) {
                selector->setCurrentIndex(n);
                const QByteArray before = readFile(data);
                const int level = GeneralBlockOffset + n * generalRecordSize(length) + generalRecordSize(length) - 17;
                const QList<Block> saved{{level, 1}, {n == 0 ? LevelCopyOffset : level, 1}};
                f.enter(f.field(QStringLiteral("levelField")), QString::number(n % 100));
                f.pressSave();
                const QByteArray after = readFile(data);
                for (int offset : differingOffsets(before, after))
                    QVERIFY2(inside(offset, saved),
                             qPrintable(QStringLiteral("save %1, general %2, offset %3").arg(s).arg(n).arg(offset)));
                QCOMPARE(quint8(after[level]), quint8(n % 100));
                // What was saved reads back the same way.
                const QString shownLevel = f.field(QStringLiteral("levelField"))->text();
                selector->setCurrentIndex(n == 0 ? 1 : 0);
                selector->setCurrentIndex(n);
                QCOMPARE(f.field(QStringLiteral("levelField"))->text(), shownLevel);
            }
        }
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestRandomRoundTrip)
#include "test_random_round_trip.moc"
