// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockEditor.h"

#include "../data/Equipment.h"
#include "../save/SaveLayout.h"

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
    state.equipStockCodes.clear();
    for (int slot = 0; slot < SaveLayout::EquipStockSlots; ++slot) {
        const int code = state.equipStockBuffer[3 * slot];
        if (code >= NoEquipmentCode)
            continue;
        controls.stockList->addItem(equipmentCodeName(state.game, code));
        state.equipStockCodes.append(qint16(code));
    }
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
    // Byte 2 and byte 3 of every entry come from its code alone.
    std::array<quint8, SaveLayout::EquipStockLength> block;
    block.fill(0xFF);
    for (int entry = 0; entry < state.equipStockCodes.size() && entry < SaveLayout::EquipStockSlots; ++entry) {
        const int code = state.equipStockCodes.at(entry);
        const EntryBytes defaults = equipmentEntryDefaultsForCode(code);
        block[3 * entry] = quint8(code);
        block[3 * entry + 1] = defaults.byte2;
        block[3 * entry + 2] = defaults.byte3;
    }
    if (writeFrom(state.savePath, SaveLayout::EquipStockOffset, state.equipStockBuffer, block))
        state.equipStockBuffer = block;
}
