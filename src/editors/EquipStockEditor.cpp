// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockEditor.h"

#include "FunctionList.h"

#include "../data/Equipment.h"
#include "../pages/EquipStockPage.h"

// The page, made on first use, with its two buttons telling this editor.
EquipStockPage &EquipStockEditor::page()
{
    if (!stockPage) {
        stockPage = screen.makePage<EquipStockPage>();
        connect(stockPage, &EquipStockPage::addClicked, this, &EquipStockEditor::addSelectedEquipment);
        connect(stockPage, &EquipStockPage::removeClicked, this, &EquipStockEditor::removeSelectedStock);
    }
    return *stockPage;
}

bool EquipStockEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, stockBlock))
        return false;
    game = save.version.game;
    EquipStockPage &shown = page();
    screen.showPage(shown, functionText(function.title));
    QStringList names;
    for (int code = 0; code < NoEquipmentCode; ++code)
        names.append(equipmentCodeName(game, code));
    shown.showAllEquipment(names);
    stockCodes = equipStockCodes(stockBlock.bytes());
    shown.showStock(stockNames());
    return true;
}

bool EquipStockEditor::showAgain(const OpenedSave &save)
{
    if (!readBlock(save, stockBlock))
        return false;
    stockCodes = equipStockCodes(stockBlock.bytes());
    page().showStockAgain(stockNames());
    return true;
}

QStringList EquipStockEditor::stockNames() const
{
    QStringList names;
    for (const qint16 code : stockCodes)
        names.append(equipmentCodeName(game, code));
    return names;
}

void EquipStockEditor::addSelectedEquipment()
{
    EquipStockPage &shown = page();
    const int code = shown.selectedEquipment();
    if (shown.stockCount() >= EquipStockSlots || code < 0) {
        teller.tell(outcome(Outcome::Kind::NoEquipmentToAdd));
        return;
    }
    shown.addStockRow(equipmentCodeName(game, code));
    stockCodes.append(qint16(code));
}

void EquipStockEditor::removeSelectedStock()
{
    EquipStockPage &shown = page();
    const int row = shown.selectedStockRow();
    if (row < 0)
        return;
    stockCodes.removeAt(row);
    shown.removeStockRow(row);
}

bool EquipStockEditor::save(const OpenedSave &save)
{
    return saveBlock(save, stockBlock, equipStockChange(stockBlock.bytes(), stockCodes));
}
