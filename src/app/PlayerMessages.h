// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/SaveOptions.h"
#include "../session/Outcome.h"
#include "Dialogs.h"

#include <QCoreApplication>

// Every message the editor shows is worded here, from the facts its
// outcome carries.

// What a command came to, in the player's words: what happened to the
// player's data, named as the player knows it; why; what the file holds
// now; what to do. Never an offset or a count of bytes.
QString messageText(const Outcome &outcome);
// What the player is told of an entry that breaks the number rule:
// "数值不能为空", ...
QString numberProblemText(NumberProblem problem);

// The question which copy of a save to edit, where Windows keeps the
// game's own in the VirtualStore: the copies the game reads, then the
// originals, each file with the time of its last change. Its options in
// that order.
QString copyQuestion(const SaveOptions &options);
QStringList copyChoices();

// Shows outcomes in message boxes, each once its command has returned.
class PlayerMessages : public OutcomeTeller {
    Q_DECLARE_TR_FUNCTIONS(PlayerMessages)

public:
    explicit PlayerMessages(Dialogs &dialogs)
        : dialogs(dialogs)
    {
    }

    void tell(const Outcome &outcome) override;
    void tell(const QList<Outcome> &outcomes);

private:
    Dialogs &dialogs;
};
