// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/OpenedSave.h"
#include "../save/SaveBlock.h"
#include "Outcome.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What only the editor of a function knows, asked by its session: how its
// blocks' bytes become its page and back, and which of its entries the
// player changed.
class SessionSteps {
public:
    virtual ~SessionSteps() = default;

    // The menu command's steps: read the blocks through the session, show
    // them. False when a file failed (the session has the outcome).
    virtual bool readAndShow(const OpenedSave &save) = 0;
    // "保存修改": save the changed entries through the session; true once
    // the file holds them.
    virtual bool save(const OpenedSave &save) = 0;
    // Show what the file holds now, as the menu command does, but keeping
    // which general or row the player chose. False when the file failed.
    virtual bool showAgain(const OpenedSave &save) { return readAndShow(save); }
    // Where in a shown block's file a save of the entries the player
    // changed writes, with any byte their cut rests on; empty while every
    // entry holds what the page showed from the file. A save writes these
    // bytes and no others, and entries pending on coming back cover them.
    virtual QList<ByteRange> changedBytes(const SaveBlock &block) = 0;
    // Coming back took what the game saved beside the pending entries: the
    // entries the player left alone show what the blocks hold now, so that
    // an entry is never saved over a value the player has not seen. None
    // by default: the function's one entry, or its whole block, is pending.
    virtual void showEntriesLeftAlone() { }
    // The generals whose bytes lie in these ranges of a shown block, by
    // number (none but for the generals).
    virtual QList<int> generalsIn(const SaveBlock &, const QList<ByteRange> &) const { return {}; }
};

// One function's editing of the open save, below its page: the blocks it
// reads and saves, the entries pending since the page last showed the
// file, what coming back from the game finds and last told, and the
// outcomes the player is to be told. Its editor supplies the steps; every
// read and save of a block goes through the session, which turns a
// failure into an outcome.
class EditSession {
public:
    EditSession(const EditingFunction &function, SessionSteps &steps)
        : function(function),
          steps(steps)
    {
    }

    // Each of the three commands first checks that the data save still has
    // a length of the game it was opened as; otherwise nothing is read or
    // written and the player is told to open the save again.

    // The menu command: reads the function's blocks of the save and shows
    // them. Not done when the file failed: the page stays as it was.
    CommandResult show(const OpenedSave &save);

    // "保存修改" while the function is on screen: writes the entries the
    // player changed, and nothing when there are none (not even a read),
    // unless a shown block may hold a failed save's bytes: a save of the
    // same entries writes those again.
    CommandResult saveChanges(const OpenedSave &save);

    // The player came back from another program (the game) while the
    // function is on screen: the file is read again and compared with what
    // the function last read or saved. When another program wrote it, a
    // page without pending entries shows what the file holds now, as if the
    // function were chosen again. Pending entries stay: when the bytes their
    // save writes (and a number's cut rests on) are as the page was shown
    // from, the rest of what the file holds is taken without a word, and
    // the entries left alone show it; otherwise the player is told, and a
    // save refuses. A file that cannot be read is told of as choosing the
    // function would, except one the game holds open for the moment: a save
    // then tells. What was told last time is not told again while the file
    // holds the same.
    CommandResult followFile(const OpenedSave &save);

    // The player changed an entry on the function's page: it is pending
    // until the page shows the file again or a save of it succeeds.
    void entriesEdited() { edited = true; }
    // The page now shows what the file holds, as read or saved: nothing of
    // it is pending, and coming back tells anew.
    void pageShowsTheFile();

    // The function's block at this place, the same one every time: what it
    // knows (the failed saves' bytes included) lasts as long as the session.
    const SaveBlock &block(const BlockPlace &place);

    // Block access, only while a command runs, with the player to be told
    // of any failure: true when the bytes were moved; false when the file
    // failed, with an outcome that says why. A failed read leaves the block
    // as it was; a read of a block that may still hold part of a failed
    // save says so. When a save fails, or the game saves at the same
    // moment, the outcome says what the file holds, naming the data that
    // may still hold the editor's bytes. read() reads the data save, which
    // must have a length of the save's game; readCompanion() the companion
    // as the game finds it. A block read is one the page shows.
    bool read(const SaveBlock &block);
    bool readCompanion(const SaveBlock &block);
    bool save(const SaveBlock &block, const BlockChange &change);

    // An outcome of this function, on the file at path.
    Outcome outcome(Outcome::Kind kind, const QString &path = QString()) const;
    // Something for the player to be told once the command has returned.
    void tell(const Outcome &told) { toTell.append(told); }

    // How the session opens a file, for reads, checks and saves: the
    // system's file unless a test stands in between.
    using FileOpener = std::function<std::unique_ptr<SaveFile>(const QString &path)>;
    void openFilesWith(FileOpener opener) { openFile = std::move(opener); }

private:
    SaveBlock &own(const SaveBlock &block);
    Outcome fileFailed(Outcome::Kind kind, const FileResult &result, const QString &path) const;
    bool tellRead(const SaveBlock &block, const FileResult &result, const QString &path);
    void tellLeftByFailedSave(const SaveBlock &block, const QString &path, bool entriesKept);
    Outcome comingBackFailed(const FileResult &result, const QString &path);
    // Whether the data save still has a length of its game's saves.
    FileResult lengthCheck() const;
    // Runs a command's steps on the save: what they told is returned with
    // whether they did their work.
    CommandResult command(const OpenedSave &save, const std::function<bool()> &steps);
    // What coming back tells, unless the same was told last time and the
    // file still holds the same.
    void tellOnComingBack(const Outcome &told, const QByteArray &fileNow);
    QList<ByteRange> pendingBytes(const SaveBlock &block);
    bool anyPending();
    bool nothingToSave();

    const EditingFunction &function;
    SessionSteps &steps;
    FileOpener openFile = [](const QString &path) { return std::make_unique<SaveFile>(path); };
    // Every block the function has used, by place.
    std::vector<std::pair<BlockPlace, std::unique_ptr<SaveBlock>>> blocks;
    QList<SaveBlock *> shownBlocks;     // those the page shows, as last read
    QList<SaveBlock *> readNow;         // read by the command running
    const OpenedSave *opened = nullptr; // while a command runs
    QList<Outcome> toTell;              // by the command running
    // The player edited an entry since the page showed the file.
    bool edited = false;
    // What coming back last told, and what the file held then.
    std::optional<std::pair<Outcome, QByteArray>> lastToldOf;
};
