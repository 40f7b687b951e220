// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnCountEditor.h"

#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QFileInfo>
#include <QLineEdit>

bool TurnCountEditor::readAndShow(const OpenedSave &save)
{
    // Asked each time: the companion may come and go between two commands.
    // A folder of that name is no companion save.
    if (!QFileInfo(save.companionPath).isFile()) {
        dialogs.showMessage(tr("未找到相应的Sv0?s.e5s存档文件"));
        return false;
    }
    // The caption shows the turn limit, so the block is read first.
    if (!readBlock(save, turnBlock, save.companionPath))
        return false;
    QLineEdit *field = showValuePage(tr("修改回合数"), tr("回合数(<%1)").arg(turnLimit()));
    field->setText(QString::number(quint8(turnBlock.bytes()[0]) + 1));
    return true;
}

void TurnCountEditor::save(const OpenedSave &save)
{
    // The turn, counted from 1, must stay below the battle's limit.
    const int limit = turnLimit();
    if (limit < 2) {
        dialogs.showMessage(tr("该关卡的回合数限制为%1，没有可以修改的回合数").arg(limit));
        return;
    }
    QLineEdit *field = valueField();
    const std::optional<QList<double>> number = storableNumbers({field}, BelowZero::Allow);
    if (!number)
        return;
    const LimitedNumber turn = cutToRange(number->first(), 1, limit - 1);
    // The turn is kept counted from 0; the header holds it counted from 1.
    const quint8 fromZero = quint8(turn.value - 1);
    // The limit the entry was cut to is part of the block, so the save
    // compares it too.
    const BlockChange change{.bytes = QByteArray(1, char(fromZero)),
                             .headerCopies = {{SaveLayout::TurnHeaderCopyOffset, quint8(turn.value)}}};
    if (!saveBlock(save, turnBlock, change))
        return;
    if (turn.cut)
        field->setText(QString::number(turn.value));
}
