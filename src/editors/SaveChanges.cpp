// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveChanges.h"

void saveChanges(const ControlSet &controls, Editors &editors)
{
    // Exactly one editor saves: the one that controls.shownFunction names. The other editors are
    // not touched, and None writes nothing. A Function value with no case here falls through the
    // switch, so "保存修改" would save nothing for it.
    switch (controls.shownFunction) {
    case ControlSet::Function::None:
        break;
    case ControlSet::Function::General:
        editors.general.save();
        break;
    case ControlSet::Function::EquipStock:
        editors.equipStock.save();
        break;
    case ControlSet::Function::ItemStock:
        editors.itemStock.save();
        break;
    case ControlSet::Function::Cash:
        editors.cash.save();
        break;
    case ControlSet::Function::TurnCount:
        editors.turnCount.save();
        break;
    case ControlSet::Function::Loyalty:
        editors.loyalty.save();
        break;
    }
}
