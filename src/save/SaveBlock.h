// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SaveFile.h"

#include <QByteArrayView>
#include <array>
#include <span>
#include <vector>

// A value for one of a block's header copies: a byte elsewhere in the file
// that the game keeps as a copy of a value in the block.
struct ByteAt {
    qint64 offset;
    quint8 value;
};

// One save of a block: new bytes for part or all of it, and values for its
// header copies, written after the block.
struct BlockChange {
    qsizetype at = 0; // where in the block the new bytes start
    QByteArray bytes;
    // The part of the block the entries were checked and cut against. Its
    // bytes must still be what the editor last read or wrote there, or
    // nothing is written. The whole block unless a function saves one
    // record of it; it always holds the new bytes.
    qsizetype decidedFrom = 0;
    qsizetype decidedLength = -1;
    QList<ByteAt> headerCopies = {};
};

// A block of a save file and everything the editor knows of it: where it
// lies, its bytes and its header copies as last read or written, and the
// bytes of failed saves that may still be in the file. It reads and saves
// itself, and a save is safe with the game writing at the same moment:
//
//  1. Compare: the bytes the save was decided on and the header copies it
//     writes must hold what the editor knows is there (allowing for a
//     failed save's bytes); otherwise the game saved and nothing is written.
//  2. Write the new bytes, then the header copies.
//  3. Flush them to the device, and read them back.
//  4. When the read-back differs, read again: a byte that is neither the
//     old one nor the new one is another program's, and nothing more is
//     written. Otherwise the pieces that hold the editor's bytes are put
//     back.
//  5. Check that the path still names the file that was written.
//  6. When a write, the flush or the read-back fails, put back what was
//     really written, every piece that can be, and name the bytes that
//     could not be put back; they are remembered until a save of them
//     succeeds.
class SaveBlock {
public:
    SaveBlock(qint64 offset, qsizetype length, const QList<qint64> &headerCopyOffsets = {});

    qint64 offset() const { return blockOffset; }
    qsizetype length() const { return blockLength; }
    // The file it was last read from, which saves go to.
    const QString &path() const { return filePath; }

    // Reads the block and its header copies from the file at path, which
    // saves then go to. A failed read leaves what the block knew as it was.
    // Reading another file forgets everything known of the last one.
    FileResult read(const QString &path);
    FileResult read(SaveFile &file);

    // The block's bytes as last read or written.
    QByteArrayView bytes() const { return QByteArrayView(known).first(blockLength); }

    // The bytes of this block and its header copies that a failed save may
    // have left in the file: empty unless a save could not be put back.
    QList<ByteRange> mayHoldFailedSave() const;

    // Saves the change to the file last read.
    FileResult save(const BlockChange &change);
    FileResult save(SaveFile &file, const BlockChange &change);

private:
    // A run of the block's cells, which are its bytes and then its header
    // copies, and where it lies in the file.
    struct Run {
        qsizetype firstCell;
        qint64 fileOffset;
        qsizetype length;
    };
    struct Piece {
        Run run;
        QByteArray newBytes = {};
        QByteArray oldBytes = {}; // what the file held there before the write
        qint64 landed = 0;        // how many of the new bytes were written
    };

    Run headerRun(qint64 fileOffset) const;
    qint64 fileOffsetOfCell(qsizetype cell) const;
    bool mayHold(qsizetype cell, char byte) const;
    FileResult readRuns(SaveFile &file, const QList<Run> &runs, QList<QByteArray> *bytes) const;
    FileResult writeAndCheck(SaveFile &file, QList<Piece> &pieces, const QList<Run> &compared,
                             const QList<QByteArray> &found);
    QList<ByteRange> putBack(SaveFile &file, QList<Piece> &pieces, const QList<bool> &which);
    void rememberUnsettled(const QList<Piece> &pieces, const QList<ByteRange> &ranges);

    qint64 blockOffset;
    qsizetype blockLength;
    QList<qint64> headerCopyOffsets;
    QString filePath;
    QByteArray known;                    // each cell's byte as last read or written
    std::vector<QByteArray> mayAlsoHold; // by cell: bytes failed saves may have left there
};

// A block's bytes for the byte rules, which work on fixed-size arrays.
template <std::size_t N>
std::array<quint8, N> toArray(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == qsizetype(N));
    std::array<quint8, N> array;
    std::copy_n(bytes.cbegin(), N, array.begin());
    return array;
}

inline QByteArray toBytes(std::span<const quint8> bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}
