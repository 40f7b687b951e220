// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/EditorScreen.h"
#include "../save/OpenedSave.h"
#include "../save/SaveBlock.h"
#include "Dialogs.h"

#include <QCoreApplication>
#include <QList>
#include <functional>
#include <optional>

// What an editing function may reach besides the save it is handed: the
// window's screen and the dialogs seam.
struct EditorContext {
    EditorScreen &screen;
    Dialogs &dialogs;
};

// The range a save takes a number field's entry into: above `highest` an
// entry becomes `highest`; below `lowest`, where there is one, it becomes
// `lowest`; without one, a negative entry is refused.
struct NumberRange {
    qint64 highest;
    std::optional<qint64> lowest = std::nullopt;
};

// The base of every editor: one entry of the function menu. The window
// asks an editor only while a save is open, and hands it over; the editor
// reads and saves its blocks of that save on its own page, and tells the
// player about a file that could not be read or written.
class Editor {
    Q_DECLARE_TR_FUNCTIONS(Editor)

public:
    explicit Editor(const EditorContext &context)
        : screen(context.screen),
          dialogs(context.dialogs)
    {
    }
    virtual ~Editor() = default;
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    // The menu entry's object name (for tests and tools) and caption.
    virtual const char *menuEntryName() const = 0;
    virtual QString menuCaption() const = 0;

    // The menu command: reads the function's blocks of the save and shows
    // them on the function's page, with the names of the save's game. False
    // when the file failed: the player was told and the screen stays as it
    // was.
    bool show(const OpenedSave &save);

    // "保存修改" while the function is on screen.
    void saveChanges(const OpenedSave &save);

    // The player came back from another program (the game) while the
    // function is on screen: the file is read again and compared with what
    // the function last read or saved. When another program wrote it, a
    // page without unsaved entries shows what the file holds now, as if
    // the function were chosen again; a page with unsaved entries keeps
    // them, and the player is told. A file that cannot be read is told of
    // as choosing the function would, except one the game holds open for
    // the moment: a save then tells.
    void followFile(const OpenedSave &save);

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
    // Everything on the page the player may have changed since it was
    // shown or saved.
    virtual QStringList shownEntries() const;
    // The page now shows what the file holds, as read or saved: nothing of
    // it is pending.
    void rememberShown();

    // Block access with the player told of any failure: true when the bytes
    // were moved; false when the file failed, after a message box said why.
    // A failed read leaves the block as it was; a read of a block that may
    // still hold part of a failed save says so. When a save fails, or the
    // game saves at the same moment, the message says what the file holds,
    // naming any bytes of the editor's that may still be there.
    bool readBlock(const OpenedSave &save, SaveBlock &block, const QString &path);
    bool saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change);
    // The player's message for a file at path that could not be read.
    virtual QString unreadableMessage(const OpenedSave &save, const FileResult &result, const QString &path) const;

    // "保存修改" for a page's number fields, the one way every function
    // saves them: each entry, in the page's order, must pass the number
    // rule (otherwise a message names its field and nothing is saved), is
    // cut into its range and rounded, and `save` writes the values. Once it
    // has, a field whose entry was cut shows the value written. False when
    // nothing was saved.
    bool saveEntries(Page &page, const QList<NumberRange> &ranges,
                     const std::function<bool(const QList<qint64> &)> &save);

    EditorScreen &screen;
    Dialogs &dialogs;

private:
    // What the player can do when the system refused the file for lack of
    // rights in a protected folder; empty otherwise.
    QString protectedFolderAdvice(const FileResult &result, const QString &path, const OpenedSave &save) const;
    // Tells the player on coming back, unless the same was told last time
    // and the file still holds the same.
    void tellOnComingBack(const QString &text, const QByteArray &fileNow);

    QStringList entriesAsShown; // the page as last read or saved
    QByteArray lastToldOf;      // what coming back last told, and of what
};
