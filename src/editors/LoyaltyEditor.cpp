// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoyaltyEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLineEdit>

namespace {
// A save takes the loyalty within these, whatever the field's label says.
constexpr int MinLoyalty = 1;
constexpr int MaxLoyalty = 99;
} // namespace

bool LoyaltyEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, loyaltyBlock, save.path))
        return false;
    QLineEdit *field = showValuePage(tr("修改忠奸值"), tr("忠奸值(0~100)"));
    field->setText(QString::number(quint8(loyaltyBlock.bytes()[0])));
    return true;
}

void LoyaltyEditor::save(const OpenedSave &save)
{
    QLineEdit *field = valueField();
    const std::optional<QList<double>> number = storableNumbers({field}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber loyalty = cutToRange(number->first(), MinLoyalty, MaxLoyalty);
    const quint8 value = quint8(loyalty.value);
    if (!saveBlock(save, loyaltyBlock, {.bytes = QByteArray(1, char(value))}))
        return;
    if (loyalty.cut)
        field->setText(QString::number(loyalty.value));
}
