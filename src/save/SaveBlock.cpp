// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveBlock.h"

#include <algorithm>

// One save in progress: every byte it compared, one after another in the
// order of the runs, with where it lies and what the save wants there.
struct SaveBlock::Attempt {
    FileIdentity file;
    qint64 length = 0; // the file's length when compared
    QList<Run> runs;
    QList<qsizetype> cells;
    QList<qint64> fileOffsets;
    QByteArray found;
    QByteArray wanted;    // the new byte, or the found one where nothing changes
    QList<bool> inChange; // one of the change's bytes, not only decided on
    // A byte of the change the file holds only through a failed save: it is
    // written again, as no flush ever put it on the device.
    QList<bool> rewrite;
    QList<bool> wrote; // a byte of the editor's may have landed there
    // The flush failed: the cache holds what was written, and the device
    // may hold it or not.
    bool flushFailed = false;

    qsizetype count() const { return found.size(); }
    bool differs(qsizetype k) const { return wanted[k] != found[k]; }
    bool writes(qsizetype k) const { return differs(k) || rewrite[k]; }

    // The runs of bytes, each lying in one piece of the file, for which
    // `chosen` holds: (first byte, count).
    template <typename Chosen>
    QList<std::pair<qsizetype, qsizetype>> pieces(Chosen chosen) const
    {
        QList<std::pair<qsizetype, qsizetype>> chosenRuns;
        for (qsizetype k = 0; k < count(); ++k) {
            if (!chosen(k))
                continue;
            if (!chosenRuns.isEmpty() && chosenRuns.last().first + chosenRuns.last().second == k
                && fileOffsets[k - 1] + 1 == fileOffsets[k])
                ++chosenRuns.last().second;
            else
                chosenRuns.append({k, 1});
        }
        return chosenRuns;
    }
};

// The runs' bytes as one read found them.
struct SaveBlock::SpanRead {
    QByteArray bytes;      // one after another; a byte not seen is 0
    QList<bool> seen;      // the byte lay inside the file
    bool cutShort = false; // the file ended before the length it was read at
};

// What the file holds, looked at after a write: the compared bytes that lie
// inside it, its length, and what its path names.
struct SaveBlock::Look {
    PathNow path = PathNow::ThisFile;
    bool sameLength = true;
    // Every call of the look succeeded: the length, every compared byte
    // inside the file, and the path's check.
    bool readable = true;
    // The length and every compared byte inside the file were read: a byte
    // not seen lies past the end.
    bool readWhole = true;
    QString reason;
    // Where the file reads from: the device after a flush that succeeded,
    // the system's cache before a flush or after a failed one.
    QByteArray now;
    // After a failed flush, the same bytes as the device holds them: read
    // only to find the editor's bytes there. Another program's write is in
    // the cache; the page whose write failed may hold anything on the
    // device, which is the disk's failure.
    QByteArray onDevice;
    QList<bool> seen;

    bool holds(qsizetype k, char byte) const { return seen[k] && now[k] == byte; }
    // In the cache or on the device.
    bool mayHold(qsizetype k, char byte) const
    {
        return holds(k, byte) || (seen[k] && !onDevice.isEmpty() && onDevice[k] == byte);
    }
    bool moved() const { return path == PathNow::NoFile || path == PathNow::AnotherFile; }

    // Another length, or a byte that is neither the compared one nor one
    // of the editor's that landed there: another program wrote. (A byte
    // holding the new value where the editor's write never landed was
    // written by that program too.)
    bool anotherProgramWrote(const Attempt &attempt) const
    {
        if (!sameLength)
            return true;
        for (qsizetype k = 0; k < attempt.count(); ++k) {
            if (seen[k] && now[k] != attempt.found[k] && (now[k] != attempt.wanted[k] || !attempt.wrote[k]))
                return true;
        }
        return false;
    }
};

namespace {

FileResult moved(PathNow path)
{
    return {path == PathNow::NoFile ? FileFault::RemovedDuringSave : FileFault::ReplacedDuringSave};
}

FileResult writeFault(const SaveFile &file)
{
    return {file.heldByAnotherProgram() ? FileFault::HeldOpen : FileFault::WriteFailed, file.reason()};
}

} // namespace

SaveBlock::SaveBlock(const BlockPlace &place)
    : SaveBlock(place.offset, place.length, place.headerCopies)
{
}

SaveBlock::SaveBlock(qint64 offset, qsizetype length, const QList<qint64> &headerCopyOffsets)
    : blockOffset(offset),
      blockLength(length),
      headerCopyOffsets(headerCopyOffsets),
      known(length + headerCopyOffsets.size(), '\0')
{
}

qint64 SaveBlock::fileOffsetOfCell(qsizetype cell) const
{
    return cell < blockLength ? blockOffset + cell : headerCopyOffsets[cell - blockLength];
}

SaveBlock::LeftKey SaveBlock::leftKey(const FileIdentity &file, const QString &path)
{
    return file.certain ? LeftKey{file, QString()} : LeftKey{FileIdentity(), path};
}

SaveBlock::LeftKey SaveBlock::leftKey(const FileIdentity &file) const
{
    return leftKey(file, filePath);
}

bool SaveBlock::mayHold(const LeftBytes &left, qsizetype cell, char byte) const
{
    return known[cell] == byte || left.value(cell).contains(byte);
}

// Size, then the bytes, then the path: the game's rename or deletion at the
// moment of a read is still seen.
SaveBlock::Look SaveBlock::lookAt(SaveFile &file, const Attempt &attempt)
{
    Look look;
    look.seen = QList<bool>(attempt.count(), false);
    look.now = QByteArray(attempt.count(), '\0');
    const auto unreadable = [&] {
        look.readable = false;
        if (look.reason.isEmpty())
            look.reason = file.reason();
    };
    // A length the system could not give is no other program's doing.
    if (const qint64 size = file.size(); size < 0) {
        look.readWhole = false;
        unreadable();
    } else {
        look.sameLength = size == attempt.length;
        const auto readInto = [&](QByteArray *view) {
            const std::optional<SpanRead> read = readInOneGo(file, attempt.runs, size);
            if (!read) {
                look.readWhole = false;
                unreadable();
                return false;
            }
            *view = read->bytes;
            look.seen = read->seen;
            // Cut short since its length was asked: another length too.
            look.sameLength = look.sameLength && !read->cutShort;
            return true;
        };
        if (attempt.flushFailed)
            file.readFromDevice(false);
        if (readInto(&look.now) && attempt.flushFailed) {
            file.readFromDevice(true);
            readInto(&look.onDevice);
        }
    }
    look.path = file.pathNow();
    if (look.path == PathNow::Unknown)
        unreadable();
    return look;
}

// The runs hold the bytes found: the block knows them, and forgets a failed
// save's bytes wherever the file no longer holds one, in the bytes found
// or in any other view of the file they were settled from.
void SaveBlock::keepWhatIsStillThere(const FileIdentity &file, const QList<Run> &runs, const QByteArray &found,
                                     const QList<QByteArray> &views)
{
    auto left = leftByFailedSaves.find(leftKey(file));
    qsizetype k = 0;
    for (const Run &run : runs) {
        known.replace(run.firstCell, run.length, found.mid(k, run.length));
        for (qsizetype i = 0; i < run.length; ++i, ++k) {
            if (left == leftByFailedSaves.end())
                continue;
            const QByteArray leftHere = left->value(run.firstCell + i);
            bool held = leftHere.contains(found[k]);
            for (const QByteArray &view : views)
                held = held || (!view.isEmpty() && leftHere.contains(view[k]));
            if (!held)
                left->remove(run.firstCell + i);
        }
    }
    if (left != leftByFailedSaves.end() && left->isEmpty())
        leftByFailedSaves.erase(left);
}

// The runs' bytes, read in one go from the start of the first run to the
// end of the last inside a file of this size, so that they are one moment
// of a file that another program may be writing. A byte past the end, of
// this size or of a file cut short meanwhile, is not seen.
std::optional<SaveBlock::SpanRead> SaveBlock::readInOneGo(SaveFile &file, const QList<Run> &runs, qint64 size)
{
    qint64 from = size;
    qint64 to = 0;
    for (const Run &run : runs) {
        from = qMin(from, run.fileOffset);
        to = qMax(to, qMin(run.fileOffset + run.length, size));
    }
    QByteArray span;
    if (from < to) {
        const std::optional<QByteArray> read = file.read(from, to - from);
        if (!read)
            return std::nullopt;
        span = *read;
    }
    SpanRead read;
    read.cutShort = span.size() < to - from;
    for (const Run &run : runs) {
        for (qint64 offset = run.fileOffset; offset < run.fileOffset + run.length; ++offset) {
            const bool inside = offset >= from && offset < from + span.size();
            read.seen.append(inside);
            read.bytes.append(inside ? span[offset - from] : '\0');
        }
    }
    return read;
}

// Reads each run on one opening; nothing is read unless the file has a
// length of the game's saves, where a game is given, and every run lies
// inside it. The length the runs were read at goes to `length`, if given.
// The bytes are read through the system's cache, as every program reads;
// given `onDevice`, the runs are first read from the device into it, at
// the same length.
FileResult SaveBlock::readRuns(SaveFile &file, const QList<Run> &runs, std::optional<Game> game, QByteArray *bytes,
                               qint64 *length, QByteArray *onDevice)
{
    const qint64 size = file.size();
    if (size < 0)
        return {FileFault::ReadFailed, file.reason()};
    if (game && !isSaveLengthOf(*game, size))
        return {FileFault::NotTheOpenedGame};
    for (const Run &run : runs) {
        if (run.fileOffset + run.length > size)
            return {FileFault::TooShort};
    }
    const auto readInto = [&](QByteArray *view) -> FileResult {
        const std::optional<SpanRead> read = readInOneGo(file, runs, size);
        if (!read)
            return {file.heldByAnotherProgram() ? FileFault::HeldOpen : FileFault::ReadFailed, file.reason()};
        if (read->cutShort)
            return {FileFault::TooShort}; // cut short since its length was asked
        *view = read->bytes;
        return {};
    };
    if (onDevice) {
        file.readFromDevice(true);
        const FileResult result = readInto(onDevice);
        file.readFromDevice(false);
        if (!result.succeeded())
            return result;
    }
    if (const FileResult result = readInto(bytes); !result.succeeded())
        return result;
    if (length)
        *length = size;
    return {};
}

// After a failed flush, what the runs hold where the cache and the device
// disagree: the byte the block knows, where the device holds it (the
// cache's is a failed save's write that never reached it), else the
// cache's, which the game reads (the device's may be the disk's failure).
QByteArray SaveBlock::settled(const QList<Run> &runs, const QByteArray &cached, const QByteArray &onDevice) const
{
    QByteArray bytes = cached;
    qsizetype k = 0;
    for (const Run &run : runs) {
        for (qsizetype i = 0; i < run.length; ++i, ++k) {
            if (!onDevice.isEmpty() && onDevice[k] == known[run.firstCell + i])
                bytes[k] = onDevice[k];
        }
    }
    return bytes;
}

FileResult SaveBlock::read(const QString &path, std::optional<Game> game)
{
    SaveFile file(path);
    return read(file, game);
}

SaveBlock::Run SaveBlock::headerRun(qint64 fileOffset) const
{
    const qsizetype index = headerCopyOffsets.indexOf(fileOffset);
    Q_ASSERT(index >= 0);
    return {blockLength + index, fileOffset, 1};
}

QList<SaveBlock::Run> SaveBlock::allRuns() const
{
    QList<Run> runs{{0, blockOffset, blockLength}};
    for (const qint64 offset : std::as_const(headerCopyOffsets))
        runs.append(headerRun(offset));
    return runs;
}

FileResult SaveBlock::read(SaveFile &file, std::optional<Game> savesGame)
{
    if (const FileResult opened = file.open(); !opened.succeeded())
        return opened;
    const std::optional<FileIdentity> identity = file.identity();
    if (!identity)
        return {FileFault::ReadFailed, file.reason()};
    const QList<Run> runs = allRuns();
    QByteArray cached;
    QByteArray onDevice;
    const bool bothViews = flushFailedIn.contains(leftKey(*identity, file.path()));
    if (const FileResult result = readRuns(file, runs, savesGame, &cached, nullptr, bothViews ? &onDevice : nullptr);
        !result.succeeded())
        return result;
    filePath = file.path();
    fileIdentity = *identity;
    game = savesGame;
    keepWhatIsStillThere(fileIdentity, runs, settled(runs, cached, onDevice), {cached, onDevice});
    return {};
}

SaveBlock::FileCheck SaveBlock::check()
{
    SaveFile file(filePath);
    return check(file);
}

SaveBlock::FileCheck SaveBlock::check(SaveFile &file)
{
    FileCheck check;
    check.result = file.open();
    if (!check.result.succeeded())
        return check;
    // Which file this is cannot be told: nothing can be said of its bytes.
    const std::optional<FileIdentity> identity = file.identity();
    if (!identity) {
        check.result = {FileFault::ReadFailed, file.reason()};
        return check;
    }
    const bool bothViews = flushFailedIn.contains(leftKey(*identity));
    QByteArray cached;
    QByteArray onDevice;
    check.result = readRuns(file, allRuns(), game, &cached, nullptr, bothViews ? &onDevice : nullptr);
    if (!check.result.succeeded())
        return check;
    check.file = *identity;
    check.anotherFile = check.file != fileIdentity;
    check.bytes = settled(allRuns(), cached, onDevice);
    if (bothViews)
        check.views = {cached, onDevice};
    // Another program's write is in the cache, where every program writes.
    const LeftBytes left = leftByFailedSaves.value(leftKey(check.file));
    QList<qsizetype> otherCells;
    for (qsizetype cell = 0; cell < cached.size(); ++cell) {
        if (!mayHold(left, cell, cached[cell]))
            otherCells.append(cell);
    }
    check.otherBytes = rangesOfCells(otherCells);
    return check;
}

void SaveBlock::take(const FileCheck &check)
{
    Q_ASSERT(check.result.succeeded());
    fileIdentity = check.file;
    keepWhatIsStillThere(fileIdentity, allRuns(), check.bytes, check.views);
}

QList<ByteRange> SaveBlock::mayHoldFailedSave() const
{
    QList<qsizetype> cells = leftByFailedSaves.value(leftKey(fileIdentity)).keys();
    std::sort(cells.begin(), cells.end());
    return rangesOfCells(cells);
}

// The cells, in order, as runs of bytes of the file.
QList<ByteRange> SaveBlock::rangesOfCells(const QList<qsizetype> &cells) const
{
    QList<ByteRange> ranges;
    for (const qsizetype cell : std::as_const(cells)) {
        const qint64 offset = fileOffsetOfCell(cell);
        if (!ranges.isEmpty() && ranges.last().offset + ranges.last().length == offset)
            ++ranges.last().length;
        else
            ranges.append({offset, 1});
    }
    return ranges;
}

// The decided part of the block and the header copies written.
QList<SaveBlock::Run> SaveBlock::runsSavedBy(const BlockChange &change) const
{
    QList<Run> runs{{change.decidedFrom, blockOffset + change.decidedFrom,
                     change.decidedLength < 0 ? blockLength : change.decidedLength}};
    for (const ByteAt &copy : change.headerCopies)
        runs.append(headerRun(copy.offset));
    return runs;
}

QList<ByteRange> SaveBlock::fileRangesOf(const QList<Run> &runs)
{
    QList<ByteRange> ranges;
    for (const Run &run : runs)
        ranges.append({run.fileOffset, run.length});
    return ranges;
}

QList<ByteRange> SaveBlock::fileBytes() const
{
    return fileRangesOf(allRuns());
}

QList<ByteRange> SaveBlock::bytesSavedBy(const BlockChange &change) const
{
    return fileRangesOf(runsSavedBy(change));
}

FileResult SaveBlock::save(const BlockChange &change)
{
    SaveFile file(filePath);
    return save(file, change);
}

FileResult SaveBlock::save(SaveFile &file, const BlockChange &change)
{
    FileResult result = saveTo(file, change);
    result.lookReadTheCache = file.readTheCache();
    return result;
}

FileResult SaveBlock::saveTo(SaveFile &file, const BlockChange &change)
{
    const qsizetype decidedLength = change.decidedLength < 0 ? blockLength : change.decidedLength;
    Q_ASSERT(change.decidedFrom <= change.at && change.at + change.bytes.size() <= change.decidedFrom + decidedLength
             && change.decidedFrom + decidedLength <= blockLength);

    if (const FileResult opened = file.open(); !opened.succeeded())
        return opened;
    Attempt attempt;
    // Which failed saves' bytes the file may hold, and under which file a
    // failure is remembered, rest on which file this is.
    const std::optional<FileIdentity> identity = file.identity();
    if (!identity)
        return {FileFault::ReadFailed, file.reason()};
    attempt.file = *identity;
    const LeftBytes left = leftByFailedSaves.value(leftKey(attempt.file));
    attempt.runs = runsSavedBy(change);

    // The length the file had when compared is the one the comparison read
    // it at. After a failed flush the file is read as the game reads it, in
    // the cache, and as the look will, on the device; where they disagree
    // the save writes the byte they settle on, so that both hold it.
    const bool bothViews = flushFailedIn.contains(leftKey(attempt.file));
    QByteArray cached;
    QByteArray onDevice;
    if (const FileResult result = readRuns(file, attempt.runs, game, &cached, &attempt.length,
                                           bothViews ? &onDevice : nullptr);
        !result.succeeded())
        return result;
    attempt.found = settled(attempt.runs, cached, onDevice);
    attempt.wanted = attempt.found;
    qsizetype k = 0;
    for (const Run &run : std::as_const(attempt.runs)) {
        for (qsizetype i = 0; i < run.length; ++i, ++k) {
            const qsizetype cell = run.firstCell + i;
            if (!mayHold(left, cell, cached[k]))
                return {FileFault::ChangedSinceRead};
            attempt.cells.append(cell);
            attempt.fileOffsets.append(run.fileOffset + i);
            const bool inBytes = cell >= change.at && cell < change.at + change.bytes.size();
            if (inBytes)
                attempt.wanted[k] = change.bytes[cell - change.at];
            for (const ByteAt &copy : change.headerCopies) {
                if (cell >= blockLength && copy.offset == run.fileOffset)
                    attempt.wanted[k] = char(copy.value);
            }
            attempt.inChange.append(inBytes || cell >= blockLength);
            attempt.rewrite.append((attempt.inChange.last() && left.value(cell).contains(attempt.found[k]))
                                   || (bothViews && cached[k] != onDevice[k]));
        }
    }
    attempt.wrote = QList<bool>(attempt.count(), false);
    // The file holds these bytes now, whatever failed saves left there; it
    // is the file the block knows from now on.
    fileIdentity = attempt.file;
    keepWhatIsStillThere(attempt.file, attempt.runs, attempt.found, {cached, onDevice});
    if (!attempt.rewrite.contains(true) && attempt.wanted == attempt.found)
        return saved(attempt);

    FileResult failure = writeAndFlush(file, attempt);
    attempt.flushFailed = failure.fault == FileFault::FlushFailed;
    if (attempt.flushFailed)
        flushFailedIn.insert(leftKey(attempt.file));
    if (failure.succeeded()) {
        const Look look = lookAt(file, attempt);
        if (look.moved())
            return moved(look.path);
        // Every call succeeded: a byte that does not hold the new value was
        // written by another program, with the old value as like as not
        // (the game saving from its memory).
        if (look.anotherProgramWrote(attempt) || look.readable)
            return checkedLook(attempt, look);
        failure = {FileFault::ReadBackFailed, look.reason};
    }
    return putBack(file, attempt, failure);
}

// A look at the file after every call succeeded: saved when every byte
// holds the new value, else another program wrote.
FileResult SaveBlock::checkedLook(const Attempt &attempt, const Look &look)
{
    bool holdsAll = !look.anotherProgramWrote(attempt);
    for (qsizetype k = 0; k < attempt.count() && holdsAll; ++k)
        holdsAll = look.holds(k, attempt.wanted[k]);
    if (!holdsAll)
        return failed(attempt, {FileFault::OverwrittenDuringSave}, editorsBytes(attempt, look, {}));
    return saved(attempt);
}

// The file holds the change: the block knows its bytes, and no byte of the
// change is a failed save's any more, nor any other where the file holds
// a byte no failed save wrote.
FileResult SaveBlock::saved(const Attempt &attempt)
{
    auto left = leftByFailedSaves.find(leftKey(attempt.file));
    for (qsizetype k = 0; k < attempt.count(); ++k) {
        known[attempt.cells[k]] = attempt.wanted[k];
        if (left != leftByFailedSaves.end()
            && (attempt.inChange[k] || !left->value(attempt.cells[k]).contains(attempt.wanted[k])))
            left->remove(attempt.cells[k]);
    }
    if (left != leftByFailedSaves.end() && left->isEmpty())
        leftByFailedSaves.erase(left);
    return {};
}

FileResult SaveBlock::writeAndFlush(SaveFile &file, Attempt &attempt) const
{
    for (const auto &[first, count] : attempt.pieces([&](qsizetype k) { return attempt.writes(k); })) {
        const qint64 landed = file.write(attempt.fileOffsets[first], attempt.wanted.mid(first, count));
        std::fill_n(attempt.wrote.begin() + first, landed, true);
        if (landed < count)
            return writeFault(file);
    }
    if (!file.flush())
        return {FileFault::FlushFailed, file.reason()};
    return {};
}

// The bytes of the editor's that may be in the file, with another
// program's around them: new bytes that landed, where the file holds them
// or could not be read, and bytes put back that the file still holds. (A
// byte past the end of a file read whole is no longer there.)
QList<bool> SaveBlock::editorsBytes(const Attempt &attempt, const Look &look, const QList<bool> &putBack)
{
    QList<bool> bytes(attempt.count(), false);
    for (qsizetype k = 0; k < attempt.count(); ++k) {
        const bool wasPutBack = !putBack.isEmpty() && putBack[k];
        const bool holdsOwn = look.seen[k]
            ? look.mayHold(k, attempt.wanted[k]) || (wasPutBack && look.mayHold(k, attempt.found[k]))
            : !look.readWhole;
        bytes[k] = attempt.wrote[k] && holdsOwn;
    }
    return bytes;
}

// Puts the compared bytes back where the file holds the editor's new ones,
// as a save of its own: look, write, flush, look. The failure that called
// for it is the result, unless another program wrote or the path moved.
FileResult SaveBlock::putBack(SaveFile &file, Attempt &attempt, FileResult failure)
{
    const Look before = lookAt(file, attempt);
    if (before.moved())
        return moved(before.path);
    if (before.anotherProgramWrote(attempt))
        return failed(attempt, {FileFault::OverwrittenDuringSave}, editorsBytes(attempt, before, {}));
    if (!before.readable) {
        failure.notLookedAt = true;
        return failed(attempt, failure, attempt.wrote);
    }

    // Only where the editor's own byte landed: one it never wrote that
    // holds its value was written by another program.
    QList<bool> restore(attempt.count(), false);
    for (qsizetype k = 0; k < attempt.count(); ++k)
        restore[k] = attempt.wrote[k] && attempt.differs(k) && before.mayHold(k, attempt.wanted[k]);
    if (!restore.contains(true))
        return failure;
    QList<bool> putBack(attempt.count(), false);
    for (const auto &[first, count] : attempt.pieces([&](qsizetype k) { return restore[k]; })) {
        const qint64 landed = file.write(attempt.fileOffsets[first], attempt.found.mid(first, count));
        std::fill_n(putBack.begin() + first, landed, true);
    }
    const bool flushed = file.flush();
    if (!flushed) {
        attempt.flushFailed = true;
        flushFailedIn.insert(leftKey(attempt.file));
    }

    const Look after = lookAt(file, attempt);
    if (after.moved())
        return moved(after.path);
    if (after.anotherProgramWrote(attempt))
        return failed(attempt, {FileFault::OverwrittenDuringSave}, editorsBytes(attempt, after, putBack));
    if (!after.readable || !flushed)
        return failed(attempt, failure, restore);
    QList<bool> stayed(attempt.count(), false);
    for (qsizetype k = 0; k < attempt.count(); ++k)
        stayed[k] = restore[k] && after.mayHold(k, attempt.wanted[k]);
    return failed(attempt, failure, stayed);
}

// A failed save's result, naming the bytes given, which are remembered as
// ones that may hold the editor's new byte.
FileResult SaveBlock::failed(const Attempt &attempt, FileResult result, const QList<bool> &mayStillHold)
{
    for (const auto &[first, count] : attempt.pieces([&](qsizetype k) { return mayStillHold[k]; })) {
        result.mayBeDamaged.append({attempt.fileOffsets[first], count});
        for (qsizetype k = first; k < first + count; ++k) {
            QByteArray &bytes = leftByFailedSaves[leftKey(attempt.file)][attempt.cells[k]];
            if (!bytes.contains(attempt.wanted[k]))
                bytes.append(attempt.wanted[k]);
        }
    }
    return result;
}
