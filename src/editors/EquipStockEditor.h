#pragma once

#include "FunctionEditor.h"

// "修改装备": the up to 200 pieces of equipment held in store, three bytes a
// slot. Slots whose code names no equipment are empty wherever they lie; a
// save packs the stock into the first slots and fills the rest with FF.
class EquipStockEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void mnuWuJu_Click();
    void Command2_Click();   // ">>": add the piece selected in allEquipmentList
    void Command3_Click();   // "<<": remove the selected stock row
    void WriteEquipStockBlock();

    void ShowEquipStockLayout();
    bool ReadEquipStockBlock();
    void FillEquipStockList();
};
