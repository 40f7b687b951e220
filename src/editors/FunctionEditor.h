// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/EditorScreen.h"
#include "../save/OpenedSave.h"
#include "../save/SaveBlock.h"
#include "Dialogs.h"
#include "EditingFunction.h"

#include <QCoreApplication>
#include <QList>
#include <optional>
#include <span>

class QLineEdit;

// What an editing function may reach besides the save it is handed: the
// window's screen and the dialogs seam.
struct FunctionContext {
    EditorScreen &screen;
    Dialogs &dialogs;
};

// What every editing function shares: its context, and the way a function
// tells the player about a file that could not be read or written.
class FunctionEditor : public EditingFunction {
    Q_DECLARE_TR_FUNCTIONS(FunctionEditor)

public:
    explicit FunctionEditor(const FunctionContext &context)
        : screen(context.screen),
          dialogs(context.dialogs)
    {
    }

protected:
    // Block access with the player told of any failure: true when the bytes
    // were moved; false when the file failed, after a message box said why.
    // A failed read leaves the block as it was; a read of a block that may
    // still hold part of a failed save says so. A save that the game's own
    // save gets in the way of, or that fails, writes nothing that stays, and
    // the message says what the file holds.
    bool readBlock(const OpenedSave &save, SaveBlock &block, const QString &path);
    bool saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change);

    // The numbers the fields hold, ready to be stored: each must be a number
    // and, unless the function lifts low entries itself, must not round
    // below 0. Otherwise a message names the field and nothing is returned,
    // so the caller changes nothing.
    enum class BelowZero { Refuse, Allow };
    std::optional<QList<double>> storableNumbers(const QList<QLineEdit *> &fields,
                                                 BelowZero belowZero = BelowZero::Refuse);

    EditorScreen &screen;
    Dialogs &dialogs;

private:
    // What the player can do when the system refused the file for lack of
    // rights in a protected folder; empty otherwise.
    QString protectedFolderAdvice(const FileResult &result, const QString &path, const OpenedSave &save) const;
};

// A new text for a field (an entry cut to its limit), shown once the block
// has been written.
struct PendingText {
    QLineEdit *field;
    QString text;
};
void applyTexts(const QList<PendingText> &texts);
