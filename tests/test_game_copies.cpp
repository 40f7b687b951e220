// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game installed under Program Files (x86) whose saves Windows redirected
// into the user's VirtualStore, file by file (Windows only: the folders are
// the system's). Opening the save in the game's folder asks which copy to
// edit, naming both with their times, the newer one first choice; the edits
// go to the files chosen, and the editor makes no copy of its own.

#include "WindowFixture.h"
#include "app/SystemFolders.h"

#include <QDirIterator>

namespace {

// The system's folders, as its environment names them.
QString folderFromEnvironment(const char *name)
{
    return QDir::fromNativeSeparators(qEnvironmentVariable(name));
}

// A file's time of last change, in minutes after a fixed moment.
void setChanged(const QString &path, int minutes)
{
    setLastChange(path, QDateTime(QDate(2026, 12, 1), QTime(20, 0)).addSecs(minutes * 60));
}

// The question's list of files: each with the time of its last change.
QString filesWithTimes(const QStringList &paths)
{
    QStringList lines;
    for (const QString &path : paths) {
        if (QFileInfo::exists(path)) {
            lines.append(QDir::toNativeSeparators(path)
                         + QStringLiteral("，修改于 %1")
                               .arg(QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

class TestGameCopies : public QObject {
    Q_OBJECT

    QTemporaryDir gameFolder{folderFromEnvironment("ProgramFiles(x86)") + QStringLiteral("/三国志曹操传-XXXXXX")};
    QString storeFolder; // where Windows keeps the game's copies of its files
    int saves = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(gameFolder.isValid());
        const QString game = gameFolder.path();
        QCOMPARE(game.at(1), QLatin1Char(':'));
        storeFolder = folderFromEnvironment("LOCALAPPDATA") + QStringLiteral("/VirtualStore") + game.mid(2);
        QVERIFY(QDir().mkpath(storeFolder));
    }

    void cleanupTestCase() { QDir(storeFolder).removeRecursively(); }

    // clang-format off
    void openingChoosesTheCopiesToEdit_data()
    {
        // Each file's time of last change in minutes; -1: the game has no copy of it.
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("dataCopy");
        QTest::addColumn<int>("companion");
        QTest::addColumn<int>("companionCopy");
        QTest::addColumn<int>("answer"); // the option the player takes; -1: the default
        QTest::addColumn<int>("defaultOption"); // -1: nothing is asked
        QTest::addColumn<bool>("editsDataCopy");
        QTest::addColumn<bool>("editsCompanionCopy");
        QTest::addColumn<bool>("copyChosen"); // the data save's copy chosen in the dialog, not the original
        QTest::newRow("no copy") << 10 << -1 << 10 << -1 << -1 << -1 << false << false << false;
        QTest::newRow("data save's copy newer") << 10 << 20 << 10 << -1 << -1 << 0 << true << false << false;
        QTest::newRow("data save's copy newer, the originals taken") << 10 << 20 << 10 << -1 << 1 << 0 << false << false << false;
        QTest::newRow("data save's copy older") << 20 << 10 << 10 << -1 << -1 << 1 << false << false << false;
        QTest::newRow("data save's copy older, the copies taken") << 20 << 10 << 10 << -1 << 0 << 1 << true << false << false;
        QTest::newRow("companion's copy newer") << 10 << -1 << 10 << 20 << -1 << 0 << false << true << false;
        QTest::newRow("companion's copy older") << 10 << -1 << 20 << 10 << -1 << 1 << false << false << false;
        QTest::newRow("companion's copy older, the copies taken") << 10 << -1 << 20 << 10 << 0 << 1 << false << true << false;
        QTest::newRow("both copies newer") << 10 << 30 << 10 << 20 << -1 << 0 << true << true << false;
        QTest::newRow("both copies older") << 30 << 10 << 20 << 10 << -1 << 1 << false << false << false;
        QTest::newRow("the copy chosen, newer") << 10 << 20 << 10 << -1 << -1 << 0 << true << false << true;
        QTest::newRow("the copy chosen, older") << 20 << 10 << 10 << 5 << -1 << 1 << false << false << true;
        QTest::newRow("the copy chosen, older, the copies taken") << 20 << 10 << 10 << 5 << 0 << 1 << true << true << true;
        QTest::newRow("the only copy chosen") << -1 << 20 << 10 << -1 << -1 << -1 << true << false << true;
    }
    // clang-format on

    void openingChoosesTheCopiesToEdit()
    {
        QFETCH(int, data);
        QFETCH(int, dataCopy);
        QFETCH(int, companion);
        QFETCH(int, companionCopy);
        QFETCH(int, answer);
        QFETCH(int, defaultOption);
        QFETCH(bool, editsDataCopy);
        QFETCH(bool, editsCompanionCopy);
        QFETCH(bool, copyChosen);

        const QString name = QStringLiteral("/Sv%1").arg(++saves);
        const QString originalData = gameFolder.path() + name + QStringLiteral("d.e5s");
        const QString originalCompanion = gameFolder.path() + name + QStringLiteral("s.e5s");
        const QString copyOfData = storeFolder + name + QStringLiteral("d.e5s");
        const QString copyOfCompanion = storeFolder + name + QStringLiteral("s.e5s");
        const QByteArray companionBytes = companionSave();
        const QList<std::tuple<QString, QByteArray, int>> files{{originalData, dataSave(45000, 1), data},
                                                                {copyOfData, dataSave(45000, 2), dataCopy},
                                                                {originalCompanion, companionBytes, companion},
                                                                {copyOfCompanion, companionBytes, companionCopy}};
        QHash<QString, QByteArray> before;
        for (const auto &[path, bytes, minutes] : files) {
            if (minutes >= 0) {
                writeFile(path, bytes);
                setChanged(path, minutes);
                before[path] = bytes;
            }
        }
        const QStringList storedBefore = filesUnder(storeFolder);

        WindowFixture f;
        if (answer >= 0)
            f.dialogs.choices.append(answer);
        f.open(copyChosen ? copyOfData : originalData);
        if (defaultOption < 0) {
            QVERIFY(f.dialogs.questions.isEmpty());
        } else {
            const QString gameReadsData = dataCopy >= 0 ? copyOfData : originalData;
            const QString gameReadsCompanion = companionCopy >= 0 ? copyOfCompanion : originalCompanion;
            QCOMPARE(f.dialogs.questions.size(), 1);
            QCOMPARE(f.dialogs.questions[0].text,
                     QStringLiteral("这个存档有两份：一份在 VirtualStore 文件夹中，一份在游戏文件夹中。\r\n"
                                    "游戏文件夹受 Windows 保护。平常运行游戏时，游戏读写的是 VirtualStore "
                                    "文件夹中的一份；以管理员身份运行游戏时，游戏读写的是游戏文件夹中的一份。\r\n"
                                    "一般应选择“游戏读取的存档”。请选择要修改哪一份：\r\n\r\n"
                                    "游戏读取的存档：\r\n")
                         + filesWithTimes({gameReadsData, gameReadsCompanion})
                         + QStringLiteral("\r\n\r\n原来的存档，在游戏文件夹中：\r\n")
                         + filesWithTimes({originalData, originalCompanion}));
            QCOMPARE(f.dialogs.questions[0].options,
                     (QStringList{QStringLiteral("游戏读取的存档"), QStringLiteral("原来的存档")}));
            QCOMPARE(f.dialogs.questions[0].defaultOption, defaultOption);
        }

        // The cash lies in the data save, the turn in the companion.
        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("1234"));
        f.pressSave();
        f.choose("editTurnCountAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("7"));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());

        const QString editedData = editsDataCopy ? copyOfData : originalData;
        const QString editedCompanion = editsCompanionCopy ? copyOfCompanion : originalCompanion;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QList<int> changed = differingOffsets(it.value(), readFile(it.key()));
            if (it.key() == editedData)
                QCOMPARE(changed, (QList<int>{CashOffset, CashOffset + 1, CashOffset + 2}));
            else if (it.key() == editedCompanion)
                QCOMPARE(changed, (QList<int>{TurnCopyOffset, TurnOffset}));
            else
                QVERIFY2(changed.isEmpty(), qPrintable(it.key()));
        }
        QCOMPARE(filesUnder(storeFolder), storedBefore);
    }

    // A save the game keeps only in the VirtualStore, changed last of all:
    // the open dialog, looking where the system keeps the games, starts in
    // its folder and lists it in the sidebar as the VirtualStore's.
    void dialogStartsInTheVirtualStoreHoldingTheOnlyCopy()
    {
        // Named as the game names its slots, unlike the other cases' files.
        const QString copy = storeFolder + QStringLiteral("/Sv09d.e5s");
        writeFile(copy, dataSave(22000));
        setLastChange(copy, QDateTime::currentDateTime().addDays(1));

        WindowFixture f;
        f.savePlaces = systemSavePlaces();
        f.dialogs.answers.append(std::nullopt);
        f.choose("openAction");
        QCOMPARE(f.dialogs.shownStarts.size(), 1);
        const OpenDialogStart &start = f.dialogs.shownStarts[0];
        QCOMPARE(QFileInfo(start.folder).canonicalFilePath(), QFileInfo(storeFolder).canonicalFilePath());
        QCOMPARE(start.sidebar.first().name, QFileInfo(storeFolder).fileName() + QStringLiteral("（VirtualStore）"));
        QFile::remove(copy);
    }
};

QTEST_MAIN(TestGameCopies)
#include "test_game_copies.moc"
