// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Block access to save files, version by length and the companion path.

#include "SaveFiles.h"
#include "save/BlockFile.h"
#include "save/SaveVersion.h"

#include <QTest>

class TestSaveFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void readTakesTheBlocksBytes()
    {
        const QByteArray original = patternBytes(1000);
        const QString path = writeFile(dir.filePath(QStringLiteral("read.e5s")), original);
        QByteArray block;
        QCOMPARE(readBlock(path, 87, 600, &block).fault, FileFault::None);
        QCOMPARE(block, original.mid(87, 600));
        QCOMPARE(readFile(path), original);
    }

    void writeChangesExactlyTheBlockAndTheHeaderByte()
    {
        const QByteArray original = patternBytes(8000);
        const QString path = writeFile(dir.filePath(QStringLiteral("write.e5s")), original);
        const QByteArray block(37, char(0xAB));
        const BlockWrite write{5380, block, original.mid(5380, 37), {}, ByteAt{1, 0x42}};
        QCOMPARE(writeBlock(path, write).fault, FileFault::None);
        QByteArray expected = original;
        expected.replace(5380, 37, block);
        expected[1] = char(0x42);
        QCOMPARE(readFile(path), expected);
    }

    void blockEndingAtTheLastByteIsWritten()
    {
        const QString path = writeFile(dir.filePath(QStringLiteral("end.e5s")), patternBytes(40));
        QCOMPARE(writeBlock(path, {38, "zz", patternBytes(40).mid(38), {}, {}}).fault, FileFault::None);
        QCOMPARE(readFile(path).size(), 40);
        QCOMPARE(readFile(path).right(2), QByteArray("zz"));
    }

    // clang-format off
    void failuresLeaveTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::newRow("missing") << "missing" << int(FileFault::Missing);
        QTest::newRow("folder") << "folder" << int(FileFault::NotAFile);
        QTest::newRow("read-only") << "read-only" << int(FileFault::ReadOnly);
        QTest::newRow("block past the end") << "short" << int(FileFault::TooShort);
        QTest::newRow("header byte past the end") << "header" << int(FileFault::TooShort);
        QTest::newRow("block changed since read") << "changed" << int(FileFault::ChangedSinceRead);
    }
    // clang-format on

    void failuresLeaveTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        const QByteArray original = patternBytes(100);
        QString path = dir.filePath(QStringLiteral("fault-") + kind);
        qint64 offset = 10;
        std::optional<ByteAt> header;
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind != QLatin1String("missing"))
            writeFile(path, original);
        if (kind == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (kind == QLatin1String("short"))
            offset = 99;
        if (kind == QLatin1String("header"))
            header = ByteAt{100, 1};

        QByteArray block = "untouched";
        const bool readable = kind == QLatin1String("header") || kind == QLatin1String("changed");
        QCOMPARE(int(readBlock(path, offset, 2, &block).fault), readable ? int(FileFault::None) : fault);
        if (!readable)
            QCOMPARE(block, QByteArray("untouched"));
        // What the editor last read there: the file's bytes, unless another
        // program has changed them since.
        const QByteArray lastRead = kind == QLatin1String("changed") ? QByteArray("cc") : original.mid(offset, 2);
        const BlockWrite write{offset, "ww", lastRead.leftJustified(2, '\0', true), {}, header};
        QCOMPARE(int(writeBlock(path, write).fault), fault);

        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readFile(path), original);
    }

    void fileIsClosedAfterEachAccess()
    {
        const QString path = writeFile(dir.filePath(QStringLiteral("closed.e5s")), patternBytes(100));
        QByteArray block;
        QCOMPARE(readBlock(path, 0, 10, &block).fault, FileFault::None);
        QCOMPARE(writeBlock(path, {0, block, block, {}, {}}).fault, FileFault::None);
        // Another program may now replace the file; nothing of ours holds it.
        QVERIFY(QFile::remove(path));
        QVERIFY(!QFileInfo::exists(path));
    }

    // After writes that stopped part-way, each byte of the block may hold
    // the old byte or one a write put there; anything else is another
    // program's.
    // clang-format off
    void blockMayHoldAByteWiseMixOfUnsettledWrites_data()
    {
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as last read") << QByteArray("aaaa") << true;
        QTest::newRow("the failed write, whole") << QByteArray("bbbb") << true;
        QTest::newRow("the failed write, begun") << QByteArray("bbaa") << true;
        QTest::newRow("two failed writes mixed") << QByteArray("bcaa") << true;
        QTest::newRow("a byte of neither") << QByteArray("bbaz") << false;
    }
    // clang-format on

    void blockMayHoldAByteWiseMixOfUnsettledWrites()
    {
        QFETCH(QByteArray, found);
        QFETCH(bool, accepted);
        const QString path = writeFile(dir.filePath(QStringLiteral("mix.e5s")), "xx" + found + "yy");
        const BlockWrite write{2, "dddd", "aaaa", {"bbbb", "cccc"}, ByteAt{0, 'h'}};
        QCOMPARE(writeBlock(path, write).fault, accepted ? FileFault::None : FileFault::ChangedSinceRead);
        QCOMPARE(readFile(path), accepted ? QByteArray("hxddddyy") : "xx" + found + "yy");
    }

    // clang-format off
    void versionByLength_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("version");
        QTest::newRow("20000") << qint64(20000) << "";
        QTest::newRow("20001") << qint64(20001) << "CC";
        QTest::newRow("24999") << qint64(24999) << "CC";
        QTest::newRow("25000") << qint64(25000) << "";
        QTest::newRow("40000") << qint64(40000) << "";
        QTest::newRow("40001") << qint64(40001) << "LB";
        QTest::newRow("45000") << qint64(45000) << "LB";
        QTest::newRow("49999") << qint64(49999) << "LB";
        QTest::newRow("50000") << qint64(50000) << "";
        QTest::newRow("0") << qint64(0) << "";
    }
    // clang-format on

    void versionByLength()
    {
        QFETCH(qint64, length);
        QFETCH(QString, version);
        const std::optional<SaveVersion> found = classifySaveLength(length);
        QCOMPARE(found ? QString(found->game == Game::LB ? "LB" : "CC") : QString(), version);
        if (version == QLatin1String("LB")) {
            QCOMPARE(found->lastGeneralIndex, 42);
            QCOMPARE(found->generalRecordSize, 37);
            QCOMPARE(found->abilityMax, 9999);
            QCOMPARE(found->attributeMax, 100);
        } else if (version == QLatin1String("CC")) {
            QCOMPARE(found->lastGeneralIndex, 55);
            QCOMPARE(found->generalRecordSize, 32);
            QCOMPARE(found->abilityMax, 255);
            QCOMPARE(found->attributeMax, 200);
        }
    }

    // clang-format off
    void companionPath_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("companion");
        QTest::newRow("Sv03d") << "/saves/Sv03d.e5s" << "/saves/Sv03s.e5s";
        QTest::newRow("abc.dat") << "/saves/abc.dat" << "/saves/abs.e5s";
        QTest::newRow("chinese folder") << "/存档 目录/Sv01d.e5s" << "/存档 目录/Sv01s.e5s";
        QTest::newRow("short name") << "ab" << "s.e5s";
    }
    // clang-format on

    void companionPath()
    {
        QFETCH(QString, save);
        QFETCH(QString, companion);
        QCOMPARE(companionPathFor(save), companion);
    }
};

QTEST_GUILESS_MAIN(TestSaveFiles)
#include "test_save_files.moc"
