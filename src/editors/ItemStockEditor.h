// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/Items.h"
#include "../save/StockAndValueBytes.h"
#include "Editor.h"

class ItemStockPage;

// "修改道具": how many of each item kind the player holds, one
// byte each.
class ItemStockEditor : public Editor {
    Q_OBJECT

public:
    using Editor::Editor;

private:
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    QList<SaveBlock *> shownBlocks() override { return {&itemStockBlock}; }
    QList<ByteRange> changedBytes(SaveBlock &block) override;

    ItemStockPage &page(); // made on first use
    // After a save: the fields left alone show what the file holds.
    void showSavedCounts(const QList<std::optional<qint64>> &entered);

    ItemStockPage *itemPage = nullptr;
    SaveBlock itemStockBlock{ItemStockPlace};
    QList<qint64> shownCounts; // by kind, as the file held them
};
