// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the games keep their saves under Wine: the prefixes in a home
// folder of the test's making, and the data saves found in them.

#include "SaveFiles.h"
#include "save/SaveLocations.h"

#include <QTest>

namespace {

QString save(const QString &path, int length, int daysAgo)
{
    writeFile(path, dataSave(length));
    setLastChange(path, QDateTime::currentDateTime().addDays(-daysAgo));
    return path;
}

} // namespace

class TestSaveLocations : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    void noPrefixNoSave()
    {
        const QString home = folders.next();
        QVERIFY(QDir().mkpath(home));
        QVERIFY(winePrefixPlaces(home, QString()).isEmpty());
        QVERIFY(findSaves(winePrefixPlaces(home, QString())).isEmpty());
    }

    // Saves in ~/.wine and in two Bottles bottles: each found with its
    // prefix's name, the one changed last first; a file of a length no
    // game's save has is none.
    void severalPrefixesTheNewestFirst()
    {
        const QString home = folders.next();
        const QString wine = save(home + QStringLiteral("/.wine/drive_c/Program Files (x86)/曹操传/Sv01d.e5s"), 22000,
                                  3);
        const QString newest = save(
            home + QStringLiteral("/.local/share/bottles/bottles/Games/drive_c/Program Files/英杰传/Sv02d.e5s"), 45000,
            1);
        save(home + QStringLiteral("/.local/share/bottles/bottles/Other/drive_c/Game/Sv03d.e5s"), 30000, 0);
        const QList<FoundSave> found = findSaves(winePrefixPlaces(home, QString()));
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].path, newest);
        QCOMPARE(found[0].placeName, QStringLiteral("Games"));
        QCOMPARE(found[1].path, wine);
        QCOMPARE(found[1].placeName, QStringLiteral(".wine"));
    }

    // A prefix links its drives into the whole system (dosdevices): no link
    // is followed, so a save reached only through one is not found. The
    // prefix's Windows folder is not searched.
    void linksAndTheWindowsFolderAreNotSearched()
    {
        const QString home = folders.next();
        const QString prefix = home + QStringLiteral("/.wine");
        const QString game = save(prefix + QStringLiteral("/drive_c/Game/Sv01d.e5s"), 45000, 1);
        save(prefix + QStringLiteral("/drive_c/windows/Game/Sv02d.e5s"), 45000, 1);
        const QString elsewhere = folders.next();
        save(elsewhere + QStringLiteral("/Sv03d.e5s"), 45000, 1);
        QVERIFY(QFile::link(elsewhere, prefix + QStringLiteral("/drive_c/linked")));
        const QList<FoundSave> found = findSaves(winePrefixPlaces(home, QString()));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].path, game);
    }

    // $WINEPREFIX names a prefix anywhere; named twice, it is one place.
    void winePrefixFromTheEnvironment()
    {
        const QString home = folders.next();
        const QString elsewhere = folders.next() + QStringLiteral("/prefix");
        save(elsewhere + QStringLiteral("/drive_c/Game/Sv01d.e5s"), 22000, 1);
        QCOMPARE(winePrefixPlaces(home, elsewhere).size(), 1);
        save(home + QStringLiteral("/.wine/drive_c/Game/Sv01d.e5s"), 22000, 1);
        QCOMPARE(winePrefixPlaces(home, home + QStringLiteral("/.wine")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSaveLocations)
#include "test_save_locations.moc"
