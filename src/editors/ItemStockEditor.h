// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改道具": how many of each of the 17 item kinds the player holds, one
// byte each.
class ItemStockEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void save();

    void showItemStockLayout();
    bool readItemStockBlock();
    void showItemStock();
};
