// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CashEditor.h"

#include <QLineEdit>

bool CashEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, cashBlock, save.path))
        return false;
    QLineEdit *field = showValuePage(tr("修改现金"), tr("现金"));
    shownCash = cashAmount(cashBlock.bytes());
    field->setText(QString::number(shownCash));
    return true;
}

bool CashEditor::save(const OpenedSave &save)
{
    // The limit is measured against the amount shown when the function was
    // opened, not against what an earlier save stored.
    return saveEntries({{valueField(), cashLimit(shownCash)}}, [&](const QList<qint64> &amount) {
        return saveBlock(save, cashBlock, cashChange(cashBlock.bytes(), qint32(amount[0])));
    });
}
