// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A save's version by its length, and the companion path.

#include "SaveFiles.h"
#include "save/GeneralRecord.h"
#include "save/SaveVersion.h"

#include <QTest>

// Registering FileFault as a metatype lets it serve as a QTest column type and be read back with
// QFETCH in lengthOfTheOpenedGame.
Q_DECLARE_METATYPE(FileFault)

class TestSaveFiles : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void versionByLength_data()
    {
        // The rows bracket each game's range from both sides: 20001 to 24999 classify as CC and
        // 40001 to 49999 as LB, while the limits 20000, 25000, 40000 and 50000, the gap between
        // the ranges and an empty file give no version.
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
        // Mapping the optional to "LB", "CC" or an empty string lets a length with no version
        // match the rows' empty column.
        QCOMPARE(found ? QString(found->game == Game::LB ? "LB" : "CC") : QString(), version);
        // What follows from the game.
        if (version == QLatin1String("LB")) {
            // Dereferencing found is valid here because a non-empty version means the QCOMPARE
            // above matched a found game; a failed QCOMPARE returns before this point.
            QCOMPARE(generalCount(found->game), 43);
            QCOMPARE(generalRecordSize(found->game), 37);
            QCOMPARE(abilityMax(found->game), 9999);
            QCOMPARE(attributeMax(found->game), 100);
        } else if (version == QLatin1String("CC")) {
            QCOMPARE(generalCount(found->game), 56);
            QCOMPARE(generalRecordSize(found->game), 32);
            QCOMPARE(abilityMax(found->game), 255);
            QCOMPARE(attributeMax(found->game), 200);
        }
    }

    // clang-format off
    void lengthOfTheOpenedGame_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("length"); // -1: no file; -2: a folder
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("LB, 45000") << "LB" << 45000 << FileFault::None;
        QTest::newRow("LB, 40001") << "LB" << 40001 << FileFault::None;
        // A length in the other game's range gives the same fault as a length in no game's range:
        // only the opened game's range passes.
        QTest::newRow("LB, 22000: the other game's") << "LB" << 22000 << FileFault::NotTheOpenedGame;
        QTest::newRow("LB, 30000: no game's") << "LB" << 30000 << FileFault::NotTheOpenedGame;
        QTest::newRow("LB, 50000") << "LB" << 50000 << FileFault::NotTheOpenedGame;
        QTest::newRow("LB, empty") << "LB" << 0 << FileFault::NotTheOpenedGame;
        QTest::newRow("CC, 24999") << "CC" << 24999 << FileFault::None;
        QTest::newRow("CC, 45000: the other game's") << "CC" << 45000 << FileFault::NotTheOpenedGame;
        QTest::newRow("CC, 20000") << "CC" << 20000 << FileFault::NotTheOpenedGame;
        QTest::newRow("no file") << "LB" << -1 << FileFault::Missing;
        QTest::newRow("a folder") << "LB" << -2 << FileFault::NotAFile;
    }
    // clang-format on

    void lengthOfTheOpenedGame()
    {
        QFETCH(QString, game);
        QFETCH(int, length);
        QFETCH(FileFault, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Sv01d.e5s"));
        // A non-negative length writes a file of that many 'x' bytes, so its contents don't
        // matter. -1 creates nothing, so the path is missing. -2 makes a folder at the path.
        if (length >= 0)
            writeFile(path, QByteArray(length, 'x'));
        else if (length == -2)
            QVERIFY(QDir().mkdir(path));
        // Only the fault of the check's result is compared.
        QCOMPARE(checkSaveLength(path, game == QLatin1String("LB") ? Game::LB : Game::CC).fault, fault);
    }

    // clang-format off
    void companionPath_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("companion");
        QTest::newRow("Sv03d") << "/saves/Sv03d.e5s" << "/saves/Sv03s.e5s";
        QTest::newRow("abc.dat") << "/saves/abc.dat" << "/saves/abs.e5s";
        // A folder name with non-ASCII characters and a space must pass through to the companion
        // path unchanged.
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

    // The files in a folder, and the companion the game finds for
    // SV05D.E5S: the exact name first; else the one file whose name differs
    // only in case (Windows' file names are not case-sensitive, Linux's
    // are); with none or two such files, the exact name.
    // clang-format off
    void companionAsTheGameFindsIt_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("companion");
        QTest::newRow("exact name") << QStringList{"SV05D.E5S", "SV05s.e5s", "SV05S.E5S"} << "SV05s.e5s";
        QTest::newRow("in capitals") << QStringList{"SV05D.E5S", "SV05S.E5S"} << "SV05S.E5S";
        QTest::newRow("mixed case") << QStringList{"SV05D.E5S", "sv05S.e5S"} << "sv05S.e5S";
        // With two files that differ from the exact name only in case, neither is chosen, and the
        // expected path is the exact name even though no such file exists.
        QTest::newRow("two in other cases") << QStringList{"SV05D.E5S", "SV05S.E5S", "sv05s.e5s"} << "SV05s.e5s";
        QTest::newRow("none") << QStringList{"SV05D.E5S", "SV06S.E5S"} << "SV05s.e5s";
        // A folder whose name matches in capitals must not be taken for the companion file.
        QTest::newRow("a folder in capitals") << QStringList{"SV05D.E5S", "SV05S.E5S/"} << "SV05s.e5s";
    }
    // clang-format on

    void companionAsTheGameFindsIt()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, companion);
        QTemporaryDir dir;
        // This probe tells whether the temporary folder's file names are case-sensitive: if "CASE"
        // is found after writing "case", the case-matching logic can't be exercised here.
        writeFile(dir.filePath(QStringLiteral("case")), "");
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CASE"))))
            QSKIP("file names here are not case-sensitive: the system finds every case itself");
        // The probe is removed so that it is not among the folder's files when the companion is
        // looked up.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("case"))));
        for (const QString &name : files) {
            // A trailing slash marks an entry to be created as a folder, with the slash chopped
            // off, rather than as a file.
            if (name.endsWith(u'/'))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else
                writeFile(dir.filePath(name), "save");
        }
        // The expected companion is resolved inside the same temporary folder, so the comparison
        // covers the folder part of the path as well as the chosen name.
        QCOMPARE(companionPathFor(dir.filePath(QStringLiteral("SV05D.E5S"))), dir.filePath(companion));
    }
};

// QTEST_GUILESS_MAIN runs the test class without creating a GUI application.
QTEST_GUILESS_MAIN(TestSaveFiles)
#include "test_save_files.moc"
