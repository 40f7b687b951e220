// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A disk that fails under the running editor, call by call (libfiu): the
// player sees one message that names the file, what failed, the system's
// reason and what the file holds; the save is never left half-written; what
// the player entered stays on screen; and once the disk is well, "保存修改"
// saves, without blaming the game for the editor's own bytes.

#include "DiskFaults.h"
#include "Functions.h"
#include "PlayerTexts.h"

#include <cstdio>
#include <cstring>

Q_DECLARE_METATYPE(Fault)

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString ChooseOnceWell = checkTheDiskThen(QStringLiteral("从“功能”菜单选择“%1”"));
const QString SaveOnceWell = checkTheDiskThen(QStringLiteral("按“保存修改”"));

struct Call {
    const char *name;
    QList<Fault> faults;
    bool whenChosen; // when the function is chosen; otherwise when "保存修改" is pressed
    QString failed;  // what the message says went wrong
};

const QList<Call> &failingCalls()
{
    static const QList<Call> calls{
        {"open when chosen", {{"posix/io/oc/open", InQt::open}}, true, "打不开存档文件，磁盘或网络可能出了问题"},
        {"read when chosen", {{"posix/io/rw/read", InQt::read}}, true, "读取存档文件时出错，磁盘可能出了问题"},
        {"open", {{"posix/io/oc/open", InQt::open}}, false, "打不开存档文件，磁盘或网络可能出了问题"},
        {"comparison read", {{"posix/io/rw/read", InQt::read}}, false, "读取存档文件时出错，磁盘可能出了问题"},
        {"write", {{"posix/io/rw/write", InQt::write}}, false, "写入存档文件时出错，磁盘可能满了或出了问题"},
        {"flush", {{"posix/io/sync/fsync"}}, false, "系统没能把修改写到磁盘上，磁盘可能出了问题"},
        // The look after the flush reads the device itself (pread, O_DIRECT).
        {"read-back",
         {{"posix/io/rw/pread", nullptr, 0, true}},
         false,
         "保存后检查存档文件时读取出错，磁盘可能出了问题"},
    };
    return calls;
}

Call callNamed(const QString &name)
{
    for (const Call &call : failingCalls()) {
        if (name == QLatin1String(call.name))
            return call;
    }
    qFatal("no call %s", qPrintable(name));
}

} // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT

    FreshFolders folders;
    QHash<QString, QByteArray> savedFiles; // by function: its file after a save on a well disk
    QHash<QString, QString> shownEdits;    // by function: its screen after the edit

    // "保存修改" of a block without header copies (the cash): the block is
    // written, the flush fails, and so does the put-back. How many faults
    // fired (2).
    static int saveThatCannotBePutBack(WindowFixture &f)
    {
        const DiskFaults faults({{"posix/io/sync/fsync"}, {"posix/io/rw/write", InQt::write, 1, false, -1}});
        f.pressSave();
        return faults.fired();
    }

private slots:
    // Each function's edit saved on a well disk: what every row compares with.
    void initTestCase()
    {
        // The faults come from libfiu's preload library, or from nowhere.
        QVERIFY2(qgetenv("LD_PRELOAD").contains("fiu_posix_preload.so"), "fiu_posix_preload.so must be in LD_PRELOAD");
        {
            const DiskFaults faults(QList<Fault>{{"posix/io/oc/open", InQt::open}});
            QVERIFY(!QFile(folders.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly));
        }
        for (const QString &menu : Menus) {
            const EditSavedAlone alone = saveEditAlone(functionRow(menu), folders.newPair());
            savedFiles[menu] = alone.file;
            shownEdits[menu] = alone.shown;
        }
    }

    // clang-format off
    void everyFailingCallIsReportedAndSavedOnceWell_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("error");
        const QList<QPair<const char *, int>> errors{
            {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EROFS", EROFS}};
        for (const QString &menu : Menus) {
            for (const Call &call : failingCalls()) {
                for (const auto &[errorName, error] : errors)
                    QTest::addRow("%s, %s, %s", qPrintable(menu), call.name, errorName) << menu << call.name << error;
            }
        }
    }
    // clang-format on

    void everyFailingCallIsReportedAndSavedOnceWell()
    {
        QFETCH(QString, menu);
        QFETCH(QString, call);
        QFETCH(int, error);
        const Call failing = callNamed(call);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QString title = f.label(QStringLiteral("titleLabel"))->text();
        const QByteArray before = readFile(file);
        const QByteArray other = readFile(functionRow(menu).otherFileOf(pair));

        {
            const DiskFaults faults(failing.faults, error);
            if (failing.whenChosen)
                f.choose(qPrintable(menu));
            else
                f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        const FunctionRow &row = functionRow(menu);
        const QString reason = systemReason(error);
        QCOMPARE(f.dialogs.texts(),
                 QStringList{failing.whenChosen ? notShown(row, failing.failed, ChooseOnceWell, file, reason)
                                                : notSaved(row, failing.failed, SaveOnceWell, file, reason)});
        QCOMPARE(readFile(file), before);
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), title);
        QCOMPARE(functionRow(menu).editShown(f), shownEdits[menu]);

        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(file), savedFiles[menu]);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
    }

    // clang-format off
    void openRefusedForLackOfRights_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("whenChosen");
        QTest::newRow("EACCES when chosen") << EACCES << true;
        QTest::newRow("EACCES when saved") << EACCES << false;
        QTest::newRow("EPERM when chosen") << EPERM << true;
        QTest::newRow("EPERM when saved") << EPERM << false;
    }
    // clang-format on

    // The system refuses the save to the editor for lack of rights: the
    // message says so, nothing is written, and once allowed it saves.
    void openRefusedForLackOfRights()
    {
        QFETCH(int, error);
        QFETCH(bool, whenChosen);
        const QString menu = QStringLiteral("editCashAction");
        const SavePair pair = folders.newPair();
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray before = readFile(pair.data);
        {
            const DiskFaults faults({{"posix/io/oc/open", InQt::open}}, error);
            if (whenChosen)
                f.choose(qPrintable(menu));
            else
                f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        const FunctionRow &row = functionRow(menu);
        const QString cause = QStringLiteral("系统不允许修改器改动这个存档文件");
        const QString runAsAdministrator = QStringLiteral("请以管理员身份运行修改器：关闭修改器，"
                                                          "在桌面或文件夹中的修改器图标上按右键，"
                                                          "选择“以管理员身份运行”，再打开存档修改");
        QCOMPARE(f.dialogs.texts(),
                 QStringList{whenChosen ? notShown(row, cause, runAsAdministrator, pair.data, systemReason(error))
                                        : notSaved(row, cause, runAsAdministrator, pair.data, systemReason(error))});
        QCOMPARE(readFile(pair.data), before);
        QCOMPARE(functionRow(menu).editShown(f), shownEdits[menu]);

        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(pair.data), savedFiles[menu]);
    }

    // Opening a save reads its general block at once: when that read fails,
    // the player is told and nothing can be edited until an open succeeds.
    void openingASaveWhoseReadFails()
    {
        const SavePair pair = folders.newPair();
        const QByteArray before = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);
        WindowFixture f;
        {
            const DiskFaults faults({{"posix/io/rw/read", InQt::read}}, EIO);
            f.open(pair.data);
        }
        QCOMPARE(f.dialogs.texts(),
                 QStringList{notShown(functionRow(QStringLiteral("editGeneralsAction")),
                                      QStringLiteral("读取存档文件时出错，磁盘可能出了问题"),
                                      checkTheDiskThen(QStringLiteral("从“文件”菜单重新打开存档")), pair.data,
                                      systemReason(EIO))});
        QVERIFY(!f.functionMenuEnabled());
        QCOMPARE(readFile(pair.data), before);
        QCOMPARE(readFile(pair.companion), companion);

        f.open(pair.data);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.functionMenuEnabled());
        QCOMPARE(f.field(QStringLiteral("levelField"))->text(), QStringLiteral("42"));
    }

    // clang-format off
    void shortenedCallsAndAFailingCloseStillSave_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<Fault>("fault");
        for (const QString &menu : Menus) {
            // The system writes or reads fewer bytes than asked, every time.
            QTest::addRow("%s, every write shortened", qPrintable(menu))
                << menu << Fault{"posix/io/rw/write/reduce", InQt::write, 0, false, -1};
            QTest::addRow("%s, every read shortened", qPrintable(menu))
                << menu << Fault{"posix/io/rw/read/reduce", InQt::read, 0, false, -1};
            // The bytes are on the device and read back when the close
            // fails: it loses nothing, so the save stands.
            QTest::addRow("%s, close fails", qPrintable(menu)) << menu << Fault{"posix/io/oc/close", InQt::close};
            // A signal interrupts the flush: it is made again.
            QTest::addRow("%s, flush interrupted", qPrintable(menu)) << menu << Fault{"posix/io/sync/fsync"};
        }
    }
    // clang-format on

    void shortenedCallsAndAFailingCloseStillSave()
    {
        QFETCH(QString, menu);
        QFETCH(Fault, fault);
        const SavePair pair = folders.newPair();
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray other = readFile(functionRow(menu).otherFileOf(pair));
        {
            const DiskFaults faults({fault}, fault.point == QByteArray("posix/io/sync/fsync") ? EINTR : EIO);
            f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(functionRow(menu).fileOf(pair)), savedFiles[menu]);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
    }

    // clang-format off
    void systemRefusingToReadPastItsCacheStillSaves_data()
    {
        QTest::addColumn<Fault>("fault");
        // The second opening for reads past the cache is refused (the first
        // opening after the flush; the path's check opens the path later),
        // or its read is (as a file system without O_DIRECT refuses them).
        QTest::newRow("the opening refused") << Fault{"posix/io/oc/open", nullptr, 0, true, 1};
        QTest::newRow("the read refused") << Fault{"posix/io/rw/pread", nullptr, 0, true, -1};
    }
    // clang-format on

    // The look then reads through the cache, and the save stands.
    void systemRefusingToReadPastItsCacheStillSaves()
    {
        QFETCH(Fault, fault);
        const QString menu = QStringLiteral("editCashAction");
        const SavePair pair = folders.newPair();
        WindowFixture f;
        openAndEdit(f, pair, menu);
        {
            const DiskFaults faults({fault}, EINVAL);
            f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), savedFiles[menu]);
    }

    // The game removes the save right as the editor opens it to save: the
    // editor makes no file in its place, and tells that the save is gone.
    void saveRemovedAsItIsOpenedIsNotMadeAnew()
    {
        const QString menu = QStringLiteral("editCashAction");
        const SavePair pair = folders.newPair();
        WindowFixture f;
        openAndEdit(f, pair, menu);
        {
            const DiskFaults faults({{.point = "posix/io/oc/open", .within = InQt::open, .failures = 0, .before = [&] {
                                          QVERIFY(QFile::remove(pair.data));
                                      }}});
            f.pressSave();
        }
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].text.startsWith(QStringLiteral("现金没有保存。找不到存档文件")),
                 qPrintable(f.dialogs.messages[0].text));
        QVERIFY(!QFileInfo::exists(pair.data));
    }

    // clang-format off
    void writeThatStopsPartWayIsUndone_data()
    {
        QTest::addColumn<QString>("menu");
        // The block is written, then writing the header byte after it fails.
        QTest::newRow("general 0 and the header's copy of its level") << "editGeneralsAction";
        QTest::newRow("turn and the header's copy of it") << "editTurnCountAction";
    }
    // clang-format on

    void writeThatStopsPartWayIsUndone()
    {
        QFETCH(QString, menu);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray before = readFile(file);
        const QByteArray other = readFile(functionRow(menu).otherFileOf(pair));
        {
            const DiskFaults faults({{"posix/io/rw/write", InQt::write, 1}}, ENOSPC);
            f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        QCOMPARE(f.dialogs.texts(),
                 QStringList{notSaved(functionRow(menu), QStringLiteral("写入存档文件时出错，磁盘可能满了或出了问题"),
                                      SaveOnceWell, file, systemReason(ENOSPC))});
        QCOMPARE(readFile(file), before);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);

        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(file), savedFiles[menu]);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
    }

    // clang-format off
    void undoThatFailsNamesTheData_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("data");
        // What each edit changes, as the player knows it.
        for (const FunctionRow &row : functionRows())
            QTest::addRow("%s", row.menuEntry) << QString(row.menuEntry) << row.dataNamed(0);
    }
    // clang-format on

    // Every flush fails, the put-back's too: the block and its header byte
    // were written and may be on the device either way. The message names
    // the data; the next save, once the disk is well, is not taken for the
    // game's change.
    void undoThatFailsNamesTheData()
    {
        QFETCH(QString, menu);
        QFETCH(QString, data);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray before = readFile(file);
        const QByteArray other = readFile(functionRow(menu).otherFileOf(pair));
        {
            const DiskFaults faults({{"posix/io/sync/fsync", nullptr, 0, false, -1}}, EIO);
            f.pressSave();
            QCOMPARE(faults.fired(), 2);
        }
        QCOMPARE(f.dialogs.texts(),
                 QStringList{partWrittenText(data, QStringLiteral("系统没能把修改写到磁盘上，磁盘可能出了问题"),
                                             systemReason(EIO), file)});
        QCOMPARE(readFile(file), before);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
        QCOMPARE(functionRow(menu).editShown(f), shownEdits[menu]);

        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(file), savedFiles[menu]);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
    }

    // A record written part-way when the disk failed: some bytes new, some
    // old. The next save takes that mix for its own, but a change the game
    // made to the record is still caught.
    // clang-format off
    void partWrittenRecordIsTheEditorsOwnButTheGamesChangeIsCaught_data()
    {
        QTest::addColumn<bool>("gameSaves");
        QTest::newRow("only the editor wrote") << false;
        QTest::newRow("the game saved meanwhile") << true;
    }
    // clang-format on

    void partWrittenRecordIsTheEditorsOwnButTheGamesChangeIsCaught()
    {
        QFETCH(bool, gameSaves);
        const QString menu = QStringLiteral("editGeneralsAction");
        const SavePair pair = folders.newPair();
        WindowFixture f;
        f.open(pair.data);
        functionRow(menu).makeEdit(f);
        const QByteArray before = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);
        {
            // The record reaches the file; the header byte's write fails,
            // and so does every write after it: the record's put-back.
            const DiskFaults faults({{"posix/io/rw/write", InQt::write, 1, false, -1}});
            f.pressSave();
            QCOMPARE(faults.fired(), 2);
        }
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("武将刘备的数据没能完整保存")));
        const QByteArray partWritten = readFile(pair.data);
        QVERIFY(partWritten != savedFiles[menu]);
        for (int offset : differingOffsets(before, partWritten)) {
            QVERIFY(inside(offset, {functionRow(menu).block}));
            QCOMPARE(partWritten[offset], savedFiles[menu][offset]);
        }

        QByteArray expected = savedFiles[menu];
        if (gameSaves) {
            expected = partWritten;
            expected[GeneralBlockOffset] = char(0x33); // neither the old nor the new enabled flag
            writeFile(pair.data, expected);
        }
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), gameSaves ? 2 : 1);
        if (gameSaves)
            QVERIFY(f.dialogs.messages[1].text.startsWith(
                QStringLiteral("武将刘备的数据没有保存。你修改期间，游戏或其他程序保存了存档。")));
        QCOMPARE(readFile(pair.data), expected);
        QCOMPARE(readFile(pair.companion), companion);
    }

    // A save that fails before it writes, after one that could not be put
    // back, leaves what that one left: the message says so, never that the
    // file is as it was.
    void saveThatWritesNothingStillNamesWhatAFailedOneLeft()
    {
        const SavePair pair = folders.newPair();
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("999999"));
        QCOMPARE(saveThatCannotBePutBack(f), 2);
        {
            const DiskFaults faults({{"posix/io/oc/open", InQt::open}}, EIO);
            f.pressSave();
            QVERIFY(faults.fired() > 0);
        }
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.texts()[1],
                 partWrittenText(QStringLiteral("现金"), QStringLiteral("打不开存档文件，磁盘或网络可能出了问题"),
                                 systemReason(EIO), pair.data));
    }

    // A save that failed and could not be put back: choosing the function
    // again shows what the file holds, says that it may be part of the
    // failed save, and saving then is not taken for the game's change.
    void choosingAgainAfterAFailedPutBackSaysSo()
    {
        const SavePair pair = folders.newPair();
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("999999"));
        const QByteArray before = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);
        const auto withCash = [&](const QByteArray &bytes) { return QByteArray(before).replace(CashOffset, 3, bytes); };
        QCOMPARE(saveThatCannotBePutBack(f), 2);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("现金没能完整保存")));
        QCOMPARE(readFile(pair.data), withCash(QByteArray("\x3F\x42\x0F", 3)));

        const QString mayHoldIt = mayHoldFailedSaveText(QStringLiteral("现金"), pair.data);
        f.choose("editCashAction");
        QCOMPARE(f.dialogs.texts().mid(1), QStringList{mayHoldIt});
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("999999"));
        f.choose("editCashAction");
        QCOMPARE(f.dialogs.texts().mid(1), QStringList({mayHoldIt, mayHoldIt}));

        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("1234"));
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 3);
        QCOMPARE(readFile(pair.data), withCash(QByteArray("\xD2\x04\x00", 3)));
        QCOMPARE(readFile(pair.companion), companion);
        f.choose("editCashAction");
        QCOMPARE(f.dialogs.messages.size(), 3);
    }

    // clang-format off
    void savingAgainUnchangedSettlesWhatAFailedSaveLeft_data()
    {
        QTest::addColumn<QString>("menu");
        for (const char *menu : {"editCashAction", "editEquipmentAction", "editItemsAction", "editLoyaltyAction"})
            QTest::newRow(menu) << QString(menu);
    }
    // clang-format on

    // After a failed save that could not be put back, the page shown again
    // holds the editor's own bytes: "保存修改" with nothing changed writes
    // them once more, so that they reach the disk, and the warning ends.
    void savingAgainUnchangedSettlesWhatAFailedSaveLeft()
    {
        QFETCH(QString, menu);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair = folders.newPair();
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray before = readFile(row.fileOf(pair));
        QVERIFY(saveThatCannotBePutBack(f) >= 2);
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QByteArray left = readFile(row.fileOf(pair));
        QVERIFY(left != before);
        f.choose(row.menuEntry);
        QCOMPARE(f.dialogs.messages.size(), 2); // it may hold part of the failed save
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 2);
        f.choose(row.menuEntry);
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(readFile(row.fileOf(pair)), left);
    }

    // clang-format off
    void levelAndItsCopyAfterAFailedSave_data()
    {
        QTest::addColumn<bool>("chosenAgain");
        QTest::newRow("the old level typed back") << false;
        QTest::newRow("the function chosen again, nothing changed") << true;
    }
    // clang-format on

    // General 0's level and the header's copy of it, both written by a save
    // whose flush and put-back failed: the next save of the level, typed
    // back or left as the page shows it, writes both again, as the game
    // keeps them alike, and the warning ends.
    void levelAndItsCopyAfterAFailedSave()
    {
        QFETCH(bool, chosenAgain);
        const SavePair pair = folders.newPair();
        const int level = GeneralBlockOffset + 37 - 17;
        WindowFixture f;
        f.open(pair.data);
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("7"));
        {
            const DiskFaults faults({{"posix/io/sync/fsync"}, {"posix/io/rw/write", InQt::write, 2, false, -1}});
            f.pressSave();
            QVERIFY(faults.fired() >= 2);
        }
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(quint8(readFile(pair.data)[level]), quint8(7));
        QCOMPARE(quint8(readFile(pair.data)[LevelCopyOffset]), quint8(7));
        if (chosenAgain) {
            f.choose("editGeneralsAction");
            QCOMPARE(f.dialogs.messages.size(), 2); // it may hold part of the failed save
        } else {
            f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("42"));
        }
        const int told = int(f.dialogs.messages.size());
        f.pressSave();
        const QByteArray after = readFile(pair.data);
        QCOMPARE(quint8(after[level]), quint8(chosenAgain ? 7 : 42));
        QCOMPARE(after[LevelCopyOffset], after[level]);
        f.choose("editGeneralsAction");
        QCOMPARE(f.dialogs.messages.size(), told);
    }

    // What a failed save left is known for as long as the editor runs: after
    // a save of the other game was opened, opening the first again says so,
    // once the opening is done: the message comes over the opened save.
    void failedSaveIsRememberedAfterAnotherSave()
    {
        const SavePair lb = folders.newPair();
        const SavePair cc(folders.filePath(QStringLiteral("cc")), dataSave(22000));
        WindowFixture f;
        f.open(lb.data);
        functionRow(QStringLiteral("editGeneralsAction")).makeEdit(f);
        {
            // The level reaches the file; its header copy's write fails, and
            // so does the level's put-back.
            const DiskFaults faults({{"posix/io/rw/write", InQt::write, 1, false, -1}});
            f.pressSave();
            QCOMPARE(faults.fired(), 2);
        }
        QCOMPARE(f.dialogs.messages.size(), 1);
        f.open(cc.data);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QStringList whileShown;
        f.dialogs.whileShown = [&] {
            whileShown = {f.label(QStringLiteral("titleLabel"))->text(),
                          f.functionMenuEnabled() ? QStringLiteral("functions usable") : QStringLiteral("no save")};
        };
        f.open(lb.data);
        QCOMPARE(whileShown, (QStringList{QStringLiteral("选择武将"), QStringLiteral("functions usable")}));
        QCOMPARE(f.dialogs.texts().mid(1),
                 QStringList{mayHoldFailedSaveText(QStringLiteral("武将刘备的数据"), lb.data)});
    }

    // clang-format off
    void theGameSavingDuringTheFlushIsToldAndKept_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("replaces"); // a new file renamed over the save, or the save written in place
        for (const QString &menu : Menus) {
            QTest::addRow("%s, written in place", qPrintable(menu)) << menu << false;
            QTest::addRow("%s, replaced", qPrintable(menu)) << menu << true;
        }
    }
    // clang-format on

    // The game saves the slot right when the editor flushes its save: the
    // game's save stays whole, nothing of the editor's is put over it, and
    // the player is told the change did not stay.
    void theGameSavingDuringTheFlushIsToldAndKept()
    {
        QFETCH(QString, menu);
        QFETCH(bool, replaces);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QByteArray other = readFile(functionRow(menu).otherFileOf(pair));
        QByteArray gameSaved = readFile(file);
        for (char &byte : gameSaved)
            byte = char(~byte);
        const auto gameSaves = [&] {
            if (!replaces) {
                writeFile(file, gameSaved);
                return;
            }
            const QString written = writeFile(file + QStringLiteral(".tmp"), gameSaved);
            QVERIFY(std::rename(QFile::encodeName(written).constData(), QFile::encodeName(file).constData()) == 0);
        };
        {
            const DiskFaults faults({}, EIO, gameSaves);
            f.pressSave();
        }
        // Where the game's bytes equal the editor's new ones, the editor's
        // may still be there: the message then says so.
        const QString data = functionRow(menu).dataNamed(0);
        const QString told = replaces
            ? data + QStringLiteral("没有保存到现在的存档中。保存的同时，游戏或其他程序把存档换成了一个新文件。")
            : QStringLiteral("。保存的同时，游戏或其他程序也写入了存档。"
                             "存档中现在是游戏保存的内容");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].text.startsWith(data) && f.dialogs.messages[0].text.contains(told),
                 qPrintable(f.dialogs.messages[0].text));
        QCOMPARE(readFile(file), gameSaved);
        QCOMPARE(readFile(functionRow(menu).otherFileOf(pair)), other);
        QCOMPARE(functionRow(menu).editShown(f), shownEdits[menu]);
    }
};

QTEST_MAIN(TestDiskFaults)
#include "test_disk_faults.moc"
