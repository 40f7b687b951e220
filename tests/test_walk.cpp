// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One save pair through every function, saving each: every byte that
// changes lies inside the block of the function that saved it, each function
// chosen again reads back what it saved, and each wrote the bytes its edit
// writes when it is the only one made.

#include "Functions.h"

// Saves every function in turn on one save pair and records the blocks each reports. It then
// checks both files against those blocks and against each edit saved alone on a fresh pair.
class TestWalk : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Joins the bytes of the blocks in list order, so two files can be compared on just the
    // regions one function saves.
    static QByteArray bytesOf(const QByteArray &file, const QList<Block> &blocks)
    {
        QByteArray bytes;
        for (const Block &block : blocks)
            bytes += file.mid(block.offset, block.length);
        return bytes;
    }

private slots:
    // clang-format off
    void everyFunctionOnOneSavePair_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("general");
        // Each row pairs a data save length with the general passed to chooseFunction.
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

        // Declared outside the fixture's scope, so the comparison with single edits can use each
        // function's blocks after the window is gone.
        QHash<QString, QList<Block>> savedBy;
        {
            WindowFixture f;
            f.open(pair.data);
            QList<Block> dataSaved;
            QList<Block> companionSaved;
            QHash<QString, QString> shown;
            for (const FunctionRow &row : functionRows()) {
                chooseFunction(f, row, general);
                row.makeEdit(f);
                shown[row.menuEntry] = row.editShown(f);
                savedBy[row.menuEntry] = row.savedBytes(f);
                (row.inCompanion ? companionSaved : dataSaved).append(savedBy[row.menuEntry]);
                // Each save must change its file, so a function whose edit writes bytes already
                // held fails, named by its menu entry.
                const QByteArray before = readFile(row.fileOf(pair));
                f.pressSave();
                QVERIFY2(readFile(row.fileOf(pair)) != before, row.menuEntry);
            }
            QVERIFY(f.dialogs.messages.isEmpty());

            const QByteArray dataAfter = readFile(pair.data);
            // Sizes must not change, and every differing byte must lie in a block saved by a
            // function on that file.
            QCOMPARE(dataAfter.size(), length);
            for (int offset : differingOffsets(dataBefore, dataAfter))
                QVERIFY2(inside(offset, dataSaved), qPrintable(QString::number(offset)));
            const QByteArray companionAfter = readFile(pair.companion);
            QCOMPARE(companionAfter.size(), companionBefore.size());
            for (int offset : differingOffsets(companionBefore, companionAfter))
                QVERIFY2(inside(offset, companionSaved), qPrintable(QString::number(offset)));

            // Choosing each function again must show what it saved, read back after all later
            // saves.
            for (const FunctionRow &row : functionRows()) {
                chooseFunction(f, row, general);
                QCOMPARE(row.editShown(f), shown[row.menuEntry]);
            }
            QVERIFY(f.dialogs.messages.isEmpty());
        }

        // Each function is saved alone on a fresh pair in its own subfolder, and its blocks must
        // match the walked file, so no other function's save altered them.
        for (const FunctionRow &row : functionRows()) {
            const QByteArray walked = bytesOf(readFile(row.fileOf(pair)), savedBy[row.menuEntry]);
            const SavePair alonePair(
                dir.filePath(QStringLiteral("%1/%2").arg(length).arg(QLatin1String(row.menuEntry))), dataSave(length));
            const QByteArray alone = bytesOf(saveEditAlone(row, alonePair, general).file, savedBy[row.menuEntry]);
            QVERIFY2(walked == alone, row.menuEntry);
        }
    }
};

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
