// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改回合数": the turn the saved battle has reached, kept in the companion
// save together with the battle's turn limit.
class TurnCountEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void save();

    bool readTurnBlock();
    void showTurnCountLayout();
    void showTurnCount();
};
