// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ItemStockEditor.h"

#include "../pages/ItemStockPage.h"
#include "Numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <limits>

namespace {
// A count is one byte.
constexpr int MaxItemCount = std::numeric_limits<quint8>::max();
} // namespace

ItemStockPage &ItemStockEditor::page()
{
    if (!itemPage)
        itemPage = screen.makePage<ItemStockPage>();
    return *itemPage;
}

bool ItemStockEditor::readAndShow(const OpenedSave &save)
{
    if (!readBlock(save, itemStockBlock, save.path))
        return false;
    ItemStockPage &shown = page();
    screen.show(shown, *this, tr("修改道具"));
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        setCaption(shown.itemLabels[kind], itemName(save.version.game, kind));
        shown.itemCountFields[kind]->setText(QString::number(quint8(itemStockBlock.bytes()[kind])));
    }
    return true;
}

void ItemStockEditor::save(const OpenedSave &save)
{
    const std::array<QLineEdit *, ItemKindCount> &fields = page().itemCountFields;
    const std::optional<QList<double>> numbers = storableNumbers({fields.begin(), fields.end()});
    if (!numbers)
        return;

    // Every count is written, changed or not; one above 255 becomes 255.
    QByteArray counts(ItemKindCount, '\0');
    QList<PendingText> texts;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        const LimitedNumber count = cutToLimit(numbers->at(kind), MaxItemCount);
        if (count.cut)
            texts.append({fields[kind], QString::number(count.value)});
        counts[kind] = char(count.value);
    }
    if (!saveBlock(save, itemStockBlock, {.bytes = counts}))
        return;
    applyTexts(texts);
}
