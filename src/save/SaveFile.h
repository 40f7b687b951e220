// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <optional>

// One opening of a save file and what can go wrong with it. Every command
// opens the file, moves its bytes and closes it again, so the game may open
// the file between two editor actions.

enum class FileFault {
    None,
    Missing,               // no such file
    NotAFile,              // a folder or something else that is not a regular file
    ReadOnly,              // the file is marked read-only
    AccessDenied,          // the system refuses to let this program write the file
    HeldOpen,              // another program holds the file open without sharing, or has locked part of it
    CannotOpen,            // a failing disk, a lost network share, ...
    TooShort,              // the block lies beyond the end of the file
    NotTheOpenedGame,      // its length is no save's of the game it was opened as: another file is at the path
    ReadFailed,            // seek or read failed
    ChangedSinceRead,      // another program (the game) wrote the block; nothing was written
    WriteFailed,           // seek or write failed
    FlushFailed,           // the system could not put the written bytes on the device
    ReadBackFailed,        // the written bytes could not be read back, or are not there
    OverwrittenDuringSave, // another program wrote the file while it was being saved
    ReplacedDuringSave,    // the path names another file now: the save went to the old one
    RemovedDuringSave,     // the path names no file now: the save went to the removed one
};

// A run of bytes in a file.
struct ByteRange {
    qint64 offset;
    qint64 length;

    friend bool operator==(const ByteRange &, const ByteRange &) = default;
};

// Whether two sets of a file's bytes share one.
inline bool overlap(const QList<ByteRange> &some, const QList<ByteRange> &others)
{
    for (const ByteRange &one : some) {
        for (const ByteRange &other : others) {
            if (one.offset < other.offset + other.length && other.offset < one.offset + one.length)
                return true;
        }
    }
    return false;
}

struct FileResult {
    FileResult(FileFault fault = FileFault::None, const QString &reason = QString())
        : fault(fault),
          reason(reason)
    {
    }

    FileFault fault;
    QString reason; // the system's own words for the failure, where it gave any
    // After a failed save: the bytes the editor wrote that may still be in
    // the file, so each may hold its old or its new value. Empty when the
    // file holds what it held before the save, there.
    QList<ByteRange> mayBeDamaged;
    // After a failed save: the file could not be read afterwards, so it is
    // not known to hold what it held before the save beyond those bytes.
    bool notLookedAt = false;
    // After a flush: the look read the system's cache, not the device, so
    // what the device holds was not seen (SaveFile::readTheCache).
    bool lookReadTheCache = false;

    bool succeeded() const { return fault == FileFault::None; }

    friend bool operator==(const FileResult &, const FileResult &) = default;
};

// Which file this is to the system, whatever its name: the same for every
// opening of one file, another for a file put in its place. A file system
// gives a freed number to the next new file at once (ext4 does), so the
// number alone is not enough. On Linux the file system's handle of the file
// goes with it, which holds the number's generation, changed each time the
// number is given again, and the file's birth time, where the file system
// keeps them (ext4 made with small inodes keeps no birth time; FAT, exFAT
// and SMB shares give no handle). Windows' file number holds a sequence
// number that changes when the number is given again.
struct FileIdentity {
    quint64 device = 0;
    quint64 index = 0;
    quint64 birth = 0;   // nanoseconds since 1970; 0 where the system keeps none
    QByteArray handle{}; // empty where the system gives none
    // Whether the system tells a file made anew in the old one's place from
    // the old one, and keeps one file's identity while the file lives. Not
    // so on FAT and exFAT (a file is numbered by its place in its folder,
    // and anew after a stick is plugged back), SMB shares and FUSE file
    // systems, nor under Wine (its file number is the inode number). Not a
    // part of which file this is: the file system's, not the file's.
    bool certain = true;

    friend bool operator==(const FileIdentity &one, const FileIdentity &other)
    {
        return one.device == other.device && one.index == other.index && one.birth == other.birth
            && one.handle == other.handle;
    }
    friend size_t qHash(const FileIdentity &identity, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, identity.device, identity.index, identity.birth, identity.handle);
    }
};

// What the path of an opened file names now.
enum class PathNow {
    ThisFile,
    NoFile,      // the file was deleted, or renamed away
    AnotherFile, // a new file was put in its place
    Unknown,     // the check failed: the system could not tell
};

// The calls a save block makes on its file, each checked. This is the
// system's file; tests derive from it to stand in for a failing disk or for
// the game writing at a chosen moment. The system's calls themselves are in
// SaveFile_unix.cpp and SaveFile_win.cpp.
class SaveFile {
public:
    explicit SaveFile(const QString &path);
    virtual ~SaveFile();
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    QString path() const { return filePath; }

    // Opens an existing save for reading and writing without truncating it,
    // sharing it with every other program. Saves are opened so even to
    // read a block, so that a save that could not be written back is found
    // out before the player edits it.
    virtual FileResult open();
    // The file's length; -1 when the call failed.
    virtual qint64 size() const;
    // Reads length bytes at offset; a read the system shortens is continued.
    // Fewer bytes come back only where the file ends; none when a call
    // failed.
    std::optional<QByteArray> read(qint64 offset, qint64 length);
    // Writes the bytes at offset; a write the system shortens is continued.
    // Returns how many bytes landed: all of them, unless a call failed.
    qint64 write(qint64 offset, const QByteArray &bytes);
    // Puts what was written on the device, past the system's cache. Every
    // read after it comes from the device, not from the cache, where the
    // system allows it (a file system without a device has none); after a
    // failed one, from the cache, where the write landed.
    virtual bool flush();
    // Turns the reads after it to the device, as a flush does, or back to
    // the system's cache, through which every other program reads.
    void readFromDevice(bool fromDevice) { readsFromDevice = fromDevice; }
    // The file's identity; none when the system could not tell, which is
    // never another file.
    virtual std::optional<FileIdentity> identity() const;
    // Whether the path still names the file this opening holds.
    virtual PathNow pathNow() const;
    // Whether a read since a flush came from the system's cache although it
    // asked for the device: the system served it from memory (ext4 with
    // data=journal, an encrypted or compressed file, FUSE, as the kernel's
    // count of bytes fetched from storage shows), or refused to read past
    // its cache (tmpfs, a device whose blocks are larger than a page).
    bool readTheCache() const { return cacheRead; }
    // The system's words for the failure of the last call, if it failed
    // and gave any.
    virtual QString reason() const;
    // Whether the last failure was another program holding the file: open
    // without sharing (the game while it saves, a backup tool, a virus
    // scanner), or with the bytes asked for locked.
    virtual bool heldByAnotherProgram() const;

protected:
    // One system call each: the number of bytes moved, which may be fewer
    // than asked, 0 at the end of the file, or -1 when the call failed.
    virtual qint64 readSome(qint64 offset, char *data, qint64 length);
    virtual qint64 writeSome(qint64 offset, const char *data, qint64 length);
    // Whether the next read is meant for the device.
    bool readsTheDevice() const { return readsFromDevice; }

private:
    // Opens the file as open() says, once the common checks passed.
    FileResult openForReadingAndWriting();

    QString filePath;
    bool cacheRead = false;
    // Reads come from the device (O_DIRECT, or an unbuffered handle on
    // Windows) through a second opening of the same file.
    bool readsFromDevice = false;
#ifdef Q_OS_WIN
    // On Windows the file is the system's own handle, so that a failure
    // keeps its error code and is told in Windows' own words.
    void *handle;
    mutable quint32 lastError = 0; // of the last call, 0 when it succeeded
    void *deviceReads;
    qint64 readSomeFromDevice(qint64 offset, char *data, qint64 length);
#else
    QFile file;
    mutable QString lastReason; // of the last call, empty when it succeeded
    std::optional<FileIdentity> identityOf(int descriptor) const;
    int deviceReads = -1;
    qint64 readSomeFromDevice(qint64 offset, char *data, qint64 length);
#endif
};
