// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改现金": the player's money, three bytes least significant first.
class CashEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void save();

    void showCashLayout();
    bool readCashBlock();
    void showCash();
};
