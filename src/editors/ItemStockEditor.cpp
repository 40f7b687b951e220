// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ItemStockEditor.h"

#include "FunctionList.h"

#include "../pages/ItemStockPage.h"

ItemStockPage &ItemStockEditor::page()
{
    if (!itemPage)
        itemPage = screen.makePage<ItemStockPage>();
    return *itemPage;
}

bool ItemStockEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, itemStockBlock))
        return false;
    ItemStockPage &shown = page();
    screen.showPage(shown, functionText(function.title));
    const ItemCounts counts = itemCounts(itemStockBlock.bytes());
    QStringList names;
    for (int kind = 0; kind < ItemKindCount; ++kind)
        names.append(itemName(save.version.game, kind));
    shown.showItems(names, {counts.cbegin(), counts.cend()});
    return true;
}

// Every count is written, changed or not; one above the largest becomes it.
bool ItemStockEditor::save(const OpenedSave &save)
{
    return saveEntries(page(), QList<NumberRange>(ItemKindCount, {MaxItemCount}), [&](const QList<qint64> &entered) {
        ItemCounts counts;
        std::copy(entered.cbegin(), entered.cend(), counts.begin());
        return saveBlock(save, itemStockBlock, itemCountsChange(itemStockBlock.bytes(), counts));
    });
}
