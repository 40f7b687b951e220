// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberEditor.h"

#include "FunctionList.h"

#include "../pages/ValuePage.h"

NumberEditor::NumberEditor(const EditorContext &context, const EditingFunction &function, const NumberFunction &row,
                           QObject *parent)
    : Editor(context, function, parent),
      row(row)
{
}

bool NumberEditor::readAndShow(const OpenedSave &)
{
    if (!(number.inCompanionSave ? session.readCompanion(block) : session.read(block)))
        return false;
    const QByteArrayView bytes = block.bytes();
    highestShown = highestEntry(number, bytes);
    shownNumber = numberIn(number, bytes);
    QString caption = functionText(row.fieldCaption);
    if (number.captionNumber)
        caption = caption.arg(number.captionNumber(bytes));
    ValuePage &page = screen.valuePage();
    screen.showPage(page, functionText(function.title));
    page.showValue(caption, shownNumber);
    return true;
}

// The one number owns the block; its cut rests on the block as shown (the
// turn's on the battle's limit).
QList<ByteRange> NumberEditor::changedBytes(const SaveBlock &shownBlock)
{
    return numbersChanged(screen.valuePage(), {shownNumber}).constFirst() ? shownBlock.fileBytes() : QList<ByteRange>();
}

bool NumberEditor::save(const OpenedSave &)
{
    if (number.low && highestShown < *number.low) {
        Outcome nothingToEnter = session.outcome(Outcome::Kind::NothingToEnter, block.path());
        nothingToEnter.limit = number.captionNumber ? number.captionNumber(block.bytes()) : 0;
        session.tell(nothingToEnter);
        return false;
    }
    return saveEntries(screen.valuePage(), {{highestShown, number.low}}, {shownNumber},
                       [&](const QList<std::optional<qint64>> &entered) {
                           // Left alone, the number is saved again, with its
                           // header copies, only where a failed save may have
                           // left the editor's bytes in its block.
                           const qint64 value = entered[0].value_or(shownNumber);
                           if (!session.save(block, numberChange(number, block.bytes(), value)))
                               return false;
                           shownNumber = value;
                           return true;
                       });
}
