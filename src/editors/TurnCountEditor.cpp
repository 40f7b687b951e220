// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnCountEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QFileInfo>
#include <QLineEdit>

void TurnCountEditor::readAndShow()
{
    // Asked each time: the companion may come and go between two commands.
    // A folder of that name is no companion save.
    if (!QFileInfo(state.companionPath).isFile()) {
        dialogs.showMessage(QStringLiteral("未找到相应的Sv0?s.e5s存档文件"));
        return;
    }
    // The caption shows the turn limit, so the block is read first.
    if (!readTurnBlock())
        return;
    showTurnCountLayout();
    showTurnCount();
}

bool TurnCountEditor::readTurnBlock()
{
    return readInto(state.companionPath, SaveLayout::TurnOffset, state.turnBuffer);
}

void TurnCountEditor::showTurnCountLayout()
{
    showSingleValueLayout(ControlSet::Function::TurnCount, QStringLiteral("修改回合数"), QStringLiteral("回合数(<%1)").arg(state.turnBuffer[1]));
}

void TurnCountEditor::showTurnCount()
{
    controls.valueField->setText(QString::number(state.turnBuffer[0] + 1));
}

void TurnCountEditor::save()
{
    // The turn, counted from 1, must stay below the battle's limit.
    const int limit = state.turnBuffer[1];
    if (limit < 2) {
        dialogs.showMessage(QStringLiteral("该关卡的回合数限制为%1，没有可以修改的回合数").arg(limit));
        return;
    }
    const std::optional<QList<double>> number = storableNumbers({controls.valueField}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber turn = cutToRange(number->first(), 1, limit - 1);
    // The turn is kept counted from 0; the header holds it counted from 1.
    const quint8 fromZero = quint8(turn.value - 1);
    const ByteAt headerCopy{SaveLayout::TurnHeaderCopyOffset, quint8(turn.value)};
    if (!writeFrom(state.companionPath, SaveLayout::TurnOffset, std::span(&state.turnBuffer[0], 1),
                   std::span(&fromZero, 1), headerCopy))
        return;
    state.turnBuffer[0] = fromZero;
    if (turn.cut)
        controls.valueField->setText(QString::number(turn.value));
}
