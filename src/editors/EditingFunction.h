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

class QLineEdit;

// What an editing function may reach besides the save it is handed: the
// window's screen and the dialogs seam.
struct FunctionContext {
    EditorScreen &screen;
    Dialogs &dialogs;
};

// One number field and the range a save takes from it: above `highest` an
// entry becomes `highest`; below `lowest`, where there is one, it becomes
// `lowest`; without one, a negative entry is refused.
struct NumberEntry {
    QLineEdit *field;
    qint64 highest;
    std::optional<qint64> lowest = std::nullopt;
};

// One entry of the function menu. The window asks a function only while a
// save is open, and hands it over; the function reads and saves its blocks
// of that save on its own page, and tells the player about a file that
// could not be read or written.
class EditingFunction {
    Q_DECLARE_TR_FUNCTIONS(EditingFunction)

public:
    explicit EditingFunction(const FunctionContext &context)
        : screen(context.screen),
          dialogs(context.dialogs)
    {
    }
    virtual ~EditingFunction() = default;
    EditingFunction(const EditingFunction &) = delete;
    EditingFunction &operator=(const EditingFunction &) = delete;

    // The menu entry's object name (for tests and tools) and caption.
    virtual const char *menuEntryName() const = 0;
    virtual QString menuCaption() const = 0;

    // The menu command: reads the function's block of the save and shows it
    // on the function's page, with the names of the save's game. False when
    // the file failed: the player was told and the screen stays as it was.
    virtual bool readAndShow(const OpenedSave &save) = 0;

    // "保存修改" while the function is on screen.
    virtual void save(const OpenedSave &save) = 0;

protected:
    // Block access with the player told of any failure: true when the bytes
    // were moved; false when the file failed, after a message box said why.
    // A failed read leaves the block as it was; a read of a block that may
    // still hold part of a failed save says so. When a save fails, or the
    // game saves at the same moment, the message says what the file holds,
    // naming any bytes of the editor's that may still be there.
    bool readBlock(const OpenedSave &save, SaveBlock &block, const QString &path);
    bool saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change);

    // "保存修改" for number fields, the one way every function saves them:
    // each entry must pass the number rule (otherwise a message names its
    // field and nothing is saved), is cut into its range and rounded, and
    // `save` writes the values. Once it has, a field whose entry was cut
    // shows the value written. False when nothing was saved.
    bool saveEntries(const QList<NumberEntry> &entries, const std::function<bool(const QList<qint64> &)> &save);

    EditorScreen &screen;
    Dialogs &dialogs;

private:
    // What the player can do when the system refused the file for lack of
    // rights in a protected folder; empty otherwise.
    QString protectedFolderAdvice(const FileResult &result, const QString &path, const OpenedSave &save) const;
};
