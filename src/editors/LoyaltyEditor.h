// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改忠奸值": the loyalty value, one byte kept within 1 to 99.
class LoyaltyEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void save();

    void showLoyaltyLayout();
    bool readLoyaltyByte();
    void showLoyalty();
};
