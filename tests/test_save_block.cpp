// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A save block's life on disk, call by call: the system's file with a
// failing disk and the game put in between at the exact call under test.

#include "SaveFiles.h"
#include "ScriptedFile.h"
#include "save/SaveBlock.h"

#include <QSaveFile>
#include <QStorageInfo>
#include <QTest>

#ifndef Q_OS_WIN
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// The file of every case: 64 bytes, the block 8 bytes at offset 10, its one
// header copy at offset 2.
constexpr int BlockOffset = 10;
constexpr int BlockLength = 8;
constexpr int HeaderOffset = 2;
const QByteArray Original = patternBytes(64);
const QByteArray NewBytes = "ABCDEFGH";
constexpr char NewHeader = 'h';

// The original with the new bytes (or the first `blockBytes` of them) and
// the new header copy.
QByteArray withNew(int blockBytes, bool header)
{
    QByteArray bytes = Original;
    bytes.replace(BlockOffset, blockBytes, NewBytes.first(blockBytes));
    if (header)
        bytes[HeaderOffset] = NewHeader;
    return bytes;
}

// What the game writes: the whole file, or one byte of it.
QByteArray withByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

struct Case {
    QHash<int, qint64> writeLands;
    QSet<int> failingFlushes;
    QSet<int> failingReads;
    QByteArray gameWritesAtFlush; // the whole file the game saves, if any (at the flush, unless told)
    FileFault fault;
    QList<ByteRange> mayBeDamaged;
    QByteArray fileAfter;
    int writes;                       // every write call the block made, put-backs included
    bool anotherProgramsLock = false; // the failing calls meet another program's lock
    bool notLookedAt = false;         // the file could not be read after the failure
    QSet<int> failingSizes = {};
    QSet<int> failingPathChecks = {};
    // The call before which the game writes, if it does.
    ScriptedFile::Call gameCall = ScriptedFile::Call::Flush;
    int gameCallNumber = 0;
};

#ifndef Q_OS_WIN
// While it lives, this thread's file calls are checked against the files'
// permissions as any other user's are, root's too: the capabilities that
// override them are set aside, and taken up again at the end.
class CheckedAsAnyUser {
public:
    CheckedAsAnyUser()
    {
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        QVERIFY(syscall(SYS_capset, &header, lowered) == 0);
    }
    ~CheckedAsAnyUser() { syscall(SYS_capset, &header, saved); }
    CheckedAsAnyUser(const CheckedAsAnyUser &) = delete;
    CheckedAsAnyUser &operator=(const CheckedAsAnyUser &) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
};
#endif

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(FileFault)

class TestSaveBlock : public QObject {
    Q_OBJECT

    FreshFolders folders;

    QString newFile(const QByteArray &bytes = Original)
    {
        return writeFile(folders.next() + QStringLiteral(".e5s"), bytes);
    }

    static SaveBlock readBlock(const QString &path)
    {
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        if (!block.read(path).succeeded())
            qFatal("cannot read %s", qPrintable(path));
        return block;
    }

    // What a game does that writes a new file and renames it over its
    // save.
    static void renameNewFileOver(const QString &path, const QByteArray &bytes)
    {
        QSaveFile newFile(path);
        QVERIFY(newFile.open(QIODevice::WriteOnly));
        newFile.write(bytes);
        QVERIFY(newFile.commit());
    }

    static BlockChange theChange() { return {.bytes = NewBytes, .headerCopies = {{HeaderOffset, NewHeader}}}; }

    // A save whose block's write stops at byte 3 and whose put-back fails:
    // the file holds the first three new bytes.
    static void leaveTornSave(SaveBlock &block, const QString &path, std::optional<bool> tellsFilesApart = std::nullopt)
    {
        ScriptedFile file(path);
        file.tellsFilesApart = tellsFilesApart;
        file.writeLands = {{0, 3}, {1, 0}, {2, 0}};
        QCOMPARE(block.save(file, theChange()).fault, FileFault::WriteFailed);
    }

private slots:
    void readTakesTheBlockAndItsHeaderCopy()
    {
        const QString path = newFile();
        const SaveBlock block = readBlock(path);
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
        QCOMPARE(block.path(), path);
        QCOMPARE(readFile(path), Original);
    }

    // clang-format off
    void eachStepThatFailsOrMeetsTheGame_data()
    {
        QTest::addColumn<Case>("c");
        const ByteRange block{BlockOffset, BlockLength};
        const ByteRange header{HeaderOffset, 1};
        // Write calls: 0 the block, 1 the header copy, then the put-back's.
        // Read calls, each from the header copy to the block's end: 0 the
        // comparison, 1 the look after the flush, 2 and 3 the put-back's
        // looks before and after it.
        QTest::newRow("saved") << Case{{}, {}, {}, {}, FileFault::None, {}, withNew(8, true), 2};
        QTest::newRow("write fails before any byte: nothing to put back")
            << Case{{{0, 0}}, {}, {}, {}, FileFault::WriteFailed, {}, Original, 1};
        QTest::newRow("write fails before any byte, the look after it too: not said to be as it was")
            << Case{{{0, 0}}, {}, {1}, {}, FileFault::WriteFailed, {}, Original, 1, false, true};
        QTest::newRow("write stops at byte 3: put back")
            << Case{{{0, 3}, {1, 0}}, {}, {}, {}, FileFault::WriteFailed, {}, Original, 3};
        QTest::newRow("write stops at byte 3, its put-back fails")
            << Case{{{0, 3}, {1, 0}, {2, 0}}, {}, {}, {}, FileFault::WriteFailed, {{BlockOffset, 3}}, withNew(3, false), 3};
        QTest::newRow("header copy's write fails: the block is put back")
            << Case{{{1, 0}}, {}, {}, {}, FileFault::WriteFailed, {}, Original, 3};
        QTest::newRow("header copy's write fails, the block's put-back too")
            << Case{{{1, 0}, {2, 0}}, {}, {}, {}, FileFault::WriteFailed, {block}, withNew(8, false), 3};
        QTest::newRow("flush fails: put back")
            << Case{{}, {0}, {}, {}, FileFault::FlushFailed, {}, Original, 4};
        QTest::newRow("flush fails, the put-back's flush too")
            << Case{{}, {0, 1}, {}, {}, FileFault::FlushFailed, {block, header}, Original, 4};
        QTest::newRow("flush fails, the block's put-back fails, the header's is made")
            << Case{{{2, 0}}, {0}, {}, {}, FileFault::FlushFailed, {block}, withNew(8, false), 4};
        QTest::newRow("flush fails, the block's put-back fails, the header's is made, its flush fails: both named")
            << Case{{{2, 0}}, {0, 1}, {}, {}, FileFault::FlushFailed, {block, header}, withNew(8, false), 4};
        QTest::newRow("read-back fails: put back")
            << Case{{}, {}, {1}, {}, FileFault::ReadBackFailed, {}, Original, 4};
        QTest::newRow("read-back fails, the put-back's read-back too")
            << Case{{}, {}, {1, 3}, {}, FileFault::ReadBackFailed, {block, header}, Original, 4};
        QTest::newRow("read-back fails, and the look before the put-back: nothing written blind")
            << Case{{}, {}, {1, 2}, {}, FileFault::ReadBackFailed, {block, header}, withNew(8, true), 2, false, true};
        QTest::newRow("the game saves other bytes during the flush: nothing more written")
            << Case{{}, {}, {}, patternBytes(64, 9), FileFault::OverwrittenDuringSave, {}, patternBytes(64, 9), 2};
        QTest::newRow("the game saves the old bytes during the flush: it is named, nothing more written")
            << Case{{}, {}, {}, Original, FileFault::OverwrittenDuringSave, {}, Original, 2};
        QTest::newRow("the read-back fails and differs, and the look before the put-back fails")
            << Case{{}, {}, {1, 2}, withNew(8, false), FileFault::ReadBackFailed, {block, header}, withNew(8, false), 2,
                    false, true};
        QTest::newRow("the game saves a header copy of its own: the block may stay the editor's")
            << Case{{}, {}, {}, withByte(withNew(8, true), HeaderOffset, 'g'), FileFault::OverwrittenDuringSave,
                    {block}, withByte(withNew(8, true), HeaderOffset, 'g'), 2};
        QTest::newRow("the game puts the old header copy back: named, nothing more written")
            << Case{{}, {}, {}, withNew(8, false), FileFault::OverwrittenDuringSave, {block}, withNew(8, false), 2};
        QTest::newRow("the game cuts the file short: its length tells, the block is gone")
            << Case{{}, {}, {}, Original.first(BlockOffset), FileFault::OverwrittenDuringSave, {},
                    Original.first(BlockOffset), 2};
        QTest::newRow("the game cuts the file short and the path check fails: the block is still gone")
            << Case{{}, {}, {}, Original.first(BlockOffset), FileFault::OverwrittenDuringSave, {},
                    Original.first(BlockOffset), 2, false, false, {}, {0}};
        // Length calls: 0 the comparison's, 1 the look after the flush, 2
        // and 3 the put-back's looks. Path checks: 0 the look after the
        // flush, 1 and 2 the put-back's.
        QTest::newRow("the length call fails at the comparison: nothing written")
            << Case{{}, {}, {}, {}, FileFault::ReadFailed, {}, Original, 0, false, false, {0}};
        QTest::newRow("the length call fails at the look: no other program's doing, put back")
            << Case{{}, {}, {}, {}, FileFault::ReadBackFailed, {}, Original, 4, false, false, {1}};
        QTest::newRow("the length call fails at the look and the next: nothing written blind")
            << Case{{}, {}, {}, {}, FileFault::ReadBackFailed, {block, header}, withNew(8, true), 2, false, true, {1, 2}};
        QTest::newRow("the path check fails at the look: not a new file, put back")
            << Case{{}, {}, {}, {}, FileFault::ReadBackFailed, {}, Original, 4, false, false, {}, {0}};
        QTest::newRow("the path check fails at the look and the next: the bytes that landed named")
            << Case{{}, {}, {}, {}, FileFault::ReadBackFailed, {block, header}, withNew(8, true), 2, false, true, {}, {0, 1}};
        QTest::newRow("the game appends to the file during the flush: its length tells")
            << Case{{}, {}, {}, withNew(8, true) + "tail", FileFault::OverwrittenDuringSave, {block, header},
                    withNew(8, true) + "tail", 2};
        QTest::newRow("no byte landed, the game saves the player's values: not put back, the game named")
            << Case{{{0, 0}}, {}, {}, withNew(8, true), FileFault::OverwrittenDuringSave, {}, withNew(8, true), 1,
                    false, false, {}, {}, ScriptedFile::Call::Size, 1};
        QTest::newRow("three bytes landed, the game saves the player's values: those three named")
            << Case{{{0, 3}, {1, 0}}, {}, {}, withNew(8, true), FileFault::OverwrittenDuringSave, {{BlockOffset, 3}},
                    withNew(8, true), 2, false, false, {}, {}, ScriptedFile::Call::Size, 1};
        // Path checks when the flush fails: 0 and 1 the put-back's looks.
        QTest::newRow("flush fails, the game saves, the look before the put-back fails a call: the game named")
            << Case{{}, {0}, {}, patternBytes(64, 9), FileFault::OverwrittenDuringSave, {}, patternBytes(64, 9), 2,
                    false, false, {}, {0}};
        QTest::newRow("flush fails, put back, the game saves, the look after it fails a call: the game named")
            << Case{{}, {0}, {}, patternBytes(64, 9), FileFault::OverwrittenDuringSave, {}, patternBytes(64, 9), 4,
                    false, false, {}, {1}, ScriptedFile::Call::Flush, 1};
        QTest::newRow("flush fails, the block's put-back does not land, the game saves: only its bytes are the game's")
            << Case{{{2, 0}}, {0}, {}, withByte(Original, HeaderOffset, 'g'), FileFault::OverwrittenDuringSave, {},
                    withByte(Original, HeaderOffset, 'g'), 4, false, false, {}, {}, ScriptedFile::Call::Size, 2};
        QTest::newRow("another program's lock refuses the comparison: nothing written")
            << Case{{}, {}, {0}, {}, FileFault::HeldOpen, {}, Original, 0, true};
        QTest::newRow("another program's lock refuses the write: nothing written")
            << Case{{{0, 0}}, {}, {}, {}, FileFault::HeldOpen, {}, Original, 1, true};
    }
    // clang-format on

    // Every case: the fault, the bytes named as possibly damaged, the whole
    // file afterwards, and how many write calls the block made: a put-back
    // writes only the bytes that landed and are still the editor's, and
    // nothing where the block does not know what the file holds.
    void eachStepThatFailsOrMeetsTheGame()
    {
        QFETCH(Case, c);
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.writeLands = c.writeLands;
        file.failingFlushes = c.failingFlushes;
        file.failingReads = c.failingReads;
        file.failuresAreAnotherProgramsLock = c.anotherProgramsLock;
        file.failingSizes = c.failingSizes;
        file.failingPathChecks = c.failingPathChecks;
        if (!c.gameWritesAtFlush.isEmpty()) {
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call == c.gameCall && next.ofKind == c.gameCallNumber)
                    writeFile(path, c.gameWritesAtFlush);
            };
        }

        const FileResult result = block.save(file, theChange());
        QCOMPARE(result.fault, c.fault);
        QCOMPARE(result.mayBeDamaged, c.mayBeDamaged);
        QCOMPARE(result.notLookedAt, c.notLookedAt);
        QCOMPARE(readFile(path), c.fileAfter);
        QCOMPARE(file.count(ScriptedFile::Call::Write), c.writes);
        QCOMPARE(block.mayHoldFailedSave(), c.mayBeDamaged);
        // What the block knows is what the file held before, unless saved.
        QCOMPARE(block.bytes(),
                 (c.fault == FileFault::None ? withNew(8, true) : Original).mid(BlockOffset, BlockLength));
    }

    // clang-format off
    void savePathMovedDuringTheFlushIsReported_data()
    {
        QTest::addColumn<bool>("replaced"); // a new file renamed over the save, or the save deleted
        QTest::newRow("a new file renamed over it") << true;
        QTest::newRow("deleted") << false;
    }
    // clang-format on

    // The game puts a new file in the save's place, or deletes it first,
    // while it is being saved: the bytes went to the old file, the new one
    // is left alone, and each is told in its own words.
    void savePathMovedDuringTheFlushIsReported()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename over a file another holds open, and keeps a deleted file's name while "
              "it is open");
#endif
        QFETCH(bool, replaced);
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        const QByteArray replacement = patternBytes(64, 5);
        {
            ScriptedFile file(path);
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call != ScriptedFile::Call::Flush)
                    return;
                if (!replaced) {
                    QVERIFY(QFile::remove(path));
                    return;
                }
                renameNewFileOver(path, replacement);
            };
            QCOMPARE(block.save(file, theChange()).fault,
                     replaced ? FileFault::ReplacedDuringSave : FileFault::RemovedDuringSave);
        }
        QCOMPARE(readFile(path), replaced ? replacement : QByteArray());
        QVERIFY(replaced || !QFileInfo::exists(path));
        QVERIFY(block.mayHoldFailedSave().isEmpty());
    }

    // The reason a call failed is that call's own: a later call that
    // succeeds leaves none behind for a message to carry.
    void reasonIsTheLastCallsOwn()
    {
        const QString path = newFile();
        SaveFile file(path);
        QVERIFY(file.open().succeeded());
        QVERIFY(!file.read(-1, 1)); // before the start
        QVERIFY(!file.reason().isEmpty());
        QCOMPARE(file.size(), Original.size());
        QCOMPARE(file.reason(), QString());
        // The end of the file is no failure: fewer bytes, and no reason.
        QVERIFY(!file.read(-1, 1));
        QCOMPARE(file.read(Original.size() - 1, 2), std::optional(Original.last(1)));
        QCOMPARE(file.reason(), QString());
    }

    // A length the system cannot give (here of a file never opened) is
    // -1, with the system's words.
    void failingLengthIsTold()
    {
        const SaveFile file(newFile());
        QCOMPARE(file.size(), -1);
        QVERIFY(!file.reason().isEmpty());
    }

    // An identity the system cannot give (here of a file never opened) is
    // none, with the system's words, and the path's check cannot tell:
    // the file at the path is not taken for another one.
    void failingIdentityCallIsTold()
    {
        const SaveFile file(newFile());
        QVERIFY(!file.identity());
        QVERIFY(!file.reason().isEmpty());
        QCOMPARE(file.pathNow(), PathNow::Unknown);
    }

    // The path's check fails during the save (here the name became a link
    // to itself, which the system cannot follow): no new file is claimed,
    // and the bytes that landed are named.
    void pathThatCannotBeCheckedIsNoNewFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a link to itself is a Linux file system's");
#endif
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call != ScriptedFile::Call::Flush)
                return;
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(path, path));
        };
        const FileResult result = block.save(file, theChange());
        QCOMPARE(result.fault, FileFault::ReadBackFailed);
        QVERIFY(result.notLookedAt);
        QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{BlockOffset, BlockLength}, {HeaderOffset, 1}}));
    }

    // The system refuses the path's check (the save's folder no longer lets
    // this program look in it): the file is still there, not removed, and
    // the bytes that landed are named.
    void pathCheckRefusedIsNoRemovedSave()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder's search permission is a Linux file system's");
#else
        const QString folder = folders.next();
        const QString path = writeFile(folder + QStringLiteral("/save.e5s"), Original);
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        std::optional<CheckedAsAnyUser> anyUser;
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0) {
                anyUser.emplace();
                QVERIFY(QFile::setPermissions(folder, QFile::WriteOwner | QFile::ReadOwner));
            }
        };
        const FileResult result = block.save(file, theChange());
        anyUser.reset();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(result.fault, FileFault::ReadBackFailed);
        QVERIFY(result.notLookedAt);
        QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{BlockOffset, BlockLength}, {HeaderOffset, 1}}));
        QCOMPARE(readFile(path), withNew(8, true));
#endif
    }

    // The game moves the save's folder away and puts a file of that name in
    // its place: the path names no file, and the save is told removed.
    void folderReplacedByAFileIsARemovedSave()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename a folder that holds a file another holds open");
#endif
        const QString folder = folders.next();
        const QString path = writeFile(folder + QStringLiteral("/Sv01d.e5s"), Original);
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call != ScriptedFile::Call::Flush)
                return;
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".old")));
            writeFile(folder, "not a folder");
        };
        QCOMPARE(block.save(file, theChange()).fault, FileFault::RemovedDuringSave);
    }

    // clang-format off
    void everyByteTheSaveWasDecidedOnIsCompared_data()
    {
        QTest::addColumn<int>("offset"); // the byte the game changes before the save
        QTest::addColumn<int>("decidedLength");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a new byte's place") << BlockOffset << -1 << true;
        QTest::newRow("a byte the new bytes leave, decided on") << BlockOffset + 7 << -1 << true;
        QTest::newRow("the header copy") << HeaderOffset << -1 << true;
        QTest::newRow("a byte outside the decided part") << BlockOffset + 7 << 4 << false;
        QTest::newRow("a byte outside the block") << BlockOffset + 8 << -1 << false;
    }
    // clang-format on

    // The change writes the block's first four bytes and the header copy.
    void everyByteTheSaveWasDecidedOnIsCompared()
    {
        QFETCH(int, offset);
        QFETCH(int, decidedLength);
        QFETCH(bool, refused);
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        const QByteArray gameSaved = withByte(Original, offset, char(Original[offset] ^ 0x5A));
        writeFile(path, gameSaved);
        const BlockChange change{
            .bytes = NewBytes.first(4), .decidedLength = decidedLength, .headerCopies = {{HeaderOffset, NewHeader}}};
        QCOMPARE(block.save(change).fault, refused ? FileFault::ChangedSinceRead : FileFault::None);
        QByteArray expected = gameSaved;
        if (!refused) {
            expected.replace(BlockOffset, 4, NewBytes.first(4));
            expected[HeaderOffset] = NewHeader;
        }
        QCOMPARE(readFile(path), expected);
    }

    // Bytes a failed save left are the editor's own: the next save takes a
    // mix of them for its own block, but not a byte of the game's, and a
    // read says they may be there until a save of them succeeds.
    // clang-format off
    void bytesOfAFailedSaveAreRemembered_data()
    {
        QTest::addColumn<bool>("gameSaves");
        QTest::addColumn<bool>("readFirst");
        QTest::newRow("saved again") << false << false;
        QTest::newRow("read, then saved again") << false << true;
        QTest::newRow("the game changed a byte the failed save left") << true << false;
    }
    // clang-format on

    void bytesOfAFailedSaveAreRemembered()
    {
        QFETCH(bool, gameSaves);
        QFETCH(bool, readFirst);
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        const QList<ByteRange> torn{{BlockOffset, 3}};
        QCOMPARE(readFile(path), withNew(3, false));
        if (readFirst) {
            QCOMPARE(block.read(path).fault, FileFault::None);
            QCOMPARE(block.bytes(), withNew(3, false).mid(BlockOffset, BlockLength));
            QCOMPARE(block.mayHoldFailedSave(), torn);
        }
        QByteArray expected = withNew(8, true);
        if (gameSaves) {
            expected = withByte(withNew(3, false), BlockOffset + 1, 'z');
            writeFile(path, expected);
        }
        QCOMPARE(block.save(theChange()).fault, gameSaves ? FileFault::ChangedSinceRead : FileFault::None);
        QCOMPARE(readFile(path), expected);
        QCOMPARE(block.mayHoldFailedSave(), gameSaves ? torn : QList<ByteRange>());

        // Another file is another save: nothing of the failed one is known
        // there. Back on the first, the bytes it still holds are.
        const QString other = newFile();
        QCOMPARE(block.read(other).fault, FileFault::None);
        QVERIFY(block.mayHoldFailedSave().isEmpty());
        QCOMPARE(block.read(path).fault, FileFault::None);
        const QList<ByteRange> stillThere{{BlockOffset, 1}, {BlockOffset + 2, 1}};
        QCOMPARE(block.mayHoldFailedSave(), gameSaves ? stillThere : QList<ByteRange>());
    }

    // Two failed saves of different bytes at one place: the file may hold
    // either one. The second's put-back lands the first's bytes but cannot
    // flush them: they are still named.
    void twoFailedSavesAtOnePlaceAreBothRemembered()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        {
            ScriptedFile file(path);
            file.failingFlushes = {0, 1};
            QCOMPARE(block.save(file, {.bytes = "abcdefgh", .headerCopies = {{HeaderOffset, 'x'}}}).fault,
                     FileFault::FlushFailed);
        }
        QCOMPARE(readFile(path), withNew(3, false));
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, 3}}));
    }

    // A save of other bytes of the block leaves a failed save's bytes
    // where the file still holds them remembered; one that writes the
    // header copy anew settles the header copy a failed save left.
    void aSaveSettlesOnlyItsOwnBytes()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        QCOMPARE(block.save({.at = 5, .bytes = "xy"}).fault, FileFault::None);
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, 3}}));

        const QString other = newFile();
        SaveBlock blind = readBlock(other);
        {
            ScriptedFile file(other);
            file.failingReads = {1, 2};
            QCOMPARE(blind.save(file, theChange()).fault, FileFault::ReadBackFailed);
        }
        QCOMPARE(blind.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, BlockLength}, {HeaderOffset, 1}}));
        QCOMPARE(blind.save(theChange()).fault, FileFault::None);
        QVERIFY(blind.mayHoldFailedSave().isEmpty());
    }

    // A new file renamed over the save is another file: what a failed save
    // left in the old one does not make its bytes the editor's, even where
    // they are the same, and nothing is written over them.
    // (Where the system cannot tell files apart, see failedSaveInAFileMadeAnew.)
    void aNewFileInheritsNoFailedSave()
    {
        const QString path = newFile();
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        {
            ScriptedFile reading(path);
            reading.tellsFilesApart = true;
            QCOMPARE(block.read(reading).fault, FileFault::None);
        }
        leaveTornSave(block, path, true);
        renameNewFileOver(path, withNew(3, false));
        ScriptedFile saving(path);
        saving.tellsFilesApart = true;
        QCOMPARE(block.save(saving, theChange()).fault, FileFault::ChangedSinceRead);
        QCOMPARE(readFile(path), withNew(3, false));
    }

    // A second save that fails after a first one did puts back what the
    // file held when it compared: the first failure's bytes, still named.
    void failedSaveAfterAFailedOnePutsBackWhatTheFileHeld()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        const QList<ByteRange> torn{{BlockOffset, 3}};
        ScriptedFile file(path);
        file.failingFlushes = {0};
        const FileResult result = block.save(file, {.bytes = "abcdefgh", .headerCopies = {{HeaderOffset, 'x'}}});
        QCOMPARE(result.fault, FileFault::FlushFailed);
        QVERIFY(result.mayBeDamaged.isEmpty());
        QCOMPARE(readFile(path), withNew(3, false));
        QCOMPARE(block.mayHoldFailedSave(), torn);
    }

    // A failed save's bytes reached the device, but the flush failed, and so
    // did the put-back's flush: the cache, which the game reads now, holds
    // the old bytes, and the device the editor's. Coming back keeps the old
    // bytes as the file's and names the editor's; a later save of other
    // bytes writes the old ones over the editor's on the device.
    void failedSaveOnTheDeviceAloneStaysTheEditors()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        QHash<qint64, char> editorsOnDevice;
        for (int i = 0; i < BlockLength; ++i)
            editorsOnDevice.insert(BlockOffset + i, NewBytes[i]);
        {
            ScriptedFile file(path);
            file.failingFlushes = {0, 1};
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0)
                    file.onDevice = editorsOnDevice;
            };
            const FileResult result = block.save(file, {.bytes = NewBytes});
            QCOMPARE(result.fault, FileFault::FlushFailed);
            QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{BlockOffset, BlockLength}}));
        }
        QCOMPARE(readFile(path), Original);

        for (int comingBack = 0; comingBack < 2; ++comingBack) {
            ScriptedFile file(path);
            file.onDevice = editorsOnDevice;
            const SaveBlock::FileCheck check = block.check(file);
            QCOMPARE(check.result.fault, FileFault::None);
            QVERIFY(check.otherBytes.isEmpty());
            QCOMPARE(check.bytes.first(BlockLength), Original.mid(BlockOffset, BlockLength));
            block.take(check);
            QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, BlockLength}}));
        }

        ScriptedFile file(path);
        file.onDevice = editorsOnDevice;
        QCOMPARE(block.save(file, {.at = 0, .bytes = "x"}).fault, FileFault::None);
        QByteArray expected = Original;
        expected[BlockOffset] = 'x';
        QCOMPARE(readFile(path), expected);
        QCOMPARE(file.onDevice, (QHash<qint64, char>{}));
        QVERIFY(block.mayHoldFailedSave().isEmpty());
    }

    // After a failed flush the game writes a byte of the block: its write is
    // in the cache, whatever the device still holds, and the next save
    // writes nothing over it.
    void gameWriteAfterAFailedFlushIsSeenInTheCache()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        {
            ScriptedFile file(path);
            file.failingFlushes = {0};
            QCOMPARE(block.save(file, {.bytes = NewBytes}).fault, FileFault::FlushFailed);
        }
        QCOMPARE(readFile(path), Original);
        QByteArray gameSaved = Original;
        gameSaved[BlockOffset + 5] = '!';
        writeFile(path, gameSaved);

        ScriptedFile file(path);
        file.onDevice = {{BlockOffset + 5, Original[BlockOffset + 5]}};
        QCOMPARE(block.save(file, {.at = 0, .bytes = "x"}).fault, FileFault::ChangedSinceRead);
        QCOMPARE(readFile(path), gameSaved);
    }

    // The game saved the old bytes back over what a failed save left: the
    // next save, finding them there, forgets that failed save's bytes, and
    // when it fails itself it names none of them.
    void failedSaveBytesTheGameWroteOverAreForgotten()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        writeFile(path, Original);
        ScriptedFile file(path);
        file.failingFlushes = {0};
        const FileResult result = block.save(file, {.at = 5, .bytes = "xy"});
        QCOMPARE(result.fault, FileFault::FlushFailed);
        QVERIFY(result.mayBeDamaged.isEmpty());
        QCOMPARE(readFile(path), Original);
        QVERIFY(block.mayHoldFailedSave().isEmpty());
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
    }

    // A save of exactly the bytes a failed save left writes them again and
    // flushes them, as no flush ever put them on the device (and Linux does
    // not retry a failed write-back); once that succeeded they are the
    // player's, no longer a failed save's.
    void savingWhatAFailedSaveLeftSettlesIt_data()
    {
        QTest::addColumn<bool>("flushFails");
        QTest::addColumn<bool>("headerCopy"); // what the failed save left: the header copy, or block bytes
        QTest::newRow("block bytes, flushed") << false << false;
        QTest::newRow("block bytes, the flush fails") << true << false;
        QTest::newRow("the header copy, flushed") << false << true;
        QTest::newRow("the header copy, the flush fails") << true << true;
    }
    void savingWhatAFailedSaveLeftSettlesIt()
    {
        QFETCH(bool, flushFails);
        QFETCH(bool, headerCopy);
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        QList<ByteRange> left{{BlockOffset, 3}};
        BlockChange change{.bytes = NewBytes.first(3), .decidedLength = 3};
        QList<std::pair<qint64, QByteArray>> written{{BlockOffset, NewBytes.first(3)}};
        if (headerCopy) {
            // The flush fails, the block is put back, the header copy's
            // put-back does not land.
            ScriptedFile failing(path);
            failing.failingFlushes = {0};
            failing.writeLands = {{3, 0}};
            QCOMPARE(block.save(failing, theChange()).fault, FileFault::FlushFailed);
            left = {{HeaderOffset, 1}};
            change = {
                .bytes = Original.mid(BlockOffset, 1), .decidedLength = 1, .headerCopies = {{HeaderOffset, NewHeader}}};
            written = {{HeaderOffset, QByteArray(1, NewHeader)}};
        } else {
            leaveTornSave(block, path);
        }
        QCOMPARE(block.mayHoldFailedSave(), left);
        const QByteArray before = readFile(path);
        ScriptedFile file(path);
        if (flushFails)
            file.failingFlushes = {0};
        const FileResult result = block.save(file, change);
        QCOMPARE(result.fault, flushFails ? FileFault::FlushFailed : FileFault::None);
        QCOMPARE(file.landed, written);
        QCOMPARE(file.count(ScriptedFile::Call::Flush), 1);
        QCOMPARE(block.mayHoldFailedSave(), flushFails ? left : QList<ByteRange>());
        QCOMPARE(readFile(path), before);
    }

    // Reads and writes the system shortens are continued to their end.
    void shortenedCallsAreContinued()
    {
        const QString path = newFile();
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        ScriptedFile reading(path);
        reading.readBytesPerCall = 3;
        QCOMPARE(block.read(reading).fault, FileFault::None);
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
        ScriptedFile saving(path);
        saving.readBytesPerCall = 3;
        saving.writeBytesPerCall = 3;
        QCOMPARE(block.save(saving, theChange()).fault, FileFault::None);
        QCOMPARE(readFile(path), withNew(8, true));
        QCOMPARE(saving.count(ScriptedFile::Call::Write), 4); // 3 + 3 + 2 bytes of the block, 1 of its copy
    }

    // A read takes the header copy anew: the game's change there is known.
    void readTakesTheHeaderCopyAnew()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        const QByteArray gameSaved = withByte(Original, HeaderOffset, 'g');
        writeFile(path, gameSaved);
        QCOMPARE(block.save(theChange()).fault, FileFault::ChangedSinceRead);
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.save(theChange()).fault, FileFault::None);
        QCOMPARE(readFile(path), withNew(8, true));
    }

    // clang-format off
    void failuresLeaveTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("missing") << "missing" << FileFault::Missing;
        QTest::newRow("folder") << "folder" << FileFault::NotAFile;
        QTest::newRow("read-only") << "read-only" << FileFault::ReadOnly;
        QTest::newRow("block past the end") << "short" << FileFault::TooShort;
    }
    // clang-format on

    // A read fails as the save after it does, and neither changes the file
    // nor what the block knows.
    void failuresLeaveTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(FileFault, fault);
        QString path = folders.filePath(QStringLiteral("fault-") + kind);
        const QByteArray original = kind == QLatin1String("short") ? Original.first(BlockOffset + 4) : Original;
        SaveBlock block = readBlock(newFile());
        const QByteArray known = block.bytes().toByteArray();
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind != QLatin1String("missing"))
            writeFile(path, original);
        if (kind == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        QCOMPARE(block.read(path).fault, fault);
        QCOMPARE(block.bytes(), known);
        SaveFile file(path);
        QCOMPARE(block.save(file, theChange()).fault, fault);
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readFile(path), original);
    }

    void headerCopyPastTheEndIsNotWritten()
    {
        const QString path = newFile(Original.first(BlockOffset + BlockLength));
        SaveBlock block(BlockOffset, BlockLength, {BlockOffset + BlockLength});
        QCOMPARE(block.read(path).fault, FileFault::TooShort);
        SaveFile file(path);
        QCOMPARE(block.save(file, {.bytes = NewBytes, .headerCopies = {{BlockOffset + BlockLength, 1}}}).fault,
                 FileFault::TooShort);
        QCOMPARE(readFile(path), Original.first(BlockOffset + BlockLength));
    }

    // The game cuts the file short between the length call and the read:
    // the block lies beyond the end, as if the length had told, and nothing
    // is written.
    void fileCutShortAsItIsReadIsTooShort()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        for (const bool saving : {false, true}) {
            writeFile(path, Original);
            ScriptedFile file(path);
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call == ScriptedFile::Call::Read)
                    writeFile(path, Original.first(BlockOffset + 1));
            };
            const FileResult result = saving ? block.save(file, theChange()) : block.read(file);
            QCOMPARE(result.fault, FileFault::TooShort);
            QCOMPARE(file.count(ScriptedFile::Call::Write), 0);
            QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
        }
    }

    // clang-format off
    void fileOfAnotherLengthIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("length"); // of the file at the path by then
        QTest::addColumn<FileFault>("fault");
        const QList<std::pair<const char *, int>> lengths{
            {"another save of the game", 49999}, {"the other game's save", 22000},
            {"no game's save", 30000}, {"cut short", 40}};
        for (const char *moment : {"read", "check", "save", "save, the game writing as it is compared"}) {
            for (const auto &[name, length] : lengths) {
                QTest::addRow("%s, %s", moment, name)
                    << QString(moment) << length << (length == 49999 ? FileFault::None : FileFault::NotTheOpenedGame);
            }
        }
    }
    // clang-format on

    // A block read for a game's save takes, checks and saves only a file
    // of a length of that game's saves, whatever its bytes: each file here
    // holds the same bytes where it is long enough.
    void fileOfAnotherLengthIsNeitherReadNorWritten()
    {
        QFETCH(QString, moment);
        QFETCH(int, length);
        QFETCH(FileFault, fault);
        const QByteArray opened = patternBytes(45000);
        const QByteArray replacement = patternBytes(length);
        const QString path = newFile(opened);
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        if (moment == QLatin1String("read")) {
            writeFile(path, replacement);
            QCOMPARE(block.read(path, Game::LB).fault, fault);
            QCOMPARE(block.path(), fault == FileFault::None ? path : QString());
            QCOMPARE(readFile(path), replacement);
            return;
        }
        QCOMPARE(block.read(path, Game::LB).fault, FileFault::None);
        if (moment == QLatin1String("check")) {
            writeFile(path, replacement);
            const SaveBlock::FileCheck check = block.check();
            QCOMPARE(check.result.fault, fault);
            QVERIFY(check.otherBytes.isEmpty());
        } else {
            ScriptedFile file(path);
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call == ScriptedFile::Call::Size && next.ofKind == 0)
                    writeFile(path, replacement);
            };
            if (moment == QLatin1String("save"))
                writeFile(path, replacement);
            QCOMPARE(block.save(file, theChange()).fault, fault);
            if (fault != FileFault::None) {
                QCOMPARE(file.count(ScriptedFile::Call::Write), 0);
                QCOMPARE(readFile(path), replacement);
            }
        }
        // A block read without a game takes a file of any length.
        SaveBlock anyLength(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(anyLength.read(path).fault,
                 length < BlockOffset + BlockLength ? FileFault::TooShort : FileFault::None);
    }

    // Coming back, the check names where the file holds bytes the block
    // neither knows nor left there in a failed save.
    void checkNamesWhereAnotherProgramWrote()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path); // the file holds the first three new bytes
        QByteArray byTheGame = withNew(3, false);
        byTheGame = withByte(byTheGame, BlockOffset + 5, 'x');
        byTheGame = withByte(byTheGame, BlockOffset + 6, 'y');
        byTheGame = withByte(byTheGame, HeaderOffset, 'z');
        writeFile(path, byTheGame);
        const SaveBlock::FileCheck check = block.check();
        QVERIFY(check.result.succeeded());
        QVERIFY(!check.anotherFile);
        QCOMPARE(check.otherBytes, (QList<ByteRange>{{BlockOffset + 5, 2}, {HeaderOffset, 1}}));
        QCOMPARE(check.bytes, byTheGame.mid(BlockOffset, BlockLength) + byTheGame.mid(HeaderOffset, 1));
    }

    // clang-format off
    void failingIdentityIsNoOtherFile_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("read") << "read";
        QTest::newRow("check") << "check";
        QTest::newRow("save, before anything is written") << "save";
        QTest::newRow("save, the look's path check") << "look";
    }
    // clang-format on

    // When the system cannot say which file the path's opening is, nothing
    // is said of it as of another file: a read or check fails, a save
    // writes nothing, and a look that cannot tell puts the bytes back.
    void failingIdentityIsNoOtherFile()
    {
        QFETCH(QString, step);
        const QString path = newFile();
        ScriptedFile file(path);
        if (step == QLatin1String("read")) {
            file.failingIdentities = {0};
            SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
            QCOMPARE(block.read(file).fault, FileFault::ReadFailed);
            QCOMPARE(block.path(), QString());
            return;
        }
        SaveBlock block = readBlock(path);
        if (step == QLatin1String("check")) {
            file.failingIdentities = {0};
            const SaveBlock::FileCheck check = block.check(file);
            QCOMPARE(check.result.fault, FileFault::ReadFailed);
            QVERIFY(!check.anotherFile);
            return;
        }
        file.failingIdentities = {step == QLatin1String("save") ? 0 : 1};
        const FileResult result = block.save(file, theChange());
        QCOMPARE(result.fault, step == QLatin1String("save") ? FileFault::ReadFailed : FileFault::ReadBackFailed);
        QCOMPARE(result.mayBeDamaged, QList<ByteRange>());
        QCOMPARE(file.count(ScriptedFile::Call::Write), step == QLatin1String("save") ? 0 : 4);
        QCOMPARE(readFile(path), Original);
        QVERIFY(block.mayHoldFailedSave().isEmpty());
    }

    // The game deletes the save after a failed save of the editor's and
    // writes it anew, and the file system gives the new file the old one's
    // number: it is another file all the same, which holds nothing of the
    // failed save.
    void newFileWithTheOldNumberIsAnotherFile()
    {
#ifdef Q_OS_WIN
        QSKIP("NTFS's file numbers hold a sequence number; Wine's are the Linux file system's numbers without one");
#endif
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        const auto numberOf = [&] {
            SaveFile file(path);
            return file.open().succeeded() ? file.identity().value_or(FileIdentity{}).index : 0;
        };
        const quint64 number = numberOf();
        QVERIFY(QFile::remove(path));
        writeFile(path, withNew(3, false));
        if (numberOf() != number)
            QSKIP("the file system gave the new file another number");
        QVERIFY(block.check().anotherFile);
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.mayHoldFailedSave(), QList<ByteRange>());
    }

    // The look after a save reads what the save wrote from the device, not
    // from the cache, even where another program has just written the file
    // and the cache holds all of it: the kernel counts the bytes it fetched
    // from storage for this program.
    void lookReadsTheDevice()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows reads the look through its cache");
#else
        const auto fetchedFromStorage = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : io.readAll().split('\n')) {
                if (line.startsWith("read_bytes:"))
                    return line.mid(11).trimmed().toLongLong();
            }
            return qint64(-1);
        };
        if (fetchedFromStorage() < 0)
            QSKIP("the kernel counts no bytes fetched from storage here");
        const QString path = newFile(patternBytes(64 * 1024));
        if (QStorageInfo(path).fileSystemType() == "tmpfs")
            QSKIP("tmpfs keeps files in memory only: there is no device to read");
        SaveBlock block = readBlock(path);
        const qint64 before = fetchedFromStorage();
        QCOMPARE(block.save(theChange()).fault, FileFault::None);
        const qint64 fetched = fetchedFromStorage() - before;
        QVERIFY2(fetched >= 4096, qPrintable(QStringLiteral("%1 bytes fetched from storage").arg(fetched)));
#endif
    }

    // A read of another file that fails leaves the block with the file it
    // knew: saves still go there, and what it knows of it stays.
    void failedReadKeepsTheFileRead()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        QCOMPARE(block.read(folders.next() + QStringLiteral(".e5s")).fault, FileFault::Missing);
        writeFile(path, Original.first(BlockOffset));
        QCOMPARE(block.read(path).fault, FileFault::TooShort);
        writeFile(path, Original);
        QCOMPARE(block.path(), path);
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
        QCOMPARE(block.save(theChange()).fault, FileFault::None);
        QCOMPARE(readFile(path), withNew(8, true));
    }

    // A file is read-only only when nobody may write it: a write permission
    // of the group's or others' is none of the player's marks.
    void writableByAnyoneIsNoReadOnlySave()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has one read-only attribute");
#endif
        const QString path = newFile();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup));
        SaveFile file(path);
        QVERIFY(file.open().fault != FileFault::ReadOnly);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        SaveFile marked(path);
        QCOMPARE(marked.open().fault, FileFault::ReadOnly);
    }

    // Each header copy has its own byte: read, compared and saved there.
    void twoHeaderCopiesEachInTheirPlace()
    {
        const QString path = newFile();
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset, HeaderOffset + 3});
        QCOMPARE(block.read(path).fault, FileFault::None);
        const BlockChange change{.bytes = NewBytes, .headerCopies = {{HeaderOffset, 'h'}, {HeaderOffset + 3, 'k'}}};
        QCOMPARE(block.save(change).fault, FileFault::None);
        QByteArray saved = withByte(withNew(8, false), HeaderOffset, 'h');
        saved[HeaderOffset + 3] = 'k';
        QCOMPARE(readFile(path), saved);
        QCOMPARE(block.check().otherBytes, QList<ByteRange>());
    }

    // A new file renamed over the save is another file to the check, and
    // bytes a failed save left in the old file are the new file's own.
    void checkTellsANewFileFromTheOldOne()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename over a file another holds open");
#endif
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        leaveTornSave(block, path);
        renameNewFileOver(path, withNew(3, false));
        const SaveBlock::FileCheck check = block.check();
        QVERIFY(check.anotherFile);
        QCOMPARE(check.otherBytes, (QList<ByteRange>{{BlockOffset, 3}}));

        // Taken, it is the file the block knows, and no failed save went
        // there.
        block.take(check);
        QVERIFY(!block.check().anotherFile);
        QCOMPARE(block.mayHoldFailedSave(), QList<ByteRange>());
    }

    // clang-format off
    void failedSaveInAFileMadeAnew_data()
    {
        QTest::addColumn<bool>("tellsFilesApart");
        QTest::newRow("the system tells files apart") << true;
        QTest::newRow("it cannot (FAT, a share)") << false;
    }
    // clang-format on

    // A failed save leaves the new bytes, and then the file at the save's
    // path is another one holding the very same bytes (the game saved it
    // anew, or a stick was plugged back and FAT numbered the file anew).
    // Where the system tells files apart, nothing failed in this one: a
    // byte the block does not know is another program's. Where it cannot,
    // the editor does not guess: the bytes are matched by what the file
    // holds, still taken for the failed save's, and saving again settles
    // them; a file that holds other bytes there holds nothing of it.
    void failedSaveInAFileMadeAnew()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename over a file another holds open");
#endif
        QFETCH(bool, tellsFilesApart);
        const auto scripted = [&](const QString &path) {
            auto file = std::make_unique<ScriptedFile>(path);
            file->tellsFilesApart = tellsFilesApart;
            return file;
        };
        const QString path = newFile();
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.read(*scripted(path)).fault, FileFault::None);
        leaveTornSave(block, path, tellsFilesApart);
        const QList<ByteRange> torn{{BlockOffset, 3}};
        QCOMPARE(block.mayHoldFailedSave(), torn);
        QCOMPARE(block.knowsWhichFile(), tellsFilesApart);

        renameNewFileOver(path, withNew(3, false));
        const SaveBlock::FileCheck check = block.check(*scripted(path));
        QVERIFY(check.anotherFile);
        QCOMPARE(check.otherBytes, tellsFilesApart ? torn : QList<ByteRange>());
        QCOMPARE(block.save(*scripted(path), theChange()).fault,
                 tellsFilesApart ? FileFault::ChangedSinceRead : FileFault::None);
        if (tellsFilesApart)
            return;
        QCOMPARE(block.mayHoldFailedSave(), QList<ByteRange>());

        // Other bytes there: nothing of the failed save is left.
        const QString second = newFile();
        SaveBlock other(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(other.read(*scripted(second)).fault, FileFault::None);
        leaveTornSave(other, second, false);
        renameNewFileOver(second, withByte(withNew(3, false), BlockOffset + 1, 'x'));
        QCOMPARE(other.read(*scripted(second)).fault, FileFault::None);
        QCOMPARE(other.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, 1}, {BlockOffset + 2, 1}}));
    }

    // The save is removed while the disk fails the look after the flush and
    // the one before the put-back: the path still tells it is gone.
    void saveRemovedWhileItsLooksFailIsToldGone()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine keeps a deleted file's name while it is open");
#endif
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.failingReads = {1, 2};
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0)
                QVERIFY(QFile::remove(path));
        };
        QCOMPARE(block.save(file, theChange()).fault, FileFault::RemovedDuringSave);
        QVERIFY(!QFileInfo::exists(path));
    }

    // The game cuts the file short at the flush, right before a byte the
    // editor wrote as 0: that byte lies past the end and is no byte of the
    // editor's there, whatever a read past the end would give.
    void byteJustPastTheEndIsNotSeen()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0)
                writeFile(path, Original.first(BlockOffset + 4));
        };
        const QByteArray withZero("ABCD\0FGH", BlockLength);
        const FileResult result = block.save(file, {.bytes = withZero});
        QCOMPARE(result.fault, FileFault::OverwrittenDuringSave);
        QCOMPARE(result.mayBeDamaged, QList<ByteRange>());
    }

    // The put-back's bytes are flushed once written, before its look.
    void putBackIsFlushedAfterItsWrite()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.failingFlushes = {0};
        QList<ScriptedFile::Call> calls;
        file.beforeCall = [&](const ScriptedFile::Next &next) { calls.append(next.call); };
        QCOMPARE(block.save(file, theChange()).fault, FileFault::FlushFailed);
        QCOMPARE(readFile(path), Original);
        const qsizetype lastWrite = calls.lastIndexOf(ScriptedFile::Call::Write);
        QCOMPARE(calls.count(ScriptedFile::Call::Write), 4);
        QVERIFY(calls.indexOf(ScriptedFile::Call::Flush, lastWrite) > lastWrite);
    }

    // A new file renamed over the save, then a save that fails there: what
    // it may have left is reported for the file it went to.
    void failedSaveToANewFileIsReportedForIt()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename over a file another holds open");
#endif
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        renameNewFileOver(path, Original);
        leaveTornSave(block, path);
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, 3}}));
        QVERIFY(!block.check().anotherFile);
    }

    // The game cuts the file short at the flush and writes it whole again
    // between the look's length call and its read: the look reads only as
    // far as the length it got, so the block's bytes are not named as the
    // editor's, only the header copy it saw.
    void lookReadsOnlyAsFarAsItsLength()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0)
                writeFile(path, Original.first(BlockOffset));
            if (next.call == ScriptedFile::Call::Read && next.ofKind == 1)
                writeFile(path, withNew(8, true));
        };
        const FileResult result = block.save(file, theChange());
        QCOMPARE(result.fault, FileFault::OverwrittenDuringSave);
        QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{HeaderOffset, 1}}));
    }

    // The game lengthens the file at the flush, and the look's path check
    // fails: the length it saw names the game, and nothing is put back,
    // whatever the file holds by the time a put-back would look.
    void lookThatSawAnotherLengthNamesTheGame()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        ScriptedFile file(path);
        file.failingPathChecks = {0};
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Flush && next.ofKind == 0)
                writeFile(path, Original + "tail");
            if (next.call == ScriptedFile::Call::Size && next.ofKind == 2)
                writeFile(path, Original);
        };
        QCOMPARE(block.save(file, theChange()).fault, FileFault::OverwrittenDuringSave);
        QCOMPARE(file.count(ScriptedFile::Call::Write), 2);
    }

    // What a check found is taken as a read at that moment would take it:
    // what the game wrote since is not, and the block still knows it is
    // not its own.
    void takingACheckIsAReadAtThatMoment()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        const QByteArray checked = withByte(Original, BlockOffset + 1, 'x');
        writeFile(path, checked);
        const SaveBlock::FileCheck check = block.check();
        writeFile(path, withByte(checked, BlockOffset + 4, 'y'));
        block.take(check);
        QCOMPARE(block.bytes(), checked.mid(BlockOffset, BlockLength));
        QCOMPARE(block.check().otherBytes, (QList<ByteRange>{{BlockOffset + 4, 1}}));
    }

    // Where a save of a change compares and writes, and where the whole
    // block lies.
    void bytesOfTheBlockAndOfAChange()
    {
        const SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.fileBytes(), (QList<ByteRange>{{BlockOffset, BlockLength}, {HeaderOffset, 1}}));
        QCOMPARE(block.bytesSavedBy({.bytes = NewBytes}), (QList<ByteRange>{{BlockOffset, BlockLength}}));
        QCOMPARE(
            block.bytesSavedBy(
                {.at = 3, .bytes = "AB", .decidedFrom = 2, .decidedLength = 4, .headerCopies = {{HeaderOffset, 1}}}),
            (QList<ByteRange>{{BlockOffset + 2, 4}, {HeaderOffset, 1}}));
    }

    void blockEndingAtTheLastByteIsWritten()
    {
        const QString path = newFile(Original.first(BlockOffset + BlockLength));
        SaveBlock block(BlockOffset, BlockLength);
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.save({.bytes = NewBytes}).fault, FileFault::None);
        QCOMPARE(readFile(path), withNew(8, false).first(BlockOffset + BlockLength));
    }

    void fileIsClosedAfterEachAccess()
    {
        const QString path = newFile();
        SaveBlock block = readBlock(path);
        QCOMPARE(block.save(theChange()).fault, FileFault::None);
        // Another program may now replace the file; nothing of ours holds it.
        QVERIFY(QFile::remove(path));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSaveBlock)
#include "test_save_block.moc"
