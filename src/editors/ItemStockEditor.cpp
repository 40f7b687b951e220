// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ItemStockEditor.h"

#include "../data/Items.h"
#include "../pages/ItemStockPage.h"
#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int MaxItemCount = 255;
}

void ItemStockEditor::readAndShow()
{
    if (openedSave && !readBlock(itemStockBlock, openedSave->path))
        return;
    ItemStockPage &page = screen.page<ItemStockPage>();
    screen.show(page, *this);
    screen.setTitle(QStringLiteral("修改道具"), 1800);
    // Without a save, the names are the "CC" game's.
    const Game game = openedSave ? openedSave->version.game : Game::CC;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        setCaption(page.itemLabels[kind], itemName(game, kind));
        page.itemCountFields[kind]->setText(openedSave ? QString::number(quint8(itemStockBlock.bytes()[kind]))
                                                       : QString());
    }
}

void ItemStockEditor::save()
{
    if (!openedSave)
        return;
    const std::array<QLineEdit *, 17> &fields = screen.page<ItemStockPage>().itemCountFields;
    const std::optional<QList<double>> numbers = storableNumbers({fields.begin(), fields.end()});
    if (!numbers)
        return;

    // Every count is written, changed or not; one above 255 becomes 255.
    QByteArray counts = itemStockBlock.bytes().toByteArray();
    QList<PendingText> texts;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        const LimitedNumber count = cutToLimit(numbers->at(kind), largerOf(MaxItemCount, int(quint8(counts[kind]))));
        if (count.cut)
            texts.append({fields[kind], QString::number(count.value)});
        counts[kind] = char(count.value);
    }
    if (!saveBlock(itemStockBlock, {.bytes = counts}))
        return;
    applyTexts(texts);
}
