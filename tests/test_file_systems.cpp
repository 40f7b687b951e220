// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save's promise on file systems players have, each made on a loop
// device as a stick or a second disk would be: which file a save is, as the
// system tells it there. Skipped, saying why, where the test cannot mount
// a file system of its own (it must run as root).

#include "LoopMount.h"
#include "SaveFiles.h"
#include "ScriptedFile.h"
#include "save/SaveBlock.h"

#include <QFileInfo>
#include <QTest>

#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <linux/falloc.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The file of every case, its block and one header copy, as in a save.
constexpr int BlockOffset = 10;
constexpr int BlockLength = 8;
constexpr int HeaderOffset = 2;
const QByteArray Original = patternBytes(64);
const QByteArray NewBytes = "ABCDEFGH";

FileIdentity identityAt(const QString &path)
{
    SaveFile file(path);
    if (!file.open().succeeded())
        qFatal("cannot open %s", qPrintable(path));
    return file.identity().value();
}

// ext4 made with 128-byte inodes keeps no birth time.
LoopMount ext4WithoutBirthTime()
{
    return LoopMount(QStringLiteral("mkfs.ext4"),
                     {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("128")});
}

// A disk that can be made unable to take a save, as a stick whose store is
// full: its image lies in memory, ext4 without a journal.
struct DiskOnAStore {
    MemoryDisk store{24};
    LoopMount disk{QStringLiteral("mkfs.ext4"),
                   {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"), QStringLiteral("4096"),
                    QStringLiteral("-O"), QStringLiteral("^has_journal"), QStringLiteral("-E"),
                    QStringLiteral("lazy_itable_init=0,lazy_journal_init=0")},
                   QString(),
                   16,
                   store.path()};

    QString problem() const { return store.problem().isEmpty() ? disk.problem() : store.problem(); }
    QString save() const { return disk.path() + QStringLiteral("/Sv01d.e5s"); }
};

// The device block that holds the file's first page is taken from the
// store, which is then filled: writing that page back finds no room, and
// the device reads zeros there. Removing the filler makes room again.
bool takeFirstPageAndFillTheStore(const QString &path, const DiskOnAStore &onAStore)
{
    const LoopMount &disk = onAStore.disk;
    const MemoryDisk &store = onAStore.store;
    int deviceBlock = 0;
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    const bool mapped = file >= 0 && ::fsync(file) == 0 && ::ioctl(file, FIBMAP, &deviceBlock) == 0;
    if (file >= 0)
        ::close(file);
    if (!mapped || deviceBlock <= 0)
        return false;
    const int image = ::open(QFile::encodeName(disk.imagePath()).constData(), O_RDWR);
    if (image < 0)
        return false;
    const bool punched = ::fallocate(image, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, off_t(deviceBlock) * 4096, 4096)
        == 0;
    ::close(image);
    QFile filler(store.path() + QStringLiteral("/filler"));
    if (!punched || !filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(64 * 1024, 'f');
    while (filler.write(chunk) == chunk.size()) { }
    return true;
}

// The file's first bytes as the device holds them, read past the cache.
QByteArray deviceBytes(const QString &path, int length)
{
    constexpr int Block = 4096;
    const int rounded = (length + Block - 1) / Block * Block;
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECT);
    if (file < 0)
        return {};
    void *memory = std::aligned_alloc(Block, rounded);
    const ssize_t count = ::pread(file, memory, rounded, 0);
    ::close(file);
    const QByteArray bytes(static_cast<const char *>(memory), qBound(0, int(count), length));
    std::free(memory);
    return bytes;
}

} // namespace

class TestFileSystems : public QObject {
    Q_OBJECT

private slots:
    // Without a birth time, a save deleted and made anew gets the old
    // one's inode number at once: it is still another file, and what a
    // failed save left in the old one is not the new one's.
    void saveMadeAnewIsAnotherFile()
    {
        LoopMount disk = ext4WithoutBirthTime();
        if (!disk.problem().isEmpty())
            QSKIP(qPrintable(disk.problem()));
        const QString path = disk.path() + QStringLiteral("/Sv01d.e5s");
        writeFile(path, Original);
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.read(path).fault, FileFault::None);
        const FileIdentity old = identityAt(path);
        QCOMPARE(old.birth, quint64(0));

        // The block's write lands, the flush fails, the put-back does not
        // land: the old file holds the new bytes.
        {
            ScriptedFile failing(path);
            failing.failingFlushes = {0};
            failing.writeLands = {{1, 0}};
            QCOMPARE(block.save(failing, {.bytes = NewBytes}).fault, FileFault::FlushFailed);
        }
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{BlockOffset, BlockLength}}));

        // The game deletes the save and writes it anew, with the very bytes
        // the failed save left.
        const QByteArray gameSaved = readFile(path);
        QVERIFY(QFile::remove(path));
        writeFile(path, gameSaved);
        const FileIdentity made = identityAt(path);
        if (made.index != old.index)
            QSKIP("the file system gave the new file another number: nothing to tell apart");
        QVERIFY(made != old);
        const SaveBlock::FileCheck check = block.check();
        QVERIFY(check.anotherFile);
        QCOMPARE(check.otherBytes, (QList<ByteRange>{{BlockOffset, BlockLength}}));
    }

    // The disk fails to take a save (here a device whose store is full):
    // the flush fails, and the device still holds what it held, or nothing.
    // The game reads the file through the system's cache, so the save is
    // looked at there, and put back there: the game is not blamed for what
    // the device holds, and the file the game reads is as it was.
    void failedFlushIsLookedAtWhereTheGameReads()
    {
        const DiskOnAStore disk;
        if (!disk.problem().isEmpty())
            QSKIP(qPrintable(disk.problem()));
        const QString path = writeFile(disk.save(), Original);
        QVERIFY(takeFirstPageAndFillTheStore(path, disk));

        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
        const FileResult result = block.save({.bytes = NewBytes, .headerCopies = {{HeaderOffset, 'h'}}});
        QCOMPARE(result.fault, FileFault::FlushFailed);
        QVERIFY(!result.notLookedAt);
        QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{BlockOffset, BlockLength}, {HeaderOffset, 1}}));
        QCOMPARE(readFile(path), Original);
        // Read again, the block shows what the game reads, not the zeros
        // the device holds.
        QCOMPARE(block.read(path).fault, FileFault::None);
        QCOMPARE(block.bytes(), Original.mid(BlockOffset, BlockLength));
    }

    // A page whose write failed stays in the system's cache with the
    // editor's bytes, while the device holds the old ones (here zeros): the
    // game reads the one now and the other once the page leaves memory. The
    // failed save names the bytes either holds, and a later save, once the
    // disk has room again, makes both hold the same before it is done. In
    // between, the editor reads the block again, as when the player comes
    // back to the window or chooses the function again.
    void failedFlushLeavesCacheAndDeviceApart_data()
    {
        QTest::addColumn<bool>("chosenAgain");
        QTest::newRow("coming back to the window") << false;
        QTest::newRow("the function chosen again") << true;
    }

    void failedFlushLeavesCacheAndDeviceApart()
    {
        QFETCH(bool, chosenAgain);
        const DiskOnAStore disk;
        if (!disk.problem().isEmpty())
            QSKIP(qPrintable(disk.problem()));
        // A block that runs over from the first page into the second; the
        // first page holds zeros, as the device will there.
        const QByteArray original = QByteArray(4096, '\0') + patternBytes(4096);
        const QString path = writeFile(disk.save(), original);
        QVERIFY(takeFirstPageAndFillTheStore(path, disk));
        SaveBlock block(4090, 12);
        QCOMPARE(block.read(path).fault, FileFault::None);

        // The first page's write fails on the device; putting the bytes back
        // fails too, and the flush after it has nothing new to write.
        {
            ScriptedFile failing(path);
            failing.writeLands = {{1, 0}};
            const FileResult result = block.save(failing, {.at = 0, .bytes = "AB"});
            QCOMPARE(result.fault, FileFault::FlushFailed);
            QCOMPARE(result.mayBeDamaged, (QList<ByteRange>{{4090, 2}}));
        }
        QCOMPARE(readFile(path).mid(4090, 2), QByteArray("AB")); // the cache
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{4090, 2}}));
        if (chosenAgain) {
            QCOMPARE(block.read(path).fault, FileFault::None);
        } else {
            const SaveBlock::FileCheck check = block.check();
            QCOMPARE(check.result.fault, FileFault::None);
            QVERIFY(check.otherBytes.isEmpty());
            block.take(check);
        }
        QCOMPARE(block.mayHoldFailedSave(), (QList<ByteRange>{{4090, 2}}));

        // Room again. A save of the second page's bytes, decided on the whole
        // block, compares the first page's too, where the device's zeros are
        // the bytes the block knows.
        QVERIFY(QFile::remove(disk.store.path() + QStringLiteral("/filler")));
        const FileResult result = block.save({.at = 6, .bytes = "GH"});
        QCOMPARE(result.fault, FileFault::None);
        QByteArray expected = original;
        expected.replace(4096, 2, "GH");
        QCOMPARE(readFile(path), expected);
        QCOMPARE(deviceBytes(path, expected.size()), expected);
        QVERIFY(block.mayHoldFailedSave().isEmpty());
    }

    // clang-format off
    void failedSaveFoundAfterTheStickIsPluggedBack_data()
    {
        QTest::addColumn<QString>("mkfs");
        QTest::addColumn<QString>("type"); // mount's; none: the kernel's own driver
        QTest::newRow("exFAT through FUSE") << "mkfs.exfat" << "exfat-fuse";
        QTest::newRow("FAT") << "mkfs.vfat" << QString();
    }
    // clang-format on

    // FAT and exFAT number a file anew each time the stick is plugged in:
    // what a failed save left is still found there, by the bytes the file
    // holds, and the next save neither refuses nor forgets it.
    void failedSaveFoundAfterTheStickIsPluggedBack()
    {
        QFETCH(QString, mkfs);
        QFETCH(QString, type);
        LoopMount stick(mkfs, {}, QString(), 16, QString(), type);
        if (!stick.problem().isEmpty())
            QSKIP(qPrintable(stick.problem()));
        const QString path = writeFile(stick.path() + QStringLiteral("/Sv01d.e5s"), Original);
        const QString other = writeFile(stick.path() + QStringLiteral("/Sv02d.e5s"), Original);
        const FileIdentity before = identityAt(path);
        QVERIFY(!before.certain);
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.read(path).fault, FileFault::None);
        {
            ScriptedFile failing(path);
            failing.failingFlushes = {0};
            failing.writeLands = {{1, 0}};
            QCOMPARE(block.save(failing, {.bytes = NewBytes}).fault, FileFault::FlushFailed);
        }
        const QList<ByteRange> left{{BlockOffset, BlockLength}};
        QCOMPARE(block.mayHoldFailedSave(), left);

        // Pulled and plugged back; another save is looked up first, so
        // this one is numbered after it.
        stick.unmount();
        QVERIFY2(stick.mount(), qPrintable(stick.problem()));
        QVERIFY(QFileInfo::exists(other));
        if (identityAt(path) == before)
            QSKIP("the file system gave the file its old number again: nothing to tell apart");
        const SaveBlock::FileCheck check = block.check();
        QCOMPARE(check.result.fault, FileFault::None);
        QVERIFY(check.otherBytes.isEmpty());
        block.take(check);
        QCOMPARE(block.mayHoldFailedSave(), left);
        QCOMPARE(block.save({.bytes = NewBytes}).fault, FileFault::None);
        QVERIFY(block.mayHoldFailedSave().isEmpty());
    }

    // clang-format off
    void lookSaysWhetherItReachedTheDevice_data()
    {
        QTest::addColumn<QString>("options"); // ext4's mount options; none: a file system in memory
        QTest::addColumn<bool>("readTheCache");
        QTest::newRow("ext4") << "" << false;
        QTest::newRow("ext4 with data=journal, which serves direct reads from memory") << "data=journal" << true;
        QTest::newRow("tmpfs, which has no device") << QString() << true;
    }
    // clang-format on

    // The look after the flush asks for the device: the save's result says
    // when the system read its cache instead.
    void lookSaysWhetherItReachedTheDevice()
    {
        QFETCH(QString, options);
        QFETCH(bool, readTheCache);
        std::optional<MemoryDisk> memory;
        std::optional<LoopMount> disk;
        QString folder;
        if (options.isNull()) {
            memory.emplace(1);
            if (!memory->problem().isEmpty())
                QSKIP(qPrintable(memory->problem()));
            folder = memory->path();
        } else {
            disk.emplace(QStringLiteral("mkfs.ext4"), QStringList{QStringLiteral("-q"), QStringLiteral("-F")}, options);
            if (!disk->problem().isEmpty())
                QSKIP(qPrintable(disk->problem()));
            folder = disk->path();
        }
        const QString path = writeFile(folder + QStringLiteral("/Sv01d.e5s"), Original);
        SaveBlock block(BlockOffset, BlockLength, {HeaderOffset});
        QCOMPARE(block.read(path).fault, FileFault::None);
        const FileResult result = block.save({.bytes = NewBytes});
        QCOMPARE(result.fault, FileFault::None);
        QCOMPARE(result.lookReadTheCache, readTheCache);
    }

    // Two sticks written from one image hold files with the same inode
    // numbers, handles and times: a save on one is not the save on the
    // other.
    void sameFileOnTwoDisksIsTwoFiles()
    {
        LoopMount first = ext4WithoutBirthTime();
        if (!first.problem().isEmpty())
            QSKIP(qPrintable(first.problem()));
        writeFile(first.path() + QStringLiteral("/Sv01d.e5s"), Original);
        first.unmount();
        LoopMount second(first.imagePath());
        QVERIFY2(second.problem().isEmpty(), qPrintable(second.problem()));
        QVERIFY2(first.mount(), qPrintable(first.problem()));
        const FileIdentity one = identityAt(first.path() + QStringLiteral("/Sv01d.e5s"));
        const FileIdentity other = identityAt(second.path() + QStringLiteral("/Sv01d.e5s"));
        QCOMPARE(one.index, other.index);
        QVERIFY(one != other);
    }
};

QTEST_GUILESS_MAIN(TestFileSystems)
#include "test_file_systems.moc"
