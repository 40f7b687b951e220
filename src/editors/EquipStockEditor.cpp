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
    if (!session.read(stockBlock))
        return false;
    game = save.version.game;
    EquipStockPage &shown = page();
    screen.showPage(shown, functionText(function.title));
    QStringList names;
    for (int code = 0; code < NoEquipmentCode; ++code)
        names.append(equipmentCodeName(game, code));
    shown.showAllEquipment(names);
    shownPieces = stockPieces = equipStockPieces(stockBlock.bytes());
    shown.showStock(stockNames());
    return true;
}

bool EquipStockEditor::showAgain(const OpenedSave &)
{
    if (!session.read(stockBlock))
        return false;
    shownPieces = stockPieces = equipStockPieces(stockBlock.bytes());
    page().showStockAgain(stockNames());
    return true;
}

QStringList EquipStockEditor::stockNames() const
{
    QStringList names;
    for (const StockPiece &piece : stockPieces)
        names.append(equipmentCodeName(game, piece.code));
    return names;
}

void EquipStockEditor::addSelectedEquipment()
{
    EquipStockPage &shown = page();
    const int code = shown.selectedEquipment();
    if (shown.stockCount() >= EquipStockSlots || code < 0) {
        teller.tell(session.outcome(Outcome::Kind::NoEquipmentToAdd));
        return;
    }
    shown.addStockRow(equipmentCodeName(game, code));
    stockPieces.append(newStockPiece(code));
}

void EquipStockEditor::removeSelectedStock()
{
    EquipStockPage &shown = page();
    const int row = shown.selectedStockRow();
    if (row < 0)
        return;
    stockPieces.removeAt(row);
    shown.removeStockRow(row);
}

// A stock left as it was shown is not written, so its empty slots between
// pieces stay; a changed one is written whole.
QList<ByteRange> EquipStockEditor::changedBytes(const SaveBlock &block)
{
    return stockChanged() ? block.fileBytes() : QList<ByteRange>();
}

// A stock left alone is saved again only over what a failed save may have
// left: as the block holds it, empty slots where they are.
bool EquipStockEditor::save(const OpenedSave &)
{
    const BlockChange change = stockChanged() ? equipStockChange(stockBlock.bytes(), stockPieces)
                                              : BlockChange{.bytes = stockBlock.bytes().toByteArray()};
    if (!session.save(stockBlock, change))
        return false;
    shownPieces = stockPieces;
    return true;
}
