// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One save pair through every function, saving each: every byte that
// changes lies inside the block of the function that saved it, and each
// function chosen again reads back what it saved.

#include "Functions.h"

class TestWalk : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Chooses the function; on the generals' screen, the general walked with.
    static void choose(WindowFixture &f, const FunctionRow &row, int general)
    {
        f.choose(row.menuEntry);
        if (row.perGeneral)
            f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
    }

private slots:
    // clang-format off
    void everyFunctionOnOneSavePair_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("general");
        QTest::newRow("LB, general 0") << 45000 << 0;
        QTest::newRow("CC, general 17") << 22000 << 17;
    }
    // clang-format on

    void everyFunctionOnOneSavePair()
    {
        QFETCH(int, length);
        QFETCH(int, general);
        const SavePair pair(dir.filePath(QString::number(length)), dataSave(length));
        const QByteArray dataBefore = readFile(pair.data);
        const QByteArray companionBefore = readFile(pair.companion);

        WindowFixture f;
        f.open(pair.data);
        QList<Block> dataSaved;
        QList<Block> companionSaved;
        QHash<QString, QString> shown;
        for (const FunctionRow &row : functionRows()) {
            choose(f, row, general);
            row.makeEdit(f);
            shown[row.menuEntry] = row.editShown(f);
            (row.inCompanion ? companionSaved : dataSaved).append(row.savedBytes(f));
            const QByteArray before = readFile(row.fileOf(pair));
            f.pressSave();
            QVERIFY2(readFile(row.fileOf(pair)) != before, row.menuEntry);
        }
        QVERIFY(f.dialogs.messages.isEmpty());

        const QByteArray dataAfter = readFile(pair.data);
        QCOMPARE(dataAfter.size(), length);
        for (int offset : differingOffsets(dataBefore, dataAfter))
            QVERIFY2(inside(offset, dataSaved), qPrintable(QString::number(offset)));
        const QByteArray companionAfter = readFile(pair.companion);
        QCOMPARE(companionAfter.size(), companionBefore.size());
        for (int offset : differingOffsets(companionBefore, companionAfter))
            QVERIFY2(inside(offset, companionSaved), qPrintable(QString::number(offset)));

        for (const FunctionRow &row : functionRows()) {
            choose(f, row, general);
            QCOMPARE(row.editShown(f), shown[row.menuEntry]);
        }
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
