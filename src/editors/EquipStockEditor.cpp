#include "EquipStockEditor.h"

#include "../data/Equipment.h"
#include "../save/SaveLayout.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The selected row of a list, or -1 when no row is selected.
int SelectedRow(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

} // namespace

void EquipStockEditor::mnuWuJu_Click()
{
    if (!ReadEquipStockBlock())
        return;
    ShowEquipStockLayout();
    FillEquipStockList();
}

void EquipStockEditor::ShowEquipStockLayout()
{
    controls.ShowScreen(ControlSet::Screen::EquipStock);
    controls.SetTitle(QStringLiteral("添加或删除装备"), 1500);
}

bool EquipStockEditor::ReadEquipStockBlock()
{
    if (!state.IsSaveUsable())
        return true;
    return ReadInto(state.SavePath, SaveLayout::EquipStockOffset, state.EquipStockBuffer);
}

void EquipStockEditor::FillEquipStockList()
{
    controls.stockList->clear();
    if (!state.IsSaveUsable()) {
        controls.addButton->setEnabled(false);
        controls.removeButton->setEnabled(false);
        return;
    }
    state.EquipStockCodes.clear();
    for (int slot = 0; slot < SaveLayout::EquipStockSlots; ++slot) {
        const int code = state.EquipStockBuffer[3 * slot];
        if (code >= NoEquipmentCode)
            continue;
        controls.stockList->addItem(EquipmentCodeName(state.GameVersion, code));
        state.EquipStockCodes.append(qint16(code));
    }
    // Only the fill sets the buttons: "<<" stays as the stock was found.
    controls.addButton->setEnabled(true);
    controls.removeButton->setEnabled(controls.stockList->count() > 0);
}

void EquipStockEditor::Command2_Click()
{
    const int code = SelectedRow(controls.allEquipmentList);
    if (controls.stockList->count() >= SaveLayout::EquipStockSlots || code < 0 || code >= NoEquipmentCode) {
        dialogs.ShowMessage(QStringLiteral("没有在装备列表中选择，或者库存装备已经达到上限。"));
        return;
    }
    controls.stockList->addItem(EquipmentCodeName(state.GameVersion, code));
    state.EquipStockCodes.append(qint16(code));
}

void EquipStockEditor::Command3_Click()
{
    const int row = SelectedRow(controls.stockList);
    if (row < 0 || row >= state.EquipStockCodes.size())
        return;
    state.EquipStockCodes.removeAt(row);
    delete controls.stockList->takeItem(row);
    // Like the removed row, the selection is gone: another click removes
    // nothing until the player picks a row again.
    controls.stockList->clearSelection();
    controls.stockList->setCurrentRow(-1);
}

void EquipStockEditor::WriteEquipStockBlock()
{
    if (!state.IsSaveUsable())
        return;
    // Byte 2 and byte 3 of every entry come from its code alone.
    std::array<quint8, SaveLayout::EquipStockLength> block;
    block.fill(0xFF);
    for (int entry = 0; entry < state.EquipStockCodes.size() && entry < SaveLayout::EquipStockSlots; ++entry) {
        const int code = state.EquipStockCodes.at(entry);
        const EntryBytes defaults = EquipmentEntryDefaultsForCode(code);
        block[3 * entry] = quint8(code);
        block[3 * entry + 1] = defaults.byte2;
        block[3 * entry + 2] = defaults.byte3;
    }
    WriteFrom(state.SavePath, SaveLayout::EquipStockOffset, block);
}
