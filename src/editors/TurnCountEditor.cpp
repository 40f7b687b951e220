// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnCountEditor.h"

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
        Outcome noTurn = outcome(Outcome::Kind::NoTurnToEnter, turnBlock.path());
        noTurn.turnLimit = turnLimit(turn);
        tell(noTurn);
        return false;
    }
    return saveValue({lastTurnToEnter(turn), FirstTurn},
                     [&](qint64 entered) { return saveBlock(save, turnBlock, turnChange(turn, int(entered))); });
}
