// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/SaveFile.h"
#include "Numbers.h"

#include <QList>
#include <QString>
#include <QStringList>

// Something a function's command came to that the player must be told: the
// facts only. The window puts them in the player's words and shows them
// once the command has returned.
struct Outcome {
    enum class Kind {
        NotShown,          // the function's file could not be read: the page stays as it was
        NotSaved,          // "保存修改" failed: `file` says why, and what the file holds now
        MayHoldFailedSave, // shown, but the data may still hold part of an earlier failed save
        GameSavedPending,  // coming back: the game saved what the pending entries save
        EntryRefused,      // a field's entry breaks the number rule: `field`, `problem`
        NoTurnToEnter,     // the battle's turn limit (`turnLimit`) leaves no turn to enter (only the turn
                           // count's limits can leave nothing to enter)
        NoEquipmentToAdd,  // nothing chosen in the equipment list, or the stock is full
    };

    Kind kind;
    QString function = {}; // the function, by its menu caption
    // The function's data as the player knows it ("现金", "武将的数据"), in
    // the face shown.
    QString data = {};
    // For the generals: those the outcome concerns, by name; empty when it
    // concerns them all.
    QStringList generals = {};
    FileResult file = {}; // why the file failed; after a failed save, what it holds now
    QString path = {};    // of that file
    // The file is the companion save (the turn count's), not the data save.
    bool companion = false;
    // The system refused the file for lack of rights in a folder Windows
    // protects.
    bool protectedFolder = false;
    // The function was shown by opening the save.
    bool opening = false;
    // On coming back: the page keeps entries the player has not saved.
    bool entriesKept = false;
    QString field = {}; // the entry's field, by its caption
    NumberProblem problem = NumberProblem::None;
    int turnLimit = 0;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

// What a command of a function came to: whether it did its work, and what
// the player must be told.
struct CommandResult {
    bool done = true;
    QList<Outcome> told;
};

// Where a function tells the player of something its page asked it to do
// (the equipment stock's add button); every other command returns what it
// came to.
class OutcomeTeller {
public:
    virtual ~OutcomeTeller() = default;
    virtual void tell(const Outcome &outcome) = 0;
};
