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
