// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockEditor.h"

#include "../data/Equipment.h"
#include "../pages/EquipStockPage.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The selected row of a list, or -1 when no row is selected.
int selectedRow(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

} // namespace

// The page, made on first use, with its two buttons connected to this
// editor.
EquipStockPage &EquipStockEditor::page()
{
    if (!stockPage) {
        stockPage = screen.makePage<EquipStockPage>();
        QObject::connect(stockPage->addButton, &QPushButton::clicked, stockPage, [this] { addSelectedEquipment(); });
        QObject::connect(stockPage->removeButton, &QPushButton::clicked, stockPage, [this] { removeSelectedStock(); });
    }
    return *stockPage;
}

bool EquipStockEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, stockBlock, save.path))
        return false;
    game = save.version.game;
    EquipStockPage &shown = page();
    screen.showPage(shown, tr("添加或删除装备"));
    // Row p of the list names equipment code p.
    shown.allEquipmentList->clear();
    for (int code = 0; code < NoEquipmentCode; ++code)
        shown.allEquipmentList->addItem(equipmentCodeName(game, code));
    fillStockList();
    return true;
}

bool EquipStockEditor::showAgain(const OpenedSave &save)
{
    if (!readBlock(save, stockBlock, save.path))
        return false;
    QListWidget *stock = page().stockList;
    const int row = selectedRow(stock);
    const int scrolled = stock->verticalScrollBar()->value();
    fillStockList();
    if (row >= 0 && row < stock->count())
        stock->setCurrentRow(row);
    stock->verticalScrollBar()->setValue(scrolled);
    return true;
}

// The codes, not their names: two codes may share a name.
QStringList EquipStockEditor::shownEntries() const
{
    QStringList codes;
    for (const qint16 code : stockCodes)
        codes.append(QString::number(code));
    return codes;
}

void EquipStockEditor::fillStockList()
{
    EquipStockPage &shown = page();
    shown.stockList->clear();
    stockCodes = equipStockCodes(stockBlock.bytes());
    for (const qint16 code : std::as_const(stockCodes))
        shown.stockList->addItem(equipmentCodeName(game, code));
    // Only the fill sets the buttons: "<<" stays as the stock was found.
    shown.addButton->setEnabled(true);
    shown.removeButton->setEnabled(shown.stockList->count() > 0);
}

void EquipStockEditor::addSelectedEquipment()
{
    EquipStockPage &shown = page();
    const int code = selectedRow(shown.allEquipmentList);
    if (shown.stockList->count() >= EquipStockSlots || code < 0) {
        dialogs.showMessage(tr("没有在装备列表中选择，或者库存装备已经达到上限。"));
        return;
    }
    shown.stockList->addItem(equipmentCodeName(game, code));
    stockCodes.append(qint16(code));
}

void EquipStockEditor::removeSelectedStock()
{
    EquipStockPage &shown = page();
    const int row = selectedRow(shown.stockList);
    if (row < 0)
        return;
    stockCodes.removeAt(row);
    delete shown.stockList->takeItem(row);
    // Like the removed row, the selection is gone: another click removes
    // nothing until the player picks a row again.
    shown.stockList->clearSelection();
    shown.stockList->setCurrentRow(-1);
}

bool EquipStockEditor::save(const OpenedSave &save)
{
    return saveBlock(save, stockBlock, equipStockChange(stockBlock.bytes(), stockCodes));
}
