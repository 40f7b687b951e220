// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockEditor.h"

#include "../data/Equipment.h"
#include "../save/SaveLayout.h"
#include "../save/StockAndValueBytes.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The selected row of a list, or -1 when no row is selected.
int selectedRow(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

} // namespace

void EquipStockEditor::readAndShow()
{
    if (!readEquipStockBlock())
        return;
    showEquipStockLayout();
    fillEquipStockList();
}

void EquipStockEditor::showEquipStockLayout()
{
    controls.showFunction(ControlSet::Function::EquipStock);
    controls.setTitle(QStringLiteral("添加或删除装备"), 1500);
}

bool EquipStockEditor::readEquipStockBlock()
{
    if (!state.isSaveUsable())
        return true;
    return readInto(state.savePath, SaveLayout::EquipStockOffset, state.equipStockBuffer);
}

void EquipStockEditor::fillEquipStockList()
{
    controls.stockList->clear();
    if (!state.isSaveUsable()) {
        controls.addButton->setEnabled(false);
        controls.removeButton->setEnabled(false);
        return;
    }
    state.equipStockCodes = equipStockCodes(state.equipStockBuffer);
    for (const qint16 code : std::as_const(state.equipStockCodes))
        controls.stockList->addItem(equipmentCodeName(state.game, code));
    // Only the fill sets the buttons: "<<" stays as the stock was found.
    controls.addButton->setEnabled(true);
    controls.removeButton->setEnabled(controls.stockList->count() > 0);
}

void EquipStockEditor::addSelectedEquipment()
{
    const int code = selectedRow(controls.allEquipmentList);
    if (controls.stockList->count() >= SaveLayout::EquipStockSlots || code < 0 || code >= NoEquipmentCode) {
        dialogs.showMessage(QStringLiteral("没有在装备列表中选择，或者库存装备已经达到上限。"));
        return;
    }
    controls.stockList->addItem(equipmentCodeName(state.game, code));
    state.equipStockCodes.append(qint16(code));
}

void EquipStockEditor::removeSelectedStock()
{
    const int row = selectedRow(controls.stockList);
    if (row < 0 || row >= state.equipStockCodes.size())
        return;
    state.equipStockCodes.removeAt(row);
    delete controls.stockList->takeItem(row);
    // Like the removed row, the selection is gone: another click removes
    // nothing until the player picks a row again.
    controls.stockList->clearSelection();
    controls.stockList->setCurrentRow(-1);
}

void EquipStockEditor::save()
{
    if (!state.isSaveUsable())
        return;
    const EquipStockBytes block = equipStockBlock(state.equipStockCodes);
    if (writeFrom(state.savePath, SaveLayout::EquipStockOffset, state.equipStockBuffer, block))
        state.equipStockBuffer = block;
}
