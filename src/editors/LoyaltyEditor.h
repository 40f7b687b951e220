// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/StockAndValueBytes.h"
#include "ValueEditor.h"
#include <QCoreApplication>

// "修改忠奸值": the loyalty value, one byte.
class LoyaltyEditor : public ValueEditor {
    // Gives this class tr() under its own translation context without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(LoyaltyEditor)

public:
    using ValueEditor::ValueEditor;

    const char *menuEntryName() const override { return "editLoyaltyAction"; }
    QString menuCaption() const override { return tr("修改忠奸值"); }

private:
    PlayerData shownData() const override { return PlayerData::Loyalty; }
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    // The editor's only block, so the base class handles just loyaltyBlock.
    QList<SaveBlock *> shownBlocks() override { return {&loyaltyBlock}; }

    // Owned by this editor rather than taken from the session, placed at LoyaltyPlace and filled
    // by readBlock.
    SaveBlock loyaltyBlock{LoyaltyPlace};
};
