// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FunctionList.h"

#include "CashEditor.h"
#include "EquipStockEditor.h"
#include "GeneralEditor.h"
#include "ItemStockEditor.h"
#include "LoyaltyEditor.h"
#include "TurnCountEditor.h"

Editors makeEditors(const EditorContext &context)
{
    Editors functions;
    functions.push_back(std::make_unique<GeneralEditor>(context));
    functions.push_back(std::make_unique<EquipStockEditor>(context));
    functions.push_back(std::make_unique<ItemStockEditor>(context));
    functions.push_back(std::make_unique<CashEditor>(context));
    functions.push_back(std::make_unique<TurnCountEditor>(context));
    functions.push_back(std::make_unique<LoyaltyEditor>(context));
    return functions;
}
