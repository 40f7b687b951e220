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
    if (!session.read(itemStockBlock))
        return false;
    ItemStockPage &shown = page();
    screen.showPage(shown, functionText(function.title));
    const ItemCounts counts = itemCounts(itemStockBlock.bytes());
    shownCounts = {counts.cbegin(), counts.cend()};
    QStringList names;
    for (int kind = 0; kind < ItemKindCount; ++kind)
        names.append(itemName(save.version.game, kind));
    shown.showItems(names, shownCounts);
    return true;
}

// Each count the player changed owns its byte.
QList<ByteRange> ItemStockEditor::changedBytes(const SaveBlock &block)
{
    const QList<bool> changed = numbersChanged(page(), shownCounts);
    QList<ByteRange> bytes;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        if (changed[kind])
            bytes.append({block.offset() + kind, 1});
    }
    return bytes;
}

// The counts the player changed are written, one above the largest as the
// largest; every other count keeps its byte. Then every field shows the
// count the file holds, also one the game changed while the player was
// away.
bool ItemStockEditor::save(const OpenedSave &)
{
    return saveEntries(page(), QList<NumberRange>(ItemKindCount, {MaxItemCount}), shownCounts,
                       [&](const QList<std::optional<qint64>> &entered) {
                           ItemCountEdit counts;
                           std::transform(entered.cbegin(), entered.cend(), counts.begin(),
                                          [](std::optional<qint64> count) -> std::optional<int> {
                                              return count ? std::optional<int>(int(*count)) : std::nullopt;
                                          });
                           if (!session.save(itemStockBlock, itemCountsChange(itemStockBlock.bytes(), counts)))
                               return false;
                           QList<bool> changed;
                           for (const std::optional<qint64> &count : entered)
                               changed.append(count.has_value());
                           showCountsLeftAlone(changed);
                           return true;
                       });
}

// Coming back took counts the game saved beside the pending ones.
void ItemStockEditor::showEntriesLeftAlone()
{
    showCountsLeftAlone(numbersChanged(page(), shownCounts));
}

void ItemStockEditor::showCountsLeftAlone(const QList<bool> &changed)
{
    const ItemCounts counts = itemCounts(itemStockBlock.bytes());
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        if (!changed[kind] && counts[kind] != shownCounts[kind])
            page().showNumber(kind, counts[kind]);
        shownCounts[kind] = counts[kind];
    }
}
