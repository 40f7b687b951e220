// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ValueEditor.h"

#include <array>

// "修改回合数": the turn the saved battle has reached, kept in the companion
// save together with the battle's turn limit.
class TurnCountEditor : public ValueEditor {
public:
    using ValueEditor::ValueEditor;

    const char *menuEntryName() const override { return "editTurnCountAction"; }
    QString menuCaption() const override { return QStringLiteral("修改回合数"); }
    void readAndShow() override;
    void save() override;

private:
    std::array<quint8, 2> turnBuffer{}; // current turn (from 0), turn limit
};
