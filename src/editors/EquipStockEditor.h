// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改装备": the up to 200 pieces of equipment held in store, three bytes a
// slot. Slots whose code names no equipment are empty wherever they lie; a
// save packs the stock into the first slots and fills the rest with FF.
class EquipStockEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void addSelectedEquipment(); // ">>": add the piece selected in allEquipmentList
    void removeSelectedStock();  // "<<": remove the selected stock row
    void save();

    void showEquipStockLayout();
    bool readEquipStockBlock();
    void fillEquipStockList();
};
