// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Windows keeps the games' copies of their saves, and which copy the
// editor offers first: on any platform, with the folders given.

#include "SaveFiles.h"
#include "save/VirtualStore.h"

#include <QTest>

namespace {

const VirtualizedFolders Windows{
    {QStringLiteral("C:/Program Files"), QStringLiteral("C:/Program Files (x86)"), QStringLiteral("C:/Windows")},
    QStringLiteral("C:/Users/player/AppData/Local/VirtualStore")};

// A file's time of last change, in minutes after a fixed moment.
void setChanged(const QString &path, int minutes)
{
    setLastChange(path, QDateTime(QDate(2026, 12, 1), QTime(20, 0)).addSecs(minutes * 60));
}

} // namespace

class TestVirtualStore : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    // clang-format off
    void copyPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("copy"); // empty: Windows keeps no copy of it
        QTest::newRow("Program Files (x86)") << "C:/Program Files (x86)/Game/Sv01d.e5s"
                                             << "C:/Users/player/AppData/Local/VirtualStore/Program Files (x86)/Game/Sv01d.e5s";
        QTest::newRow("Program Files") << "C:/Program Files/Game/Sv01s.e5s"
                                       << "C:/Users/player/AppData/Local/VirtualStore/Program Files/Game/Sv01s.e5s";
        QTest::newRow("the Windows folder") << "C:/Windows/Game/Sv01d.e5s"
                                            << "C:/Users/player/AppData/Local/VirtualStore/Windows/Game/Sv01d.e5s";
        QTest::newRow("backslashes and another case") << "c:\\PROGRAM FILES (X86)\\三国\\Sv01d.e5s"
                                                      << "C:/Users/player/AppData/Local/VirtualStore/PROGRAM FILES (X86)/三国/Sv01d.e5s";
        QTest::newRow("dots in the path") << "C:/Program Files (x86)/Game/../Game/./Sv01d.e5s"
                                          << "C:/Users/player/AppData/Local/VirtualStore/Program Files (x86)/Game/Sv01d.e5s";
        QTest::newRow("another folder") << "D:/Games/Game/Sv01d.e5s" << "";
        QTest::newRow("a folder named alike") << "C:/Program Files Games/Sv01d.e5s" << "";
        QTest::newRow("the user's own folder") << "C:/Users/player/Documents/Sv01d.e5s" << "";
        QTest::newRow("the copy itself") << "C:/Users/player/AppData/Local/VirtualStore/Program Files (x86)/Game/Sv01d.e5s" << "";
    }
    // clang-format on

    void copyPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, copy);
        const std::optional<QString> found = virtualStorePathOf(path, Windows);
        QCOMPARE(found.value_or(QString()), copy);
        QCOMPARE(liesInFolder(path, Windows.protectedFolders), !copy.isEmpty());
    }

    // A copy chosen in the VirtualStore stands for the file the game names.
    // clang-format off
    void originalPath_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("original"); // empty: it is no copy of a protected folder's file
        QTest::newRow("Program Files (x86)") << "C:/Users/player/AppData/Local/VirtualStore/Program Files (x86)/Game/Sv01d.e5s"
                                             << "C:/Program Files (x86)/Game/Sv01d.e5s";
        QTest::newRow("Program Files") << "C:/Users/player/AppData/Local/VirtualStore/Program Files/Game/Sv01s.e5s"
                                       << "C:/Program Files/Game/Sv01s.e5s";
        QTest::newRow("backslashes and another case") << "c:\\users\\PLAYER\\AppData\\Local\\virtualstore\\WINDOWS\\三国\\Sv01d.e5s"
                                                      << "C:/Windows/三国/Sv01d.e5s";
        QTest::newRow("another folder in the store") << "C:/Users/player/AppData/Local/VirtualStore/ProgramData/Game/Sv01d.e5s" << "";
        QTest::newRow("the store's own folder") << "C:/Users/player/AppData/Local/VirtualStore/Sv01d.e5s" << "";
        QTest::newRow("a folder named alike") << "C:/Users/player/AppData/Local/VirtualStore/Program Files Games/Sv01d.e5s" << "";
        QTest::newRow("the original itself") << "C:/Program Files (x86)/Game/Sv01d.e5s" << "";
    }
    // clang-format on

    void originalPath()
    {
        QFETCH(QString, copy);
        QFETCH(QString, original);
        QCOMPARE(originalPathOf(copy, Windows).value_or(QString()), original);
        if (!original.isEmpty())
            QCOMPARE(virtualStorePathOf(original, Windows).value_or(QString()).toLower(),
                     QDir::cleanPath(QString(copy).replace(QLatin1Char('\\'), QLatin1Char('/'))).toLower());
        QVERIFY(!originalPathOf(copy, {Windows.protectedFolders, QString()}));
        // A known folder the system did not give stands for nothing.
        const VirtualizedFolders withUnknown{QStringList{QString()} + Windows.protectedFolders, Windows.virtualStore};
        QCOMPARE(originalPathOf(copy, withUnknown).value_or(QString()), original);
    }

    // A known folder the system did not give is no folder: it protects
    // nothing, not even a path that starts at the root.
    void unknownFolderProtectsNothing()
    {
        QVERIFY(!liesInFolder(QStringLiteral("/home/player/Sv01d.e5s"), {QString()}));
        QVERIFY(!liesInFolder(QStringLiteral("C:/Games/Sv01d.e5s"), {QString(), QStringLiteral("C:/Windows")}));
    }

    // Programs Files on another drive: the copy's path still leaves the
    // drive letter out. Without a VirtualStore (no local application data
    // folder) there is no copy.
    void copyPathOnAnotherDriveOrWithoutAStore()
    {
        const VirtualizedFolders onD{{QStringLiteral("D:\\Program Files (x86)")},
                                     QStringLiteral("C:\\Users\\player\\AppData\\Local\\VirtualStore")};
        QCOMPARE(virtualStorePathOf(QStringLiteral("D:/Program Files (x86)/Game/Sv01d.e5s"), onD).value_or(QString()),
                 QStringLiteral("C:/Users/player/AppData/Local/VirtualStore/Program Files (x86)/Game/Sv01d.e5s"));
        const VirtualizedFolders noStore{Windows.protectedFolders, QString()};
        QVERIFY(!virtualStorePathOf(QStringLiteral("C:/Program Files (x86)/Game/Sv01d.e5s"), noStore));
    }

    // clang-format off
    void choices_data()
    {
        // Each file's time of last change in minutes; -1: there is no such file.
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("dataCopy");
        QTest::addColumn<int>("companion");
        QTest::addColumn<int>("companionCopy");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("gameReadsChangedLast");
        QTest::newRow("no copy") << 10 << -1 << 10 << -1 << false << false;
        QTest::newRow("the data save's copy is newer") << 10 << 20 << 10 << -1 << true << true;
        QTest::newRow("the data save's copy is older") << 20 << 10 << 10 << -1 << true << false;
        QTest::newRow("the companion's copy is newer") << 10 << -1 << 10 << 20 << true << true;
        QTest::newRow("the companion's copy is older") << 10 << -1 << 20 << 10 << true << false;
        QTest::newRow("both copies are newer") << 10 << 30 << 10 << 20 << true << true;
        QTest::newRow("both copies are older") << 30 << 10 << 20 << 10 << true << false;
        QTest::newRow("the newest file is a copy") << 20 << 30 << 25 << 5 << true << true;
        QTest::newRow("the newest file is an original") << 20 << 10 << 35 << 30 << true << false;
        QTest::newRow("a newer original without a copy does not count") << 10 << 20 << 90 << -1 << true << true;
        QTest::newRow("the same time: the copies") << 10 << 10 << 10 << -1 << true << true;
        QTest::newRow("the companion only as a copy") << 10 << -1 << -1 << 5 << true << true;
    }
    // clang-format on

    // A pair in a protected folder and the copies given: what the game reads
    // is each file's copy where it has one.
    void choices()
    {
        QFETCH(int, data);
        QFETCH(int, dataCopy);
        QFETCH(int, companion);
        QFETCH(int, companionCopy);
        QFETCH(bool, asked);
        QFETCH(bool, gameReadsChangedLast);

        const QString root = folders.next();
        const VirtualizedFolders folders{{root + QStringLiteral("/Program Files (x86)")},
                                         root + QStringLiteral("/VirtualStore")};
        const SavePaths originals{root + QStringLiteral("/Program Files (x86)/Game/Sv01d.e5s"),
                                  root + QStringLiteral("/Program Files (x86)/Game/Sv01s.e5s")};
        const SavePaths copies{*virtualStorePathOf(originals.data, folders),
                               *virtualStorePathOf(originals.companion, folders)};
        QVERIFY(copies.data.startsWith(folders.virtualStore + QLatin1Char('/')));
        const QList<std::pair<QString, int>> files{{originals.data, data},
                                                   {copies.data, dataCopy},
                                                   {originals.companion, companion},
                                                   {copies.companion, companionCopy}};
        for (const auto &[path, minutes] : files) {
            if (minutes >= 0) {
                writeFile(path, patternBytes(100));
                setChanged(path, minutes);
            }
        }

        const std::optional<SaveCopies> found = findSaveCopies(originals, folders);
        QCOMPARE(found.has_value(), asked);
        if (!asked)
            return;
        QCOMPARE(found->originals, originals);
        QCOMPARE(found->gameReads.data, dataCopy >= 0 ? copies.data : originals.data);
        QCOMPARE(found->gameReads.companion, companionCopy >= 0 ? copies.companion : originals.companion);
        QCOMPARE(found->gameReadsChangedLast, gameReadsChangedLast);
    }

    // A save outside the protected folders has no copies, even where a file
    // lies at the place a copy would.
    void saveElsewhereHasNoCopies()
    {
        const QString root = folders.filePath(QStringLiteral("elsewhere"));
        const VirtualizedFolders folders{{root + QStringLiteral("/Program Files (x86)")},
                                         root + QStringLiteral("/VirtualStore")};
        const SavePaths save{root + QStringLiteral("/Games/Sv01d.e5s"), root + QStringLiteral("/Games/Sv01s.e5s")};
        writeFile(save.data, patternBytes(100));
        const VirtualizedFolders gamesProtected{{root + QStringLiteral("/Games")}, folders.virtualStore};
        writeFile(*virtualStorePathOf(save.data, gamesProtected), patternBytes(100));
        QVERIFY(findSaveCopies(save, gamesProtected));
        QVERIFY(!findSaveCopies(save, folders));
    }
};

QTEST_GUILESS_MAIN(TestVirtualStore)
#include "test_virtual_store.moc"
