// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../editors/Outcome.h"
#include "Dialogs.h"

#include <QCoreApplication>

// What a function's command came to, in the player's words: what happened
// to the player's data, named as the player knows it; why; what the file
// holds now; what to do. Never an offset or a count of bytes.
QString messageText(const Outcome &outcome);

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
