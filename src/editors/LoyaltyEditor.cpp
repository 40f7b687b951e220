// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoyaltyEditor.h"

#include <QLineEdit>

bool LoyaltyEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, loyaltyBlock, save.path))
        return false;
    QLineEdit *field = showValuePage(tr("修改忠奸值"), tr("忠奸值(0~100)"));
    field->setText(QString::number(loyalty(loyaltyBlock.bytes())));
    return true;
}

bool LoyaltyEditor::save(const OpenedSave &save)
{
    return saveEntries({{valueField(), MaxLoyalty, MinLoyalty}}, [&](const QList<qint64> &entered) {
        return saveBlock(save, loyaltyBlock, loyaltyChange(loyaltyBlock.bytes(), int(entered[0])));
    });
}
