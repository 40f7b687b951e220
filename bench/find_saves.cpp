// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the looking for saves the open dialog does each time it opens, in
// milliseconds, in a home folder with one Wine prefix laid out as a fresh
// one is: Windows' own folder with its thousands of files, the program
// folders, the users' folders with their links back into the home folder,
// and a game's folder with its files and five saves. Prints one line:
// name, median, fastest, slowest.

#include "SaveFiles.h"
#include "save/SaveLocations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The folders of a fresh prefix's drive_c, besides Windows' own.
const char *const PrefixFolders[] = {
    "Program Files/Common Files/Microsoft Shared/TextConv",
    "Program Files/Common Files/System/ADO",
    "Program Files/Common Files/System/OLE DB",
    "Program Files/Internet Explorer",
    "Program Files/Windows Media Player",
    "Program Files/Windows NT/Accessories",
    "Program Files (x86)/Common Files/System/ADO",
    "Program Files (x86)/Internet Explorer",
    "Program Files (x86)/Windows Media Player",
    "Program Files (x86)/Windows NT/Accessories",
    "ProgramData/Microsoft/Windows/Start Menu/Programs/Administrative Tools",
    "ProgramData/Microsoft/Windows/Start Menu/Programs/StartUp",
    "ProgramData/Microsoft/Windows/Templates",
    "users/Public/Desktop",
    "users/Public/Documents",
    "users/Public/Music",
    "users/Public/Pictures",
    "users/Public/Videos",
    "users/player/AppData/Local/Microsoft/Windows/History",
    "users/player/AppData/Local/Microsoft/Windows/INetCache",
    "users/player/AppData/Local/Microsoft/Windows/INetCookies",
    "users/player/AppData/LocalLow",
    "users/player/AppData/Roaming/Microsoft/Windows/Network Shortcuts",
    "users/player/AppData/Roaming/Microsoft/Windows/Printer Shortcuts",
    "users/player/AppData/Roaming/Microsoft/Windows/Recent",
    "users/player/AppData/Roaming/Microsoft/Windows/SendTo",
    "users/player/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Administrative Tools",
    "users/player/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp",
    "users/player/AppData/Roaming/Microsoft/Windows/Themes",
    "users/player/Contacts",
    "users/player/Favorites",
    "users/player/Links",
    "users/player/Saved Games",
    "users/player/Searches",
    "users/player/Temp",
};

// Wine links these to the home folder.
const char *const LinksHome[] = {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos"};

void makeFiles(const QString &folder, const QString &pattern, int count)
{
    for (int i = 0; i < count; ++i)
        writeFile(folder + QLatin1Char('/') + pattern.arg(i), QByteArray(64, 'x'));
}

void makePrefix(const QString &home)
{
    const QString driveC = home + QStringLiteral("/.wine/drive_c");
    for (const char *folder : PrefixFolders)
        QDir().mkpath(driveC + QLatin1Char('/') + QLatin1String(folder));
    for (const char *link : LinksHome)
        QFile::link(home, driveC + QStringLiteral("/users/player/") + QLatin1String(link));
    QFile::link(QStringLiteral("/"), home + QStringLiteral("/.wine/dosdevices/z:"));
    QFile::link(driveC, home + QStringLiteral("/.wine/dosdevices/c:"));
    // Windows' own folder, as large as a fresh prefix's.
    for (const QString &system : {QStringLiteral("system32"), QStringLiteral("syswow64")}) {
        makeFiles(driveC + QStringLiteral("/windows/") + system, QStringLiteral("lib%1.dll"), 3000);
        for (int i = 0; i < 40; ++i)
            makeFiles(driveC + QStringLiteral("/windows/%1/folder%2").arg(system).arg(i), QStringLiteral("f%1"), 5);
    }
    const QString game = driveC + QStringLiteral("/Program Files (x86)/三国志曹操传");
    makeFiles(game, QStringLiteral("data%1.e5"), 150);
    for (int i = 1; i <= 5; ++i) {
        writeFile(game + QStringLiteral("/Sv0%1d.e5s").arg(i), dataSave(22000));
        writeFile(game + QStringLiteral("/Sv0%1s.e5s").arg(i), companionSave());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 101;
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/.wine/dosdevices"));
    makePrefix(home.path());

    QList<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        const QList<FoundSave> found = findSaves(winePrefixPlaces(home.path(), QString()));
        times.append(timer.nsecsElapsed());
        if (found.size() != 5)
            qFatal("found %d saves, not 5", int(found.size()));
    }
    std::sort(times.begin(), times.end());
    const auto milli = [](qint64 ns) { return ns / 1e6; };
    std::printf("%-40s %10s %10s %10s\n", "operation (milliseconds)", "median", "fastest", "slowest");
    std::printf("%-40s %10.2f %10.2f %10.2f\n", "find saves: a Wine prefix", milli(times[times.size() / 2]),
                milli(times.first()), milli(times.last()));
    return 0;
}
