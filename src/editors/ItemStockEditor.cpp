#include "ItemStockEditor.h"

#include "../data/Items.h"
#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int MaxItemCount = 255;
}

void ItemStockEditor::mnuDaoJu_Click()
{
    if (!ReadItemStockBlock())
        return;
    ShowItemStockLayout();
    ShowItemStock();
}

void ItemStockEditor::ShowItemStockLayout()
{
    controls.ShowScreen(ControlSet::Screen::ItemStock);
    controls.SetTitle(QStringLiteral("修改道具"), 1800);
    for (int kind = 0; kind < ItemKindCount; ++kind)
        ControlSet::SetCaption(controls.itemLabels[kind], ItemName(state.GameVersion, kind));
}

bool ItemStockEditor::ReadItemStockBlock()
{
    if (!state.IsSaveUsable())
        return true;
    return ReadInto(state.SavePath, SaveLayout::ItemStockOffset, state.ItemStockBuffer);
}

void ItemStockEditor::ShowItemStock()
{
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        controls.itemCountFields[kind]->setText(state.IsSaveUsable() ? QString::number(state.ItemStockBuffer[kind])
                                                           : QString());
    }
}

void ItemStockEditor::WriteItemStockBlock()
{
    if (!state.IsSaveUsable())
        return;
    const QList<QLineEdit *> fields(controls.itemCountFields.begin(), controls.itemCountFields.end());
    const std::optional<QList<double>> numbers = StorableNumbers(fields);
    if (!numbers)
        return;

    // Every count is written, changed or not; one above 255 becomes 255.
    auto counts = state.ItemStockBuffer;
    QList<PendingText> texts;
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        const LimitedNumber count = CutToLimit(numbers->at(kind), LargerOf(MaxItemCount, int(counts[kind])));
        if (count.cut)
            texts.append({fields.at(kind), QString::number(count.value)});
        counts[kind] = quint8(count.value);
    }
    if (!WriteFrom(state.SavePath, SaveLayout::ItemStockOffset, counts))
        return;
    state.ItemStockBuffer = counts;
    ApplyTexts(texts);
}
