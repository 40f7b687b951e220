// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockEditor.h"

#include "../data/Equipment.h"
#include "../pages/EquipStockPage.h"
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

// The page, with its two buttons connected to this editor.
EquipStockPage &EquipStockEditor::page()
{
    return screen.page<EquipStockPage>([this](EquipStockPage &made) {
        QObject::connect(made.addButton, &QPushButton::clicked, &made, [this] { addSelectedEquipment(); });
        QObject::connect(made.removeButton, &QPushButton::clicked, &made, [this] { removeSelectedStock(); });
    });
}

void EquipStockEditor::forgetSave()
{
    if (EquipStockPage *existing = screen.existingPage<EquipStockPage>())
        existing->allEquipmentList->clear();
}

void EquipStockEditor::prepareFor(const OpenedSave &save)
{
    QListWidget *all = page().allEquipmentList;
    for (int code = 0; code < NoEquipmentCode; ++code)
        all->addItem(equipmentCodeName(save.version.game, code));
}

void EquipStockEditor::readAndShow()
{
    if (openedSave && !readBlock(stockBlock, openedSave->path))
        return;
    screen.show(page(), *this);
    screen.setTitle(QStringLiteral("添加或删除装备"), 1500);
    fillStockList();
}

void EquipStockEditor::fillStockList()
{
    EquipStockPage &shown = page();
    shown.stockList->clear();
    if (!openedSave) {
        shown.addButton->setEnabled(false);
        shown.removeButton->setEnabled(false);
        return;
    }
    stockCodes = equipStockCodes(toArray<SaveLayout::EquipStockLength>(stockBlock.bytes()));
    for (const qint16 code : std::as_const(stockCodes))
        shown.stockList->addItem(equipmentCodeName(openedSave->version.game, code));
    // Only the fill sets the buttons: "<<" stays as the stock was found.
    shown.addButton->setEnabled(true);
    shown.removeButton->setEnabled(shown.stockList->count() > 0);
}

void EquipStockEditor::addSelectedEquipment()
{
    if (!openedSave)
        return;
    EquipStockPage &shown = page();
    const int code = selectedRow(shown.allEquipmentList);
    if (shown.stockList->count() >= SaveLayout::EquipStockSlots || code < 0 || code >= NoEquipmentCode) {
        dialogs.showMessage(QStringLiteral("没有在装备列表中选择，或者库存装备已经达到上限。"));
        return;
    }
    shown.stockList->addItem(equipmentCodeName(openedSave->version.game, code));
    stockCodes.append(qint16(code));
}

void EquipStockEditor::removeSelectedStock()
{
    EquipStockPage &shown = page();
    const int row = selectedRow(shown.stockList);
    if (row < 0 || row >= stockCodes.size())
        return;
    stockCodes.removeAt(row);
    delete shown.stockList->takeItem(row);
    // Like the removed row, the selection is gone: another click removes
    // nothing until the player picks a row again.
    shown.stockList->clearSelection();
    shown.stockList->setCurrentRow(-1);
}

void EquipStockEditor::save()
{
    if (!openedSave)
        return;
    saveBlock(stockBlock, {.bytes = toBytes(equipStockBlock(stockCodes))});
}
