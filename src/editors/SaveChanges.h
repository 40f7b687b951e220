// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CashEditor.h"
#include "EquipStockEditor.h"
#include "GeneralEditor.h"
#include "ItemStockEditor.h"
#include "LoyaltyEditor.h"
#include "TurnCountEditor.h"

// The six editing functions of the window.
struct Editors {
    Editors(EditorState &state, ControlSet &controls, Dialogs &dialogs)
        : general(state, controls, dialogs), equipStock(state, controls, dialogs),
          itemStock(state, controls, dialogs), cash(state, controls, dialogs),
          turnCount(state, controls, dialogs), loyalty(state, controls, dialogs)
    {
    }

    GeneralEditor general;
    EquipStockEditor equipStock;
    ItemStockEditor itemStock;
    CashEditor cash;
    TurnCountEditor turnCount;
    LoyaltyEditor loyalty;
};

// "保存修改": saves the function on screen, if any.
void saveChanges(const ControlSet &controls, Editors &editors);
