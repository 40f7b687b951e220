// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CashEditor.h"

bool CashEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, cashBlock))
        return false;
    shownCash = cashAmount(cashBlock.bytes());
    showValue(tr("修改现金"), tr("现金"), shownCash);
    return true;
}

bool CashEditor::save(const OpenedSave &save)
{
    // The limit is measured against the amount shown when the function was
    // opened, not against what an earlier save stored.
    return saveValue({cashLimit(shownCash)}, [&](qint64 amount) {
        return saveBlock(save, cashBlock, cashChange(cashBlock.bytes(), qint32(amount)));
    });
}
