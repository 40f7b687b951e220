// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ItemStockEditor.h"

#include "../data/Items.h"
#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int MaxItemCount = 255;
}

void ItemStockEditor::readAndShow()
{
    if (!readItemStockBlock())
        return;
    showItemStockLayout();
    showItemStock();
}

void ItemStockEditor::showItemStockLayout()
{
    controls.showFunction(ControlSet::Function::ItemStock);
    controls.setTitle(QStringLiteral("修改道具"), 1800);
    for (int kind = 0; kind < ItemKindCount; ++kind)
        ControlSet::setCaption(controls.itemLabels[kind], itemName(state.game, kind));
}

bool ItemStockEditor::readItemStockBlock()
{
    if (!state.isSaveUsable())
        return true;
    return readInto(state.savePath, SaveLayout::ItemStockOffset, state.itemStockBuffer);
}

void ItemStockEditor::showItemStock()
{
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        controls.itemCountFields[kind]->setText(state.isSaveUsable() ? QString::number(state.itemStockBuffer[kind])
                                                                     : QString());
    }
}

void ItemStockEditor::save()
{
    if (!state.isSaveUsable())
        return;
    const QList<QLineEdit *> fields(controls.itemCountFields.begin(), controls.itemCountFields.end());
    const std::optional<QList<double>> numbers = storableNumbers(fields);
    if (!numbers)
        return;

    // Every count is written, changed or not; one above 255 becomes 255.
    auto counts = state.itemStockBuffer;
    QList<PendingText> texts;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        const LimitedNumber count = cutToLimit(numbers->at(kind), largerOf(MaxItemCount, int(counts[kind])));
        if (count.cut)
            texts.append({fields.at(kind), QString::number(count.value)});
        counts[kind] = quint8(count.value);
    }
    if (!writeFrom(state.savePath, SaveLayout::ItemStockOffset, state.itemStockBuffer, counts))
        return;
    state.itemStockBuffer = counts;
    applyTexts(texts);
}
