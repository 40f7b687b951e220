// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnCountEditor.h"

// The companion may come and go between two commands; a folder of that
// name is no companion save.
QString TurnCountEditor::unreadableMessage(const OpenedSave &save, const FileResult &result, const QString &path) const
{
    if (result.fault == FileFault::Missing || result.fault == FileFault::NotAFile)
        return tr("未找到相应的Sv0?s.e5s存档文件");
    return ValueEditor::unreadableMessage(save, result, path);
}

bool TurnCountEditor::readAndShow(const OpenedSave &save)
{
    // The caption shows the turn limit, so the block is read first.
    if (!readCompanionBlock(save, turnBlock))
        return false;
    const QByteArrayView turn = turnBlock.bytes();
    showValue(tr("修改回合数"), tr("回合数(<%1)").arg(turnLimit(turn)), shownTurn(turn));
    return true;
}

bool TurnCountEditor::save(const OpenedSave &save)
{
    const QByteArrayView turn = turnBlock.bytes();
    if (lastTurnToEnter(turn) < FirstTurn) {
        dialogs.showMessage(tr("该关卡的回合数限制为%1，没有可以修改的回合数").arg(turnLimit(turn)));
        return false;
    }
    return saveValue({lastTurnToEnter(turn), FirstTurn},
                     [&](qint64 entered) { return saveBlock(save, turnBlock, turnChange(turn, int(entered))); });
}
