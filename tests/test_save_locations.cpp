// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the games keep their saves: the Wine prefixes in a home folder of
// the test's making, Windows' folders as a tree of the test's making, and
// the data saves found in them.

#include "SaveFiles.h"
#include "save/SaveLocations.h"

#include <QTest>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// "path@length@days ago", the path under the home folder.
void writeSaves(const QString &home, const QStringList &saves)
{
    for (const QString &save : saves) {
        const QStringList parts = save.split(QLatin1Char('@'));
        const QString path = home + QLatin1Char('/') + parts[0];
        writeFile(path, dataSave(parts[1].toInt()));
        setLastChange(path, QDateTime::currentDateTime().addDays(-parts[2].toInt()));
    }
}

// "path under the home folder|the place's name", the one changed last first.
QStringList shown(const QString &home, const QList<FoundSave> &found)
{
    QStringList lines;
    for (const FoundSave &save : found)
        lines.append(save.path.mid(home.size() + 1) + QLatin1Char('|') + save.placeName);
    return lines;
}

#ifdef Q_OS_LINUX
// Root reads every folder whatever its rights; while this lives, the test
// reads only what the folders' rights allow, as a player does.
class FolderRightsApply {
public:
    FolderRightsApply()
    {
        if (syscall(SYS_capget, &header, data) != 0)
            qFatal("capget");
        __user_cap_data_struct fewer[2] = {data[0], data[1]};
        fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header, fewer) != 0)
            qFatal("capset");
    }
    ~FolderRightsApply() { syscall(SYS_capset, &header, data); }
    FolderRightsApply(const FolderRightsApply &) = delete;
    FolderRightsApply &operator=(const FolderRightsApply &) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};
#endif

} // namespace

class TestSaveLocations : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    // clang-format off
    void homes_data()
    {
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("no prefix") << QStringList{"Documents/Sv01d.e5s@45000@1"} << QStringList{};
        QTest::newRow("one prefix")
            << QStringList{".wine/drive_c/Program Files (x86)/三国志曹操传/Sv01d.e5s@22000@1"}
            << QStringList{".wine/drive_c/Program Files (x86)/三国志曹操传/Sv01d.e5s|.wine"};
        QTest::newRow("several prefixes, the newest in Bottles")
            << QStringList{".wine/drive_c/Program Files (x86)/曹操传/Sv01d.e5s@22000@3",
                           ".local/share/bottles/bottles/Sanguo/drive_c/Program Files/英杰传/Sv02d.e5s@45000@0",
                           ".var/app/com.usebottles.bottles/data/bottles/bottles/Flat/drive_c/Game/Sv03d.e5s@45000@2",
                           "Games/sanguo-lutris/drive_c/Program Files (x86)/Game/Sv04d.e5s@22000@4",
                           ".PlayOnLinux/wineprefix/Sanguo/drive_c/Program Files/Game/Sv05d.e5s@45000@5",
                           ".cxoffice/Sanguo/drive_c/Program Files/Game/Sv06d.e5s@45000@6",
                           "Games/not-a-prefix/Game/Sv07d.e5s@45000@0"}
            << QStringList{".local/share/bottles/bottles/Sanguo/drive_c/Program Files/英杰传/Sv02d.e5s|Sanguo",
                           ".var/app/com.usebottles.bottles/data/bottles/bottles/Flat/drive_c/Game/Sv03d.e5s|Flat",
                           ".wine/drive_c/Program Files (x86)/曹操传/Sv01d.e5s|.wine",
                           "Games/sanguo-lutris/drive_c/Program Files (x86)/Game/Sv04d.e5s|sanguo-lutris",
                           ".PlayOnLinux/wineprefix/Sanguo/drive_c/Program Files/Game/Sv05d.e5s|Sanguo",
                           ".cxoffice/Sanguo/drive_c/Program Files/Game/Sv06d.e5s|Sanguo"};
        QTest::newRow("lengths no game's save has")
            << QStringList{".wine/drive_c/Game/Sv01d.e5s@30000@1", ".wine/drive_c/Game/Sv02d.e5s@0@1",
                           ".wine/drive_c/Game/Sv03d.e5s@50000@1", ".wine/drive_c/Game/Sv01s.e5s@45000@1",
                           ".wine/drive_c/Game/Sv04d.e5s@45000@1"}
            << QStringList{".wine/drive_c/Game/Sv04d.e5s|.wine"};
        QTest::newRow("the Windows folder and deeper than a game's")
            << QStringList{".wine/drive_c/windows/Game/Sv01d.e5s@45000@0",
                           ".wine/drive_c/a/b/c/d/Sv02d.e5s@45000@1", ".wine/drive_c/a/b/c/d/e/Sv03d.e5s@45000@0"}
            << QStringList{".wine/drive_c/a/b/c/d/Sv02d.e5s|.wine"};
    }
    // clang-format on

    void homes()
    {
        QFETCH(QStringList, saves);
        QFETCH(QStringList, found);
        const QString home = folders.next();
        QVERIFY(QDir().mkpath(home));
        writeSaves(home, saves);
        QCOMPARE(shown(home, findSaves(winePrefixPlaces(home, QString()))), found);
    }

#ifdef Q_OS_UNIX
    // A prefix links its drives into the whole system (dosdevices), and Wine
    // links the user's folders into the home folder: no link is followed, so
    // a save reached only through one is not found. A folder the player may
    // not read is passed over; the rest are searched.
    void linksAndUnreadableFolders()
    {
        const QString home = folders.next();
        const QString prefix = home + QStringLiteral("/.wine");
        writeSaves(home,
                   {QStringLiteral(".wine/drive_c/Program Files/Game/Sv01d.e5s@45000@1"),
                    QStringLiteral("Documents/Sv02d.e5s@45000@0"),
                    QStringLiteral(".wine/drive_c/Program Files/Locked/Sv03d.e5s@45000@0")});
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/dosdevices")));
        QVERIFY(QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:")));
        QVERIFY(QFile::link(prefix + QStringLiteral("/drive_c"), prefix + QStringLiteral("/dosdevices/c:")));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/drive_c/users/player")));
        QVERIFY(QFile::link(home + QStringLiteral("/Documents"),
                            prefix + QStringLiteral("/drive_c/users/player/Documents")));
        QStringList expected{QStringLiteral(".wine/drive_c/Program Files/Game/Sv01d.e5s|.wine")};
#ifdef Q_OS_LINUX
        const QString locked = prefix + QStringLiteral("/drive_c/Program Files/Locked");
        QVERIFY(QFile::setPermissions(locked, {}));
        {
            FolderRightsApply rights;
            QVERIFY(QDir(locked).entryList(QDir::Files).isEmpty());
            QCOMPARE(shown(home, findSaves(winePrefixPlaces(home, QString()))), expected);
        }
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
#endif
        expected.prepend(QStringLiteral(".wine/drive_c/Program Files/Locked/Sv03d.e5s|.wine"));
        QCOMPARE(shown(home, findSaves(winePrefixPlaces(home, QString()))), expected);
    }
#endif

    // $WINEPREFIX names a prefix anywhere; named twice, it is one place.
    void winePrefixFromTheEnvironment()
    {
        const QString home = folders.next();
        const QString elsewhere = folders.next() + QStringLiteral("/prefix");
        writeFile(elsewhere + QStringLiteral("/drive_c/Game/Sv01d.e5s"), dataSave(22000));
        const QList<SavePlace> places = winePrefixPlaces(home, elsewhere);
        QCOMPARE(places.size(), 1);
        QCOMPARE(findSaves(places).size(), 1);
        QCOMPARE(findSaves(places)[0].placeName, QStringLiteral("prefix"));
        writeFile(home + QStringLiteral("/.wine/drive_c/Game/Sv01d.e5s"), dataSave(22000));
        QCOMPARE(winePrefixPlaces(home, home + QStringLiteral("/.wine")).size(), 1);
    }

    // Windows' folders, as a tree of the test's making: the VirtualStore
    // holding the only copy of a save, a game's folder one and two levels
    // under the program folders and a drive's root; the program folder
    // found again under the root counts once; Windows' own folder and a
    // game's subfolders are not searched.
    void windowsFolders()
    {
        const QString root = folders.next();
        const QString store = root + QStringLiteral("/Users/player/AppData/Local/VirtualStore");
        const QString programFiles = root + QStringLiteral("/Program Files");
        const QString programFilesX86 = root + QStringLiteral("/Program Files (x86)");
        writeSaves(root,
                   {QStringLiteral("Users/player/AppData/Local/VirtualStore/Program Files (x86)/"
                                   "Game/Sv01d.e5s@45000@0"),
                    QStringLiteral("Program Files/Koei/Game/Sv02d.e5s@22000@1"),
                    QStringLiteral("Program Files/Koei/Game/Saves/Sv03d.e5s@22000@0"),
                    QStringLiteral("Program Files (x86)/Game/Sv04d.e5s@45000@2"),
                    QStringLiteral("Games/三国志曹操传/Sv05d.e5s@22000@3"),
                    QStringLiteral("Windows/Game/Sv06d.e5s@22000@0")});
        const QList<SavePlace> places = windowsPlaces(store, {programFiles, programFilesX86, QString()},
                                                      {root + QLatin1Char('/')});
        QCOMPARE(places.size(), 4);
        QCOMPARE(places[3].name, QDir::toNativeSeparators(root));
        QCOMPARE(shown(root, findSaves(places)),
                 (QStringList{QStringLiteral("Users/player/AppData/Local/VirtualStore/Program Files (x86)/"
                                             "Game/Sv01d.e5s|VirtualStore"),
                              QStringLiteral("Program Files/Koei/Game/Sv02d.e5s|Program Files"),
                              QStringLiteral("Program Files (x86)/Game/Sv04d.e5s|Program Files (x86)"),
                              QStringLiteral("Games/三国志曹操传/Sv05d.e5s|") + QDir::toNativeSeparators(root)}));
    }
};

QTEST_GUILESS_MAIN(TestSaveLocations)
#include "test_save_locations.moc"
