// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveBlock.h"

#include <algorithm>

SaveBlock::SaveBlock(qint64 offset, qsizetype length, const QList<qint64> &headerCopyOffsets)
    : blockOffset(offset),
      blockLength(length),
      headerCopyOffsets(headerCopyOffsets),
      known(length + headerCopyOffsets.size(), '\0'),
      mayAlsoHold(known.size())
{
}

SaveBlock::Run SaveBlock::headerRun(qint64 fileOffset) const
{
    const qsizetype index = headerCopyOffsets.indexOf(fileOffset);
    Q_ASSERT(index >= 0);
    return {blockLength + index, fileOffset, 1};
}

qint64 SaveBlock::fileOffsetOfCell(qsizetype cell) const
{
    return cell < blockLength ? blockOffset + cell : headerCopyOffsets[cell - blockLength];
}

bool SaveBlock::mayHold(qsizetype cell, char byte) const
{
    return known[cell] == byte || mayAlsoHold[cell].contains(byte);
}

// Reads each run on one opening; nothing is read unless every run lies
// inside the file.
FileResult SaveBlock::readRuns(SaveFile &file, const QList<Run> &runs, QList<QByteArray> *bytes) const
{
    const qint64 size = file.size();
    for (const Run &run : runs) {
        if (run.fileOffset + run.length > size)
            return {FileFault::TooShort};
    }
    bytes->clear();
    for (const Run &run : runs) {
        const std::optional<QByteArray> read = file.read(run.fileOffset, run.length);
        if (!read)
            return {file.heldByAnotherProgram() ? FileFault::HeldOpen : FileFault::ReadFailed, file.reason()};
        bytes->append(*read);
    }
    return {};
}

FileResult SaveBlock::read(const QString &path)
{
    SaveFile file(path);
    return read(file);
}

FileResult SaveBlock::read(SaveFile &file)
{
    if (const FileResult opened = file.open(); !opened.succeeded())
        return opened;
    QList<Run> runs{{0, blockOffset, blockLength}};
    for (const qint64 offset : std::as_const(headerCopyOffsets))
        runs.append(headerRun(offset));
    QList<QByteArray> found;
    if (const FileResult result = readRuns(file, runs, &found); !result.succeeded())
        return result;
    // What a failed save may have left is only known of the file it went to.
    if (file.path() != filePath) {
        filePath = file.path();
        std::fill(mayAlsoHold.begin(), mayAlsoHold.end(), QByteArray());
    }
    known = found.join();
    return {};
}

QList<ByteRange> SaveBlock::mayHoldFailedSave() const
{
    QList<ByteRange> ranges;
    for (qsizetype cell = 0; cell < known.size(); ++cell) {
        if (mayAlsoHold[cell].isEmpty())
            continue;
        const qint64 offset = fileOffsetOfCell(cell);
        if (!ranges.isEmpty() && ranges.last().offset + ranges.last().length == offset)
            ++ranges.last().length;
        else
            ranges.append({offset, 1});
    }
    return ranges;
}

FileResult SaveBlock::save(const BlockChange &change)
{
    SaveFile file(filePath);
    return save(file, change);
}

FileResult SaveBlock::save(SaveFile &file, const BlockChange &change)
{
    const qsizetype decidedLength = change.decidedLength < 0 ? blockLength : change.decidedLength;
    Q_ASSERT(change.decidedFrom <= change.at && change.at + change.bytes.size() <= change.decidedFrom + decidedLength
             && change.decidedFrom + decidedLength <= blockLength);

    QList<Piece> pieces{{{change.at, blockOffset + change.at, change.bytes.size()}, change.bytes}};
    for (const ByteAt &copy : change.headerCopies)
        pieces.append({headerRun(copy.offset), QByteArray(1, char(copy.value))});
    // The decided part of the block and the header copies written.
    QList<Run> compared{{change.decidedFrom, blockOffset + change.decidedFrom, decidedLength}};
    for (qsizetype i = 1; i < pieces.size(); ++i)
        compared.append(pieces[i].run);

    if (const FileResult opened = file.open(); !opened.succeeded())
        return opened;
    QList<QByteArray> found;
    if (const FileResult result = readRuns(file, compared, &found); !result.succeeded())
        return result;
    for (qsizetype r = 0; r < compared.size(); ++r) {
        for (qsizetype i = 0; i < compared[r].length; ++i) {
            if (!mayHold(compared[r].firstCell + i, found[r][i]))
                return {FileFault::ChangedSinceRead};
        }
    }
    // The file holds these bytes now, whatever failed saves left there.
    for (qsizetype r = 0; r < compared.size(); ++r) {
        known.replace(compared[r].firstCell, compared[r].length, found[r]);
        for (qsizetype i = 0; i < compared[r].length; ++i)
            mayAlsoHold[compared[r].firstCell + i].clear();
    }
    for (Piece &piece : pieces)
        piece.oldBytes = known.mid(piece.run.firstCell, piece.run.length);

    const FileResult result = writeAndCheck(file, pieces, compared, found);
    if (result.succeeded()) {
        for (const Piece &piece : std::as_const(pieces))
            known.replace(piece.run.firstCell, piece.run.length, piece.newBytes);
    }
    // A close that fails after the bytes were on the device and read back
    // loses nothing: what it might report, the flush has reported already.
    return result;
}

FileResult SaveBlock::writeAndCheck(SaveFile &file, QList<Piece> &pieces, const QList<Run> &compared,
                                    const QList<QByteArray> &found)
{
    const QList<bool> all(pieces.size(), true);
    for (Piece &piece : pieces) {
        piece.landed = file.write(piece.run.fileOffset, piece.newBytes);
        if (piece.landed < piece.newBytes.size()) {
            FileResult failed{file.heldByAnotherProgram() ? FileFault::HeldOpen : FileFault::WriteFailed,
                              file.reason()};
            failed.mayBeDamaged = putBack(file, pieces, all);
            return failed;
        }
    }
    if (!file.flush()) {
        FileResult failed{FileFault::FlushFailed, file.reason()};
        failed.mayBeDamaged = putBack(file, pieces, all);
        return failed;
    }
    QList<QByteArray> readBack;
    QList<Run> written;
    for (const Piece &piece : std::as_const(pieces))
        written.append(piece.run);
    if (readRuns(file, written, &readBack).fault != FileFault::None) {
        FileResult failed{FileFault::ReadBackFailed, file.reason()};
        failed.mayBeDamaged = putBack(file, pieces, all);
        return failed;
    }
    bool same = true;
    for (qsizetype p = 0; p < pieces.size(); ++p)
        same = same && readBack[p] == pieces[p].newBytes;

    if (!same) {
        // Something else is in the file where the bytes were written: read
        // everything compared again to tell another program's bytes from
        // bytes of the editor's that did not stay.
        QList<QByteArray> now;
        if (const FileResult reread = readRuns(file, compared, &now); !reread.succeeded()) {
            FileResult failed{FileFault::ReadBackFailed, reread.reason};
            failed.mayBeDamaged = putBack(file, pieces, all);
            return failed;
        }
        QList<bool> holdsNew(pieces.size(), false);
        bool foreign = false;
        for (qsizetype r = 0; r < compared.size(); ++r) {
            for (qsizetype i = 0; i < compared[r].length; ++i) {
                const qsizetype cell = compared[r].firstCell + i;
                bool ours = false;
                for (qsizetype p = 0; p < pieces.size(); ++p) {
                    const Run &run = pieces[p].run;
                    if (cell >= run.firstCell && cell < run.firstCell + run.length
                        && now[r][i] == pieces[p].newBytes[cell - run.firstCell]) {
                        ours = true;
                        holdsNew[p] = holdsNew[p] || pieces[p].newBytes[cell - run.firstCell] != found[r][i];
                    }
                }
                foreign = foreign || (!ours && now[r][i] != found[r][i]);
            }
        }
        if (foreign) {
            // The game saved the slot while the editor did: nothing more
            // is written. Its bytes stay, and so may some of the editor's.
            FileResult overwritten{FileFault::OverwrittenDuringSave};
            for (qsizetype p = 0; p < pieces.size(); ++p) {
                if (holdsNew[p])
                    overwritten.mayBeDamaged.append({pieces[p].run.fileOffset, pieces[p].landed});
            }
            rememberUnsettled(pieces, overwritten.mayBeDamaged);
            return overwritten;
        }
        FileResult failed{FileFault::ReadBackFailed};
        failed.mayBeDamaged = putBack(file, pieces, holdsNew);
        return failed;
    }
    if (!file.isStillNamedByPath()) {
        // The bytes went to a file that is no longer the save: nothing is
        // written to the one that is.
        return {FileFault::ReplacedDuringSave};
    }
    return {};
}

// Writes back the old bytes over what each chosen piece really wrote,
// flushes and reads them back. Every piece is tried even when one fails.
// Returns the bytes that could not be put back.
QList<ByteRange> SaveBlock::putBack(SaveFile &file, QList<Piece> &pieces, const QList<bool> &which)
{
    QList<bool> restored(pieces.size(), true);
    bool anyWritten = false;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const Piece &piece = pieces[p];
        if (!which[p] || piece.landed == 0)
            continue;
        anyWritten = true;
        const QByteArray old = piece.oldBytes.first(piece.landed);
        restored[p] = file.write(piece.run.fileOffset, old) == old.size();
    }
    if (!anyWritten)
        return {};
    const bool flushed = file.flush();
    QList<ByteRange> damaged;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const Piece &piece = pieces[p];
        if (!which[p] || piece.landed == 0)
            continue;
        const bool back = restored[p] && flushed
            && file.read(piece.run.fileOffset, piece.landed) == piece.oldBytes.first(piece.landed);
        if (!back)
            damaged.append({piece.run.fileOffset, piece.landed});
    }
    rememberUnsettled(pieces, damaged);
    return damaged;
}

// Each byte in the ranges may hold the new byte a piece wrote there.
void SaveBlock::rememberUnsettled(const QList<Piece> &pieces, const QList<ByteRange> &ranges)
{
    for (const Piece &piece : pieces) {
        for (const ByteRange &range : ranges) {
            if (range.offset != piece.run.fileOffset)
                continue;
            for (qint64 i = 0; i < range.length; ++i) {
                QByteArray &bytes = mayAlsoHold[piece.run.firstCell + i];
                if (!bytes.contains(piece.newBytes[i]) && known[piece.run.firstCell + i] != piece.newBytes[i])
                    bytes.append(piece.newBytes[i]);
            }
        }
    }
}
