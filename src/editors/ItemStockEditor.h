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
    QList<ByteRange> changedBytes(const SaveBlock &block) override;
    void showEntriesLeftAlone() override;

    ItemStockPage &page(); // made on first use
    // The fields not changed show the counts the block holds, and every
    // count the block holds is taken as shown.
    void showCountsLeftAlone(const QList<bool> &changed);

    ItemStockPage *itemPage = nullptr;
    const SaveBlock &itemStockBlock = session.block(ItemStockPlace);
    QList<qint64> shownCounts; // by kind, as the file held them
};
