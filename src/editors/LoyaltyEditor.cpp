// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoyaltyEditor.h"

// Reads the loyalty block through readBlock and returns false when that fails, before anything is
// shown; otherwise the value page shows the loyalty the block's bytes hold.
bool LoyaltyEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, loyaltyBlock))
        return false;
    showValue(tr("修改忠奸值"), tr("忠奸值(0~100)"), loyalty(loyaltyBlock.bytes()));
    return true;
}

bool LoyaltyEditor::save(const OpenedSave &save)
{
    // The range goes to saveValue with the maximum first; the entered value is written as a
    // loyaltyChange built from the block's current bytes.
    return saveValue({MaxLoyalty, MinLoyalty}, [&](qint64 entered) {
        return saveBlock(save, loyaltyBlock, loyaltyChange(loyaltyBlock.bytes(), int(entered)));
    });
}
