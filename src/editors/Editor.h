// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/EditorScreen.h"
#include "../session/EditSession.h"
#include "../session/EditingFunction.h"

#include <QObject>
#include <functional>

// What an editing function may reach besides the save it is handed: the
// window's screen, and where it tells the player of what its page asked.
struct EditorContext {
    EditorScreen &screen;
    OutcomeTeller &teller;
};

// The base of every editor: one entry of the function menu, which maps its
// blocks' bytes to values and values to its page and back. Its session
// holds everything else: the blocks, the entries pending, coming back from
// the game, what the player is told.
//
// What an editor must do (the steps of SessionSteps):
//  - readAndShow: get each block it shows from session.block(place), read
//    it with session.read() (the data save) or session.readCompanion(),
//    and show it on its page, made with screen.makePage() and shown with
//    screen.showPage(). A block it does not read is not shown.
//  - save: turn the entries the player changed into a BlockChange of its
//    block's bytes and write it with session.save(); number fields go
//    through saveEntries(), which refuses what breaks the number rule.
//  - changedBytes: where that save writes, empty when nothing changed
//    (numbersChanged() tells which number fields did).
//  - showAgain, showEntriesLeftAlone, generalsIn where the defaults do not
//    fit (see SessionSteps).
//  - call session.pageShowsTheFile() when its page shows the file anew on
//    its own (another general chosen): nothing is pending then.
//  - tell what a command came to with session.tell(session.outcome(...)),
//    and what its page's own buttons came to with teller.tell().
// A block reaches the editor only as the session's const SaveBlock: its
// bytes are for reading, and only the session reads or writes its file.
class Editor : public QObject, protected SessionSteps {
    Q_OBJECT

public:
    // Owned by the parent (the window); the connections it makes to its
    // page's signals go with whichever of the two goes first.
    Editor(const EditorContext &context, const EditingFunction &function, QObject *parent)
        : QObject(parent),
          screen(context.screen),
          teller(context.teller),
          function(function),
          session(function, *this)
    {
    }

    // The menu entry's object name (for tests and tools) and caption.
    const char *menuEntryName() const { return function.menuEntryName; }
    QString menuCaption() const;

    // The function's commands, which its session runs (EditSession).
    CommandResult show(const OpenedSave &save) { return session.show(save); }
    CommandResult saveChanges(const OpenedSave &save) { return session.saveChanges(save); }
    CommandResult followFile(const OpenedSave &save) { return session.followFile(save); }
    void entriesEdited() { session.entriesEdited(); }

protected:
    // Which of a page's number fields, in the page's order, hold another
    // number than the one shown from the file there (or no number).
    static QList<bool> numbersChanged(const Page &page, const QList<qint64> &shown);

    // "保存修改" for a page's number fields, the one way every function
    // saves them (readEntries): a refused entry is told, naming its field,
    // and nothing is saved; otherwise `save` writes the values, empty where
    // the field was left alone. Once it has, a field whose entry was cut
    // shows the value written. False when nothing was saved.
    bool saveEntries(Page &page, const QList<NumberRange> &ranges, const QList<qint64> &shown,
                     const std::function<bool(const QList<std::optional<qint64>> &)> &save);

    EditorScreen &screen;
    OutcomeTeller &teller;
    const EditingFunction &function; // its row: captions, title, the data's name
    EditSession session;
};
