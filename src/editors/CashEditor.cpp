// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CashEditor.h"

#include "../save/SaveLayout.h"
#include "../save/StockAndValueBytes.h"
#include "Numbers.h"

#include <QLineEdit>

namespace {
// The most a player may raise the cash to; a save that already holds more
// may keep it or lower it.
constexpr qint32 MaxNewCash = 999999;
} // namespace

bool CashEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, cashBlock, save.path))
        return false;
    QLineEdit *field = showValuePage(tr("修改现金"), tr("现金"));
    shownCash = cashAmount(toArray<SaveLayout::CashLength>(cashBlock.bytes()));
    field->setText(QString::number(shownCash));
    return true;
}

void CashEditor::save(const OpenedSave &save)
{
    QLineEdit *field = valueField();
    const std::optional<QList<double>> number = storableNumbers({field});
    if (!number)
        return;
    // The limit is measured against the amount shown when the function was
    // opened, not against what an earlier save stored.
    const LimitedNumber amount = cutToLimit(number->first(), largerOf(MaxNewCash, shownCash));
    const CashBytes cash = cashBytes(qint32(amount.value));
    if (!saveBlock(save, cashBlock, {.bytes = toBytes(cash)}))
        return;
    if (amount.cut)
        field->setText(QString::number(amount.value));
}
