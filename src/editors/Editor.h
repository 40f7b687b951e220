// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/EditorScreen.h"
#include "../save/OpenedSave.h"
#include "../save/SaveBlock.h"
#include "Outcome.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// What an editing function may reach besides the save it is handed: the
// window's screen, and where it tells the player of what its page asked.
struct EditorContext {
    EditorScreen &screen;
    OutcomeTeller &teller;
};

// The range a save takes a number field's entry into: above `highest` an
// entry becomes `highest`; below `lowest`, where there is one, it becomes
// `lowest`; without one, a negative entry is refused.
struct NumberRange {
    qint64 highest;
    std::optional<qint64> lowest = std::nullopt;
};

struct EditingFunction;

// The base of every editor: one entry of the function menu. The window
// asks an editor only while a save is open, and hands it over; the editor
// reads and saves its blocks of that save on its own page, and returns what
// the player must be told of a file that could not be read or written.
class Editor : public QObject {
    Q_OBJECT

public:
    // Owned by the parent (the window); the connections it makes to its
    // page's signals go with whichever of the two goes first.
    Editor(const EditorContext &context, const EditingFunction &function, QObject *parent)
        : QObject(parent),
          screen(context.screen),
          teller(context.teller),
          function(function)
    {
    }

    // The menu entry's object name (for tests and tools) and caption.
    const char *menuEntryName() const;
    QString menuCaption() const;

    // Each of the three below first checks that the data save still has a
    // length of the game it was opened as; otherwise nothing is read or
    // written and the player is told to open the save again.

    // The menu command: reads the function's blocks of the save and shows
    // them on the function's page, with the names of the save's game. Not
    // done when the file failed: the screen stays as it was.
    CommandResult show(const OpenedSave &save);

    // "保存修改" while the function is on screen.
    CommandResult saveChanges(const OpenedSave &save);

    // The player came back from another program (the game) while the
    // function is on screen: the file is read again and compared with what
    // the function last read or saved. When another program wrote it, a
    // page without pending entries shows what the file holds now, as if the
    // function were chosen again. Pending entries stay: when the bytes their
    // save compares and writes are as the page was shown from, the rest of
    // what the file holds is taken without a word; otherwise the player is
    // told, and a save refuses. A file that cannot be read is told of as
    // choosing the function would, except one the game holds open for the
    // moment: a save then tells. What was told last time is not told again
    // while the file holds the same.
    CommandResult followFile(const OpenedSave &save);

    // The player changed an entry on the function's page: it is pending
    // until the page shows the file again or a save of it succeeds.
    void entriesEdited();

protected:
    // The menu command's steps: read the blocks, show them.
    virtual bool readAndShow(const OpenedSave &save) = 0;
    // "保存修改": true once the file holds the entries.
    virtual bool save(const OpenedSave &save) = 0;
    // The blocks the page shows, each read from the file it was last read
    // from.
    virtual QList<SaveBlock *> shownBlocks() = 0;
    // Shows what the file holds now, as the menu command does, but keeping
    // which general or row the player chose. False when the file failed.
    virtual bool showAgain(const OpenedSave &save) { return readAndShow(save); }
    // Where in a shown block's file a save of the page's entries compares
    // and writes: by default the whole block and its header copies.
    virtual QList<ByteRange> savedBytes(SaveBlock &block) { return block.fileBytes(); }
    // The page now shows what the file holds, as read or saved: nothing of
    // it is pending.
    void pageShowsTheFile();

    // Block access with the player to be told of any failure: true when the
    // bytes were moved; false when the file failed, with an outcome that
    // says why. A failed read leaves the block as it was; a read of a block
    // that may still hold part of a failed save says so. When a save fails,
    // or the game saves at the same moment, the outcome says what the file
    // holds, naming the data that may still hold the editor's bytes.
    // readBlock reads the data save, which must have a length of the
    // save's game; readCompanionBlock the companion as the game finds it.
    bool readBlock(const OpenedSave &save, SaveBlock &block);
    bool readCompanionBlock(const OpenedSave &save, SaveBlock &block);
    bool saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change);

    // The generals whose bytes lie in these ranges of a shown block (none
    // but for the generals).
    virtual QStringList generalsIn(const SaveBlock &block, const QList<ByteRange> &ranges) const;
    // An outcome of this function, on the file at path.
    Outcome outcome(Outcome::Kind kind, const QString &path = QString()) const;
    // Something for the player to be told once the command has returned.
    void tell(const Outcome &told) { toTell.append(told); }

    // "保存修改" for a page's number fields, the one way every function
    // saves them: each entry, in the page's order, must pass the number
    // rule (otherwise a message names its field and nothing is saved), is
    // cut into its range and rounded, and `save` writes the values. Once it
    // has, a field whose entry was cut shows the value written. False when
    // nothing was saved.
    bool saveEntries(Page &page, const QList<NumberRange> &ranges,
                     const std::function<bool(const QList<qint64> &)> &save);

    EditorScreen &screen;
    OutcomeTeller &teller;
    const EditingFunction &function; // its row: captions, title, the data's name

private:
    // The outcome of kind about the file at path, with why it failed, if it
    // did.
    Outcome fileFailed(Outcome::Kind kind, const OpenedSave &save, const FileResult &result, const QString &path) const;
    // Tells of a block read's failure, or of what a failed save may have
    // left in it. True when the read succeeded.
    bool tellRead(const OpenedSave &save, const SaveBlock &block, const FileResult &result, const QString &path);
    // Tells of what a failed save may have left in the block's file, if
    // anything; the page shows the file, or keeps the player's entries.
    void tellLeftByFailedSave(const OpenedSave &save, const SaveBlock &block, const QString &path, bool entriesKept);
    // Coming back found the file unreadable.
    Outcome comingBackFailed(const OpenedSave &save, const FileResult &result, const QString &path) const;
    // What a command told, taken for returning.
    CommandResult result(bool done);
    // What coming back tells, unless the same was told last time and the
    // file still holds the same.
    CommandResult tellOnComingBack(const Outcome &told, const QByteArray &fileNow);

    QList<Outcome> toTell; // by the command running
    // While entries are pending: by shown block, where in its file their
    // save compares and writes, as it was when the player edited.
    QHash<const SaveBlock *, QList<ByteRange>> pendingBytes;
    // What coming back last told, and what the file held then.
    std::optional<std::pair<Outcome, QByteArray>> lastToldOf;
};
