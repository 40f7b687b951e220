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
}

void CashEditor::readAndShow()
{
    if (!readCashBlock())
        return;
    showCashLayout();
    showCash();
}

void CashEditor::showCashLayout()
{
    showSingleValueLayout(ControlSet::Function::Cash, QStringLiteral("修改现金"), QStringLiteral("现金"));
}

bool CashEditor::readCashBlock()
{
    if (!state.isSaveUsable())
        return true;
    return readInto(state.savePath, SaveLayout::CashOffset, state.cashBuffer);
}

void CashEditor::showCash()
{
    if (!state.isSaveUsable()) {
        controls.valueField->clear();
        return;
    }
    state.shownCash = cashAmount(state.cashBuffer);
    controls.valueField->setText(QString::number(state.shownCash));
}

void CashEditor::save()
{
    if (!state.isSaveUsable())
        return;
    const std::optional<QList<double>> number = storableNumbers({controls.valueField});
    if (!number)
        return;
    // The limit is measured against the amount shown when the function was
    // opened, not against what an earlier save stored.
    const LimitedNumber amount = cutToLimit(number->first(), largerOf(MaxNewCash, state.shownCash));
    const CashBytes cash = cashBytes(qint32(amount.value));
    if (!writeFrom(state.savePath, SaveLayout::CashOffset, state.cashBuffer, cash))
        return;
    state.cashBuffer = cash;
    if (amount.cut)
        controls.valueField->setText(QString::number(amount.value));
}
