// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/StockAndValueBytes.h"
#include "ValueEditor.h"
#include <QCoreApplication>

// "修改回合数": the turn the saved battle has reached, kept in the companion
// save together with the battle's turn limit.
class TurnCountEditor : public ValueEditor {
    Q_DECLARE_TR_FUNCTIONS(TurnCountEditor)

public:
    using ValueEditor::ValueEditor;

    const char *menuEntryName() const override { return "editTurnCountAction"; }
    QString menuCaption() const override { return tr("修改回合数"); }

private:
    PlayerData shownData() const override { return PlayerData::TurnCount; }
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    QList<SaveBlock *> shownBlocks() override { return {&turnBlock}; }

    // The current turn, then the battle's turn limit; the header keeps a
    // copy of the turn.
    SaveBlock turnBlock{TurnPlace};
};
