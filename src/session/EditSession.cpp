// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditSession.h"

#include "../save/VirtualStore.h"

#include <algorithm>

namespace {

// The failed save's file is still the one the block last read, as it was
// then: neither gone nor written by another program.
bool stillTheFileRead(FileFault fault)
{
    switch (fault) {
    case FileFault::Missing:
    case FileFault::NotAFile:
    case FileFault::NotTheOpenedGame:
    case FileFault::ChangedSinceRead:
    case FileFault::OverwrittenDuringSave:
    case FileFault::ReplacedDuringSave:
    case FileFault::RemovedDuringSave:
        return false;
    default:
        return true;
    }
}

} // namespace

CommandResult EditSession::command(const OpenedSave &save, const std::function<bool()> &steps)
{
    opened = &save;
    readNow.clear();
    const bool done = steps();
    opened = nullptr;
    return {done, std::exchange(toTell, {})};
}

// The data save's, whatever file the function's blocks lie in (the turn
// count's lie in the companion).
FileResult EditSession::lengthCheck() const
{
    return checkSaveLength(opened->path, opened->version.game);
}

CommandResult EditSession::show(const OpenedSave &save)
{
    return command(save, [this] {
        if (const FileResult game = lengthCheck(); !game.succeeded()) {
            tell(fileFailed(Outcome::Kind::NotShown, game, opened->path));
            return false;
        }
        if (!steps.readAndShow(*opened))
            return false;
        shownBlocks = readNow;
        pageShowsTheFile();
        return true;
    });
}

CommandResult EditSession::saveChanges(const OpenedSave &save)
{
    if (nothingToSave())
        return {};
    return command(save, [this] {
        if (const FileResult game = lengthCheck(); !game.succeeded()) {
            Outcome failed = fileFailed(Outcome::Kind::NotSaved, game, opened->path);
            for (SaveBlock *block : std::as_const(shownBlocks))
                failed.generals += steps.generalsIn(*block, steps.changedBytes(*block));
            tell(failed);
            return false;
        }
        if (!steps.save(*opened))
            return false;
        pageShowsTheFile();
        return true;
    });
}

void EditSession::pageShowsTheFile()
{
    edited = false;
    lastToldOf.reset();
}

QList<ByteRange> EditSession::pendingBytes(const SaveBlock &block)
{
    return edited ? steps.changedBytes(block) : QList<ByteRange>();
}

bool EditSession::anyPending()
{
    return std::any_of(shownBlocks.cbegin(), shownBlocks.cend(),
                       [this](const SaveBlock *block) { return !pendingBytes(*block).isEmpty(); });
}

bool EditSession::nothingToSave()
{
    return std::none_of(shownBlocks.cbegin(), shownBlocks.cend(), [this](const SaveBlock *block) {
        return !steps.changedBytes(*block).isEmpty() || !block->mayHoldFailedSave().isEmpty();
    });
}

// One read of each shown block when nothing changed.
CommandResult EditSession::followFile(const OpenedSave &save)
{
    return command(save, [this] {
        if (const FileResult game = lengthCheck(); !game.succeeded()) {
            tellOnComingBack(comingBackFailed(game, opened->path), {});
            return true;
        }
        QList<std::pair<SaveBlock *, SaveBlock::FileCheck>> changed;
        std::optional<Outcome> pendingChanged; // where the game changed what pending entries save
        QByteArray fileNow;
        bool pending = false;
        for (SaveBlock *block : std::as_const(shownBlocks)) {
            const std::unique_ptr<SaveFile> file = openFile(block->path());
            const SaveBlock::FileCheck check = block->check(*file);
            // The game holds the file while it saves: the next save tells.
            if (check.result.fault == FileFault::HeldOpen)
                return true;
            if (!check.result.succeeded()) {
                tellOnComingBack(comingBackFailed(check.result, block->path()), {});
                return true;
            }
            fileNow += check.bytes;
            if (!check.otherBytes.isEmpty() || check.anotherFile)
                changed.append({block, check});
            const QList<ByteRange> blockPending = pendingBytes(*block);
            pending = pending || !blockPending.isEmpty();
            if (!pendingChanged && overlap(blockPending, check.otherBytes)) {
                pendingChanged = outcome(Outcome::Kind::GameSavedPending, block->path());
                pendingChanged->generals = steps.generalsIn(*block, blockPending);
            }
        }
        if (changed.isEmpty()) {
            lastToldOf.reset();
            return true;
        }
        if (!pending) {
            if (steps.showAgain(*opened)) {
                shownBlocks = readNow;
                pageShowsTheFile();
            }
            return true;
        }
        if (pendingChanged) {
            tellOnComingBack(*pendingChanged, fileNow);
            return true;
        }
        // What the pending entries' save rests on is as the page was shown
        // from: they stay, and the blocks take the rest of what the file
        // holds (the entries left alone show it; another general, when
        // chosen, shows what the game saved). The check's own bytes, one
        // moment of the file: a read now could take bytes the game wrote
        // since over the entries' without a word.
        for (const auto &[block, check] : std::as_const(changed)) {
            block->take(check);
            tellLeftByFailedSave(*block, block->path(), true);
        }
        steps.showEntriesLeftAlone();
        lastToldOf.reset();
        return true;
    });
}

void EditSession::tellOnComingBack(const Outcome &told, const QByteArray &fileNow)
{
    if (lastToldOf && lastToldOf->first == told && lastToldOf->second == fileNow)
        return;
    lastToldOf = {told, fileNow};
    tell(told);
}

const SaveBlock &EditSession::block(const BlockPlace &place)
{
    for (const auto &[known, block] : blocks) {
        if (known == place)
            return *block;
    }
    return *blocks.emplace_back(place, std::make_unique<SaveBlock>(place)).second;
}

SaveBlock &EditSession::own(const SaveBlock &block)
{
    const auto mine = std::find_if(blocks.cbegin(), blocks.cend(),
                                   [&block](const auto &known) { return known.second.get() == &block; });
    Q_ASSERT(mine != blocks.cend());
    return *mine->second;
}

Outcome EditSession::outcome(Outcome::Kind kind, const QString &path) const
{
    return {.kind = kind, .function = &function, .game = opened ? opened->version.game : Game::LB, .path = path};
}

// Which file it was, and whether the system refused it in a folder Windows
// protects: only a program run as administrator writes there, and the
// player may not know.
Outcome EditSession::fileFailed(Outcome::Kind kind, const FileResult &result, const QString &path) const
{
    Outcome failed = outcome(kind, path);
    failed.file = result;
    failed.companion = path != opened->path;
    failed.protectedFolder = result.fault == FileFault::AccessDenied && liesInFolder(path, opened->protectedFolders);
    return failed;
}

bool EditSession::read(const SaveBlock &block)
{
    Q_ASSERT(opened);
    SaveBlock &mine = own(block);
    const std::unique_ptr<SaveFile> file = openFile(opened->path);
    return tellRead(mine, mine.read(*file, opened->version.game), opened->path);
}

// The companion may have come since the save was opened, named in
// capitals.
bool EditSession::readCompanion(const SaveBlock &block)
{
    Q_ASSERT(opened);
    SaveBlock &mine = own(block);
    const QString path = fileAsTheGameFindsIt(opened->companionPath);
    const std::unique_ptr<SaveFile> file = openFile(path);
    return tellRead(mine, mine.read(*file), path);
}

bool EditSession::tellRead(const SaveBlock &block, const FileResult &result, const QString &path)
{
    if (!result.succeeded()) {
        tell(fileFailed(Outcome::Kind::NotShown, result, path));
        return false;
    }
    readNow.append(&own(block));
    tellLeftByFailedSave(block, path, false);
    return true;
}

void EditSession::tellLeftByFailedSave(const SaveBlock &block, const QString &path, bool entriesKept)
{
    const QList<ByteRange> unsettled = block.mayHoldFailedSave();
    if (unsettled.isEmpty())
        return;
    Outcome left = fileFailed(Outcome::Kind::MayHoldFailedSave, {}, path);
    left.generals = steps.generalsIn(block, unsettled);
    left.entriesKept = entriesKept;
    left.sameFileUnknown = !block.knowsWhichFile();
    tell(left);
}

// Coming back, a file that cannot be read is told of as choosing the
// function would, but the page keeps any entries pending.
Outcome EditSession::comingBackFailed(const FileResult &result, const QString &path)
{
    Outcome failed = fileFailed(Outcome::Kind::NotShown, result, path);
    failed.entriesKept = anyPending();
    return failed;
}

bool EditSession::save(const SaveBlock &block, const BlockChange &change)
{
    Q_ASSERT(opened);
    SaveBlock &mine = own(block);
    const std::unique_ptr<SaveFile> file = openFile(mine.path());
    const FileResult saved = mine.save(*file, change);
    if (saved.succeeded())
        return true;
    Outcome failed = fileFailed(Outcome::Kind::NotSaved, saved, mine.path());
    // A save that left the file as it found it leaves there what an
    // earlier failed save may have left: the data is no more saved than
    // before.
    if (failed.file.mayBeDamaged.isEmpty() && stillTheFileRead(saved.fault))
        failed.file.mayBeDamaged = mine.mayHoldFailedSave();
    // The data the save was of, or the part of it that may hold the
    // editor's bytes.
    failed.generals = steps.generalsIn(
        mine, failed.file.mayBeDamaged.isEmpty() ? mine.bytesSavedBy(change) : failed.file.mayBeDamaged);
    tell(failed);
    return false;
}
