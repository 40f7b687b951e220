// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/StockAndValueBytes.h"
#include "Editor.h"

class EquipStockPage;

// "修改装备": the up to 200 pieces of equipment held in store, three bytes a
// slot. Slots whose code names no equipment are empty wherever they lie; a
// save of a changed stock packs it into the first slots, each piece with
// its own level and experience, and fills the rest with FF.
class EquipStockEditor : public Editor {
    Q_OBJECT

public:
    using Editor::Editor;

private:
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    // The stock list keeps its chosen row; the list of all equipment stays.
    bool showAgain(const OpenedSave &save) override;
    QList<ByteRange> changedBytes(const SaveBlock &block) override;

    EquipStockPage &page();         // made on first use
    QStringList stockNames() const; // of stockPieces
    bool stockChanged() const { return stockPieces != shownPieces; }
    void addSelectedEquipment(); // ">>": add the piece selected in allEquipmentList
    void removeSelectedStock();  // "<<": remove the selected stock row

    EquipStockPage *stockPage = nullptr;
    Game game = Game::CC; // the open save's, whose names the lists show
    const SaveBlock &stockBlock = session.block(EquipStockPlace);
    QList<StockPiece> stockPieces; // one per stock row; its size is the stock count
    QList<StockPiece> shownPieces; // the stock as the file held it, or as last saved
};
