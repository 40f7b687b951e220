// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberEditor.h"

#include "FunctionList.h"

#include "../pages/ValuePage.h"
#include "../save/StockAndValueBytes.h"

NumberEditor::NumberEditor(const EditorContext &context, const EditingFunction &function, QObject *parent)
    : Editor(context, function, parent),
      number(*function.number),
      block(number.place)
{
}

bool NumberEditor::readAndShow(const OpenedSave &save)
{
    if (!(number.inCompanionSave ? readCompanionBlock(save, block) : readBlock(save, block)))
        return false;
    const QByteArrayView bytes = block.bytes();
    highestShown = highestEntry(number, bytes);
    shownNumber = numberIn(number, bytes);
    QString caption = functionText(function.fieldCaption);
    if (number.captionNumber)
        caption = caption.arg(number.captionNumber(bytes));
    ValuePage &page = screen.valuePage();
    screen.showPage(page, functionText(function.title));
    page.showValue(caption, shownNumber);
    return true;
}

// The one number owns the block; its cut rests on the block as shown (the
// turn's on the battle's limit).
QList<ByteRange> NumberEditor::changedBytes(SaveBlock &shownBlock)
{
    return numbersChanged(screen.valuePage(), {shownNumber}).constFirst() ? shownBlock.fileBytes() : QList<ByteRange>();
}

bool NumberEditor::save(const OpenedSave &save)
{
    if (number.low && highestShown < *number.low) {
        Outcome nothingToEnter = outcome(Outcome::Kind::NoTurnToEnter, block.path());
        nothingToEnter.turnLimit = number.captionNumber ? int(number.captionNumber(block.bytes())) : 0;
        tell(nothingToEnter);
        return false;
    }
    return saveEntries(screen.valuePage(), {{highestShown, number.low}}, {shownNumber},
                       [&](const QList<std::optional<qint64>> &entered) {
                           // Left alone, the number is saved again, with its
                           // header copies, only where a failed save may have
                           // left the editor's bytes in its block.
                           const qint64 value = entered[0].value_or(shownNumber);
                           if (!saveBlock(save, block, numberChange(number, block.bytes(), value)))
                               return false;
                           shownNumber = value;
                           return true;
                       });
}
