#include "LoyaltyEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLineEdit>

void LoyaltyEditor::mnuZhongJian_Click()
{
    if (!ReadLoyaltyByte())
        return;
    ShowLoyaltyLayout();
    ShowLoyalty();
}

void LoyaltyEditor::ShowLoyaltyLayout()
{
    ShowSingleValueLayout(QStringLiteral("修改忠奸值"), QStringLiteral("忠奸值(0~100)"));
}

bool LoyaltyEditor::ReadLoyaltyByte()
{
    if (!state.IsSaveUsable())
        return true;
    return ReadInto(state.SavePath, SaveLayout::LoyaltyOffset, std::span(&state.LoyaltyValue, 1));
}

void LoyaltyEditor::ShowLoyalty()
{
    if (state.IsSaveUsable())
        controls.valueField->setText(QString::number(state.LoyaltyValue));
}

void LoyaltyEditor::WriteLoyaltyByte()
{
    if (!state.IsSaveUsable())
        return;
    const std::optional<QList<double>> number = StorableNumbers({controls.valueField}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber loyalty = CutToRange(number->first(), 1, 99);
    const quint8 value = quint8(loyalty.value);
    if (!WriteFrom(state.SavePath, SaveLayout::LoyaltyOffset, std::span(&value, 1)))
        return;
    state.LoyaltyValue = value;
    if (loyalty.cut)
        controls.valueField->setText(QString::number(loyalty.value));
}
