// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BlockChange.h"
#include "BlockPlace.h"
#include "SaveFile.h"
#include "SaveVersion.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>

// A block of a save file and everything the editor knows of it: where it
// lies, its bytes and its header copies as last read or written, and, for
// every file it saved to, the bytes of failed saves that may still be
// there. It reads and saves itself.
//
// The game may save the same file at any moment: in place, by truncating
// it and writing it anew part by part, or by putting a new file in its
// place; from its memory it may write the very bytes the file held, or the
// very bytes the player typed. So a save keeps one rule: the editor writes
// a byte only where it knows what the file holds at that moment (the byte
// it compared, or its own), and only while the file has the length it had
// when compared (the length the comparison's read was made at; a file of
// the opened game's saves, for a block read with its game).
//
//  1. Compare: the bytes the save was decided on and the header copies it
//     writes must hold what the editor knows is there (allowing for a
//     failed save's bytes); otherwise nothing is written.
//  2. Write the bytes that change, the block's first, then flush them. A
//     byte of the change that the file holds only through a failed save is
//     written again: no flush ever put it on the device.
//  3. Look: read everything compared, with the file's length, and check
//     that the path still names the file. Saved when every byte holds the
//     new or, where nothing changes, the compared byte. When every call
//     succeeded and a byte holds anything else (the old byte included),
//     another program wrote.
//  4. When a write, the flush or a call of the look fails (a length or a
//     path check that fails is the disk's failure, never a finding about
//     the game), the compared bytes are put back where the file holds the
//     editor's new ones and the editor's own write landed, and the
//     put-back is a save like any other: look, write, flush, look.
//  5. A look that finds another length, or a byte that is neither the
//     compared one nor one of the editor's that landed there, means another
//     program wrote: nothing more is written, and the result names the
//     bytes of the editor's that may still be there. A path that names
//     another file, or none, means the save went to a file that is no
//     longer the save.
//  6. The bytes a failed save may have left are remembered, by the file's
//     identity, while the editor runs (they live in its memory), the file
//     holds them and no save of them has succeeded; they are the editor's
//     own, not the game's. Where the system cannot tell a file made anew
//     from the old one (FileIdentity::certain), they are remembered by the
//     path, and a file there holds them only where it holds those bytes. A comparison
//     reads the file like a read: when a new file was put in the save's
//     place, the block knows that file from then on, and what a failed
//     save left there is reported for it.
//  7. A length that changes within one look (between its length call and
//     its read) is another length: another program wrote.
//  8. A flush that fails may leave the system's cache holding bytes the
//     device does not. The put-back's looks read both: the cache, where
//     every program writes, so where another program's write shows, and
//     the device, for the editor's own bytes. Every later read, check and
//     comparison of that file reads both too. Another program wrote where
//     the cache holds a byte the block may not hold. Where the two
//     disagree they settle on the byte the block knows, where the device
//     holds it, else on the cache's; a save writes every byte where they
//     disagree, so that once its flush succeeds the device holds what the
//     look expects. A failed save's byte is remembered while either holds
//     it.
//
// What no look can tell:
//  - the game writing, between a look and the write after it, bytes that
//    differ only where the editor then writes;
//  - the game writing, during a failed flush, the very bytes the editor
//    wrote: the put-back takes them for its own and puts the compared
//    bytes back;
//  - the game leaving a shorter file between a look and the editor's next
//    write (the put-back's): that write lengthens the file to reach its
//    offset. The next look sees the length and names the game;
//  - a device that, after a failed flush, holds neither the old byte nor
//    the new (a stick that lost the block): the block settles on the
//    cache's byte, and a save that compares it writes it there again, but
//    until then the player is not told.
// And on Windows, where the file system keeps a deleted file until its
// last handle closes (FAT, exFAT, NTFS without POSIX deletion), the game
// deleting the save and making it anew while a save holds it cannot make
// the new file until the save closes it.
class SaveBlock {
public:
    explicit SaveBlock(const BlockPlace &place);
    SaveBlock(qint64 offset, qsizetype length, const QList<qint64> &headerCopyOffsets = {});

    qint64 offset() const { return blockOffset; }
    qsizetype length() const { return blockLength; }
    // The file it was last read from, which saves go to.
    const QString &path() const { return filePath; }

    // Reads the block and its header copies from the file at path, which
    // saves then go to. A failed read leaves what the block knew as it was.
    // Given the game the save was opened as, the file must have a length of
    // that game's saves, at this read and at every check and save after it:
    // a file of another length is neither read nor written.
    FileResult read(const QString &path, std::optional<Game> game = std::nullopt);
    FileResult read(SaveFile &file, std::optional<Game> game = std::nullopt);

    // The block's bytes as last read or written.
    QByteArrayView bytes() const { return QByteArrayView(known).first(blockLength); }

    // The bytes of this block and its header copies that a failed save may
    // have left in the file last read: empty unless a save could not be put
    // back.
    QList<ByteRange> mayHoldFailedSave() const;

    // Whether the system tells the file last read from one made anew in its
    // place (FileIdentity::certain): where it does not, what a failed save
    // left is known by the bytes alone.
    bool knowsWhichFile() const { return fileIdentity.certain; }

    // Where in the file the block and its header copies lie.
    QList<ByteRange> fileBytes() const;
    // Where in the file a save of the change compares and writes: the part
    // of the block it is decided on, and the header copies it writes.
    QList<ByteRange> bytesSavedBy(const BlockChange &change) const;

    // Saves the change to the file last read. The result says whether a
    // read meant for the device (the look after the flush, or after a
    // failed flush the comparison) read the system's cache instead.
    FileResult save(const BlockChange &change);
    FileResult save(SaveFile &file, const BlockChange &change);

    // What the file last read holds now beside what the block knows, read
    // afresh without taking it: the bytes of the block and its header copies.
    struct FileCheck {
        FileResult result; // why the file could not be read
        QByteArray bytes;  // the block's bytes, then its header copies'
        // Where the file holds a byte the block neither knows nor may have
        // left there in a failed save: another program wrote it.
        QList<ByteRange> otherBytes;
        // The path names another file than the one last read (a program
        // wrote a new file and renamed it over the save).
        bool anotherFile = false;
        FileIdentity file; // the file read
        // After a failed flush, the same bytes as the system's cache and the
        // device hold them, which `bytes` were settled from.
        QList<QByteArray> views;
    };
    // Not const, as read() and save() are not: only whoever may read the
    // block's file holds a SaveBlock it can change (an editor holds its
    // session's blocks as const).
    FileCheck check();
    FileCheck check(SaveFile &file);
    // Takes what a check found as what the file holds, as a read at that
    // moment would have.
    void take(const FileCheck &check);

private:
    // A run of the block's cells, which are its bytes and then its header
    // copies, and where it lies in the file.
    struct Run {
        qsizetype firstCell;
        qint64 fileOffset;
        qsizetype length;
    };
    struct Attempt;
    struct Look;
    struct SpanRead;
    // By cell: the bytes failed saves may have left there.
    using LeftBytes = QHash<qsizetype, QByteArray>;
    // Which file they were left in: the file's identity; where the system
    // cannot tell files apart, the path they were saved at (a file found
    // there holds what a failed save left only where it holds the very
    // byte that save wrote).
    struct LeftKey {
        FileIdentity file;
        QString path;

        friend bool operator==(const LeftKey &, const LeftKey &) = default;
        friend size_t qHash(const LeftKey &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.file, key.path);
        }
    };
    static LeftKey leftKey(const FileIdentity &file, const QString &path);
    LeftKey leftKey(const FileIdentity &file) const; // at the path last read

    Run headerRun(qint64 fileOffset) const;
    QList<Run> allRuns() const; // the whole block, then each header copy
    QList<Run> runsSavedBy(const BlockChange &change) const;
    static QList<ByteRange> fileRangesOf(const QList<Run> &runs);
    qint64 fileOffsetOfCell(qsizetype cell) const;
    QList<ByteRange> rangesOfCells(const QList<qsizetype> &cells) const;
    bool mayHold(const LeftBytes &left, qsizetype cell, char byte) const;
    void keepWhatIsStillThere(const FileIdentity &file, const QList<Run> &runs, const QByteArray &found,
                              const QList<QByteArray> &views = {});
    QByteArray settled(const QList<Run> &runs, const QByteArray &cached, const QByteArray &onDevice) const;
    static std::optional<SpanRead> readInOneGo(SaveFile &file, const QList<Run> &runs, qint64 size);
    static FileResult readRuns(SaveFile &file, const QList<Run> &runs, std::optional<Game> game, QByteArray *bytes,
                               qint64 *length = nullptr, QByteArray *onDevice = nullptr);
    FileResult saveTo(SaveFile &file, const BlockChange &change);
    FileResult saved(const Attempt &attempt);
    FileResult checkedLook(const Attempt &attempt, const Look &look);
    FileResult writeAndFlush(SaveFile &file, Attempt &attempt) const;
    FileResult putBack(SaveFile &file, Attempt &attempt, FileResult failure);
    static Look lookAt(SaveFile &file, const Attempt &attempt);
    static QList<bool> editorsBytes(const Attempt &attempt, const Look &look, const QList<bool> &putBack);
    FileResult failed(const Attempt &attempt, FileResult result, const QList<bool> &mayStillHold);

    qint64 blockOffset;
    qsizetype blockLength;
    QList<qint64> headerCopyOffsets;
    QString filePath;
    FileIdentity fileIdentity; // of the file last read
    std::optional<Game> game;  // whose saves' length that file must have
    QByteArray known;          // each cell's byte as last read or written
    QHash<LeftKey, LeftBytes> leftByFailedSaves;
    // The files where a flush of the block's failed: their system's cache
    // may hold bytes their device does not (a page whose write failed stays
    // in memory as it was), and either may be what the game reads next.
    QSet<LeftKey> flushFailedIn;
};
