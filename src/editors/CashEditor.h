// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/StockAndValueBytes.h"
#include "ValueEditor.h"
#include <QCoreApplication>

// "修改现金": the player's money, three bytes least significant first.
class CashEditor : public ValueEditor {
    Q_DECLARE_TR_FUNCTIONS(CashEditor)

public:
    using ValueEditor::ValueEditor;

    const char *menuEntryName() const override { return "editCashAction"; }
    QString menuCaption() const override { return tr("修改现金"); }

private:
    PlayerData shownData() const override { return PlayerData::Cash; }
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    QList<SaveBlock *> shownBlocks() override { return {&cashBlock}; }

    SaveBlock cashBlock{CashPlace};
    qint32 shownCash = 0; // the amount last shown; the cash limit's reference
};
