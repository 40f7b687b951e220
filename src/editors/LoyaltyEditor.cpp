// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoyaltyEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLineEdit>

void LoyaltyEditor::readAndShow()
{
    if (!readLoyaltyByte())
        return;
    showLoyaltyLayout();
    showLoyalty();
}

void LoyaltyEditor::showLoyaltyLayout()
{
    showSingleValueLayout(ControlSet::Function::Loyalty, QStringLiteral("修改忠奸值"), QStringLiteral("忠奸值(0~100)"));
}

bool LoyaltyEditor::readLoyaltyByte()
{
    if (!state.isSaveUsable())
        return true;
    return readInto(state.savePath, SaveLayout::LoyaltyOffset, std::span(&state.loyaltyValue, 1));
}

void LoyaltyEditor::showLoyalty()
{
    if (state.isSaveUsable())
        controls.valueField->setText(QString::number(state.loyaltyValue));
}

void LoyaltyEditor::save()
{
    if (!state.isSaveUsable())
        return;
    const std::optional<QList<double>> number = storableNumbers({controls.valueField}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber loyalty = cutToRange(number->first(), 1, 99);
    const quint8 value = quint8(loyalty.value);
    if (!writeFrom(state.savePath, SaveLayout::LoyaltyOffset, std::span(&state.loyaltyValue, 1), std::span(&value, 1)))
        return;
    state.loyaltyValue = value;
    if (loyalty.cut)
        controls.valueField->setText(QString::number(loyalty.value));
}
