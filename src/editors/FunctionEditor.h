// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/EditorScreen.h"
#include "../save/BlockFile.h"
#include "../save/OpenedSave.h"
#include "Dialogs.h"
#include "EditingFunction.h"

#include <QHash>
#include <QList>
#include <optional>
#include <span>

class QLineEdit;

// What an editing function may reach: the open save, if any, the window's
// screen and the dialogs seam.
struct FunctionContext {
    const std::optional<OpenedSave> &openedSave;
    EditorScreen &screen;
    Dialogs &dialogs;
};

// What every editing function shares: its context, and the way a function
// tells the player about a file that could not be read or written.
class FunctionEditor : public EditingFunction {
public:
    explicit FunctionEditor(const FunctionContext &context)
        : openedSave(context.openedSave),
          screen(context.screen),
          dialogs(context.dialogs)
    {
    }

protected:
    // Block access with the player told of any failure: true when the bytes
    // were moved; false when the file failed, after a message box said why.
    // A failed read leaves `into` as it was. A write replaces `expected`,
    // what the function last read or wrote there, and nothing else: if the
    // file holds other bytes there now, another program (the game) saved in
    // the meantime, and nothing is written. A write that fails is undone,
    // and the message says whether the file is as it was.
    bool readInto(const QString &path, qint64 offset, std::span<quint8> into);
    bool writeFrom(const QString &path, qint64 offset, std::span<const quint8> expected, std::span<const quint8> bytes,
                   std::optional<ByteAt> headerByte = std::nullopt);

    // The numbers the fields hold, ready to be stored: each must be a number
    // and, unless the function lifts low entries itself, must not round
    // below 0. Otherwise a message names the field and nothing is returned,
    // so the caller changes nothing.
    enum class BelowZero { Refuse, Allow };
    std::optional<QList<double>> storableNumbers(const QList<QLineEdit *> &fields,
                                                 BelowZero belowZero = BelowZero::Refuse);

    const std::optional<OpenedSave> &openedSave;
    EditorScreen &screen;
    Dialogs &dialogs;

private:
    // By block offset: the bytes of this function's writes that failed and
    // could not be undone. They may be in the file, so the next save there
    // must not take them for another program's change.
    QHash<qint64, QList<QByteArray>> unsettledWrites;
};

// A new text for a field (an entry cut to its limit), shown once the block
// has been written.
struct PendingText {
    QLineEdit *field;
    QString text;
};
void applyTexts(const QList<PendingText> &texts);
