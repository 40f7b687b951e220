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

    // "保存修改" while the function is on screen: writes the entries the
    // player changed, and nothing when there are none.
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
    // Coming back took what the game saved beside the pending entries: the
    // entries the player left alone show what the blocks hold now, so that
    // an entry is never saved over a value the player has not seen. None
    // by default: the function's one entry, or its whole block, is pending.
    virtual void showEntriesLeftAlone() { }
    // Where in a shown block's file a save of the entries the player
    // changed writes, with any byte their cut rests on; empty while every
    // entry holds what the page showed from the file. A save writes these
    // bytes and no others, and entries pending on coming back cover them.
    virtual QList<ByteRange> changedBytes(SaveBlock &block) = 0;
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
    // Whether two sets of a file's bytes share one.
    static bool overlap(const QList<ByteRange> &some, const QList<ByteRange> &others);

    // Which of a page's number fields, in the page's order, hold another
    // number than the one shown from the file there (or no number).
    static QList<bool> numbersChanged(const Page &page, const QList<qint64> &shown);

    // "保存修改" for a page's number fields, the one way every function
    // saves them. A field that still holds the number shown there is left
    // alone (empty): its bytes are kept, also above the field's limit.
    // Every other entry, in the page's order, must pass the number rule
    // (otherwise a message names its field and nothing is saved), is cut
    // into its range and rounded, and `save` writes the values. Once it has,
    // a field whose entry was cut shows the value written. False when
    // nothing was saved.
    bool saveEntries(Page &page, const QList<NumberRange> &ranges, const QList<qint64> &shown,
                     const std::function<bool(const QList<std::optional<qint64>> &)> &save);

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
    Outcome comingBackFailed(const OpenedSave &save, const FileResult &result, const QString &path);
    // What a command told, taken for returning.
    CommandResult result(bool done);
    // What coming back tells, unless the same was told last time and the
    // file still holds the same.
    CommandResult tellOnComingBack(const Outcome &told, const QByteArray &fileNow);
    // Where in a shown block's file the pending entries' save writes: none
    // unless the player edited since the page showed the file.
    QList<ByteRange> pendingBytes(SaveBlock &block);
    bool anyPending();
    // Nothing to write: no entry changed, and no shown block may hold a
    // failed save's bytes, which a save of the same entries writes again.
    bool nothingToSave();

    QList<Outcome> toTell; // by the command running
    // The player edited an entry since the page showed the file.
    bool edited = false;
    // What coming back last told, and what the file held then.
    std::optional<std::pair<Outcome, QByteArray>> lastToldOf;
};
