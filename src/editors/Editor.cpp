// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Editor.h"

#include "FunctionList.h"

#include "../save/VirtualStore.h"
#include "Numbers.h"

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

CommandResult Editor::show(const OpenedSave &opened)
{
    // The data save's outcome, not a function's for its own file (the
    // turn count's speaks of the companion).
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded()) {
        tell(fileFailed(Outcome::Kind::NotShown, opened, game, opened.path));
        return result(false);
    }
    const bool shown = readAndShow(opened);
    if (shown)
        pageShowsTheFile();
    return result(shown);
}

CommandResult Editor::saveChanges(const OpenedSave &opened)
{
    if (nothingToSave())
        return result(true);
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded()) {
        Outcome failed = fileFailed(Outcome::Kind::NotSaved, opened, game, opened.path);
        for (SaveBlock *block : shownBlocks())
            failed.generals += generalsIn(*block, changedBytes(*block));
        tell(failed);
        return result(false);
    }
    const bool saved = save(opened);
    if (saved)
        pageShowsTheFile();
    return result(saved);
}

void Editor::entriesEdited()
{
    edited = true;
}

void Editor::pageShowsTheFile()
{
    edited = false;
    lastToldOf.reset();
}

QList<ByteRange> Editor::pendingBytes(SaveBlock &block)
{
    return edited ? changedBytes(block) : QList<ByteRange>();
}

bool Editor::anyPending()
{
    const QList<SaveBlock *> blocks = shownBlocks();
    return std::any_of(blocks.cbegin(), blocks.cend(),
                       [this](SaveBlock *block) { return !pendingBytes(*block).isEmpty(); });
}

bool Editor::nothingToSave()
{
    const QList<SaveBlock *> blocks = shownBlocks();
    return std::none_of(blocks.cbegin(), blocks.cend(), [this](SaveBlock *block) {
        return !changedBytes(*block).isEmpty() || !block->mayHoldFailedSave().isEmpty();
    });
}

bool Editor::overlap(const QList<ByteRange> &some, const QList<ByteRange> &others)
{
    for (const ByteRange &one : some) {
        for (const ByteRange &other : others) {
            if (one.offset < other.offset + other.length && other.offset < one.offset + one.length)
                return true;
        }
    }
    return false;
}

QStringList Editor::generalsIn(const SaveBlock &, const QList<ByteRange> &) const
{
    return {};
}

const char *Editor::menuEntryName() const
{
    return function.menuEntryName;
}

QString Editor::menuCaption() const
{
    return functionText(function.caption);
}

Outcome Editor::outcome(Outcome::Kind kind, const QString &path) const
{
    return {.kind = kind, .function = menuCaption(), .data = functionText(function.dataName), .path = path};
}

// One read of each shown block when nothing changed.
CommandResult Editor::followFile(const OpenedSave &opened)
{
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded())
        return tellOnComingBack(comingBackFailed(opened, game, opened.path), {});
    QList<std::pair<SaveBlock *, SaveBlock::FileCheck>> changed;
    std::optional<Outcome> pendingChanged; // where the game changed what pending entries save
    QByteArray fileNow;
    bool pending = false;
    for (SaveBlock *block : shownBlocks()) {
        const SaveBlock::FileCheck check = block->check();
        // The game holds the file while it saves: the next save tells.
        if (check.result.fault == FileFault::HeldOpen)
            return result(true);
        if (!check.result.succeeded())
            return tellOnComingBack(comingBackFailed(opened, check.result, block->path()), {});
        fileNow += check.bytes;
        if (!check.otherBytes.isEmpty() || check.anotherFile)
            changed.append({block, check});
        const QList<ByteRange> blockPending = pendingBytes(*block);
        pending = pending || !blockPending.isEmpty();
        if (!pendingChanged && overlap(blockPending, check.otherBytes)) {
            pendingChanged = outcome(Outcome::Kind::GameSavedPending, block->path());
            pendingChanged->generals = generalsIn(*block, blockPending);
        }
    }
    if (changed.isEmpty()) {
        lastToldOf.reset();
        return result(true);
    }
    if (!pending) {
        if (showAgain(opened))
            pageShowsTheFile();
        return result(true);
    }
    if (pendingChanged)
        return tellOnComingBack(*pendingChanged, fileNow);
    // What the pending entries' save rests on is as the page was shown
    // from: they stay, and the blocks take the rest of what the file holds
    // (the entries left alone show it; another general, when chosen, shows
    // what the game saved). The
    // check's own bytes, one moment of the file: a read now could take
    // bytes the game wrote since over the entries' without a word.
    for (const auto &[block, check] : std::as_const(changed)) {
        block->take(check);
        tellLeftByFailedSave(opened, *block, block->path(), true);
    }
    showEntriesLeftAlone();
    lastToldOf.reset();
    return result(true);
}

CommandResult Editor::result(bool done)
{
    return {done, std::exchange(toTell, {})};
}

CommandResult Editor::tellOnComingBack(const Outcome &told, const QByteArray &fileNow)
{
    if (lastToldOf && lastToldOf->first == told && lastToldOf->second == fileNow)
        return result(true);
    lastToldOf = {told, fileNow};
    tell(told);
    return result(true);
}

// Which file it was, and whether the system refused it in a folder Windows
// protects: only a program run as administrator writes there, and the
// player may not know.
Outcome Editor::fileFailed(Outcome::Kind kind, const OpenedSave &save, const FileResult &result,
                           const QString &path) const
{
    Outcome failed = outcome(kind, path);
    failed.file = result;
    failed.companion = path != save.path;
    failed.protectedFolder = result.fault == FileFault::AccessDenied && liesInFolder(path, save.protectedFolders);
    return failed;
}

bool Editor::readBlock(const OpenedSave &save, SaveBlock &block)
{
    return tellRead(save, block, block.read(save.path, save.version.game), save.path);
}

// The companion may have come since the save was opened, named in
// capitals.
bool Editor::readCompanionBlock(const OpenedSave &save, SaveBlock &block)
{
    const QString path = fileAsTheGameFindsIt(save.companionPath);
    return tellRead(save, block, block.read(path), path);
}

bool Editor::tellRead(const OpenedSave &save, const SaveBlock &block, const FileResult &result, const QString &path)
{
    if (!result.succeeded()) {
        tell(fileFailed(Outcome::Kind::NotShown, save, result, path));
        return false;
    }
    tellLeftByFailedSave(save, block, path, false);
    return true;
}

void Editor::tellLeftByFailedSave(const OpenedSave &save, const SaveBlock &block, const QString &path, bool entriesKept)
{
    const QList<ByteRange> unsettled = block.mayHoldFailedSave();
    if (unsettled.isEmpty())
        return;
    Outcome left = fileFailed(Outcome::Kind::MayHoldFailedSave, save, {}, path);
    left.generals = generalsIn(block, unsettled);
    left.entriesKept = entriesKept;
    tell(left);
}

// Coming back, a file that cannot be read is told of as choosing the
// function would, but the page keeps any entries pending.
Outcome Editor::comingBackFailed(const OpenedSave &save, const FileResult &result, const QString &path)
{
    Outcome failed = fileFailed(Outcome::Kind::NotShown, save, result, path);
    failed.entriesKept = anyPending();
    return failed;
}

bool Editor::saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change)
{
    const FileResult saved = block.save(change);
    if (saved.succeeded())
        return true;
    Outcome failed = fileFailed(Outcome::Kind::NotSaved, save, saved, block.path());
    // A save that left the file as it found it leaves there what an
    // earlier failed save may have left: the data is no more saved than
    // before.
    if (failed.file.mayBeDamaged.isEmpty() && stillTheFileRead(saved.fault))
        failed.file.mayBeDamaged = block.mayHoldFailedSave();
    // The data the save was of, or the part of it that may hold the
    // editor's bytes.
    failed.generals = generalsIn(
        block, failed.file.mayBeDamaged.isEmpty() ? block.bytesSavedBy(change) : failed.file.mayBeDamaged);
    tell(failed);
    return false;
}

QList<bool> Editor::numbersChanged(const Page &page, const QList<qint64> &shown)
{
    const QList<NumberText> entries = page.numberTexts();
    Q_ASSERT(entries.size() == shown.size());
    QList<bool> changed;
    for (qsizetype i = 0; i < entries.size(); ++i)
        changed.append(parseNumber(entries[i].text) != double(shown[i]));
    return changed;
}

bool Editor::saveEntries(Page &page, const QList<NumberRange> &ranges, const QList<qint64> &shown,
                         const std::function<bool(const QList<std::optional<qint64>> &)> &save)
{
    const QList<NumberText> entries = page.numberTexts();
    const QList<bool> changed = numbersChanged(page, shown);
    Q_ASSERT(entries.size() == ranges.size());
    QList<std::optional<qint64>> values;
    QList<bool> cut;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        values.append(std::nullopt);
        cut.append(false);
        if (!changed[i])
            continue;
        const NumberRange &range = ranges[i];
        const NumberEntry entry = readNumberEntry(entries[i].text,
                                                  range.lowest ? Negatives::Allowed : Negatives::Refused);
        if (entry.problem != NumberProblem::None) {
            Outcome refused = outcome(Outcome::Kind::EntryRefused);
            refused.field = entries[i].name;
            refused.problem = entry.problem;
            tell(refused);
            return false;
        }
        const LimitedNumber value = range.lowest ? cutToRange(entry.value, *range.lowest, range.highest)
                                                 : cutToLimit(entry.value, range.highest);
        values.last() = value.value;
        cut.last() = value.cut;
    }
    if (!save(values))
        return false;
    for (qsizetype i = 0; i < cut.size(); ++i) {
        if (cut[i])
            page.showNumber(i, *values[i]);
    }
    return true;
}
