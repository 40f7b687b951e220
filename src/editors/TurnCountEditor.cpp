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
    if (!openedSave || !QFileInfo(openedSave->companionPath).isFile()) {
        dialogs.showMessage(QStringLiteral("未找到相应的Sv0?s.e5s存档文件"));
        return;
    }
    // The caption shows the turn limit, so the block is read first.
    if (!readInto(openedSave->companionPath, SaveLayout::TurnOffset, turnBuffer))
        return;
    QLineEdit *field = showValuePage(QStringLiteral("修改回合数"), QStringLiteral("回合数(<%1)").arg(turnBuffer[1]));
    field->setText(QString::number(turnBuffer[0] + 1));
}

void TurnCountEditor::save()
{
    if (!openedSave)
        return;
    // The turn, counted from 1, must stay below the battle's limit.
    const int limit = turnBuffer[1];
    if (limit < 2) {
        dialogs.showMessage(QStringLiteral("该关卡的回合数限制为%1，没有可以修改的回合数").arg(limit));
        return;
    }
    QLineEdit *field = valueField();
    const std::optional<QList<double>> number = storableNumbers({field}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber turn = cutToRange(number->first(), 1, limit - 1);
    // The turn is kept counted from 0; the header holds it counted from 1.
    const quint8 fromZero = quint8(turn.value - 1);
    const ByteAt headerCopy{SaveLayout::TurnHeaderCopyOffset, quint8(turn.value)};
    if (!writeFrom(openedSave->companionPath, SaveLayout::TurnOffset, std::span(&turnBuffer[0], 1),
                   std::span(&fromZero, 1), headerCopy))
        return;
    turnBuffer[0] = fromZero;
    if (turn.cut)
        field->setText(QString::number(turn.value));
}
