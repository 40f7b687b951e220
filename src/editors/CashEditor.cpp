#include "CashEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QLineEdit>

namespace {
// The most a player may raise the cash to; a save that already holds more
// may keep it or lower it.
constexpr qint32 MaxNewCash = 999999;
}

void CashEditor::mnuXianJin_Click()
{
    if (!ReadCashBlock())
        return;
    ShowCashLayout();
    ShowCash();
}

void CashEditor::ShowCashLayout()
{
    ShowSingleValueLayout(QStringLiteral("修改现金"), QStringLiteral("现金"));
}

bool CashEditor::ReadCashBlock()
{
    if (!state.IsSaveUsable())
        return true;
    return ReadInto(state.SavePath, SaveLayout::CashOffset, state.CashBuffer);
}

void CashEditor::ShowCash()
{
    if (!state.IsSaveUsable()) {
        controls.valueField->clear();
        return;
    }
    const auto &b = state.CashBuffer;
    state.CashValue = b[0] + 256 * b[1] + 65536 * b[2];
    controls.valueField->setText(QString::number(state.CashValue));
}

void CashEditor::WriteCashBlock()
{
    if (!state.IsSaveUsable())
        return;
    const std::optional<QList<double>> number = StorableNumbers({controls.valueField});
    if (!number)
        return;
    // The limit is measured against the amount shown when the function was
    // opened, not against what an earlier save stored.
    const LimitedNumber amount = CutToLimit(number->first(), LargerOf(MaxNewCash, state.CashValue));
    const std::array<quint8, 3> cash{quint8(amount.value % 256), quint8(amount.value / 256 % 256),
                                     quint8(amount.value / 65536)};
    if (!WriteFrom(state.SavePath, SaveLayout::CashOffset, cash))
        return;
    state.CashBuffer = cash;
    if (amount.cut)
        controls.valueField->setText(QString::number(amount.value));
}
