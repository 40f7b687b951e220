// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/SaveFile.h"
#include "../save/SaveVersion.h"
#include "Numbers.h"

#include <QList>
#include <QString>

struct EditingFunction;

// Something a command came to that the player must be told: the facts
// only, by identity (the function's row, the generals' numbers, the fault),
// never in words. PlayerMessages puts them in the player's words in the
// face shown, once the command has returned; two outcomes are the same
// message exactly when they are equal.
struct Outcome {
    enum class Kind {
        NotShown,          // the function's file could not be read: the page stays as it was
        NotSaved,          // "保存修改" failed: `file` says why, and what the file holds now
        MayHoldFailedSave, // shown, but the data may still hold part of an earlier failed save
        GameSavedPending,  // coming back: the game saved what the pending entries save
        EntryRefused,      // a field's entry breaks the number rule: `field`, `problem`
        LeaveRefused,      // the focus may not leave a number field: `problem`
        NothingToEnter,    // the number's block as shown leaves no number to enter (`limit`)
        NoEquipmentToAdd,  // nothing chosen in the equipment list, or the stock is full
        SeveralDropped,    // a drop of more than one file
        NotLocalDropped,   // a drop of a file that is not on this computer
        FolderDropped,     // a drop of a folder
        NoGamesSave,       // the file chosen has a length of neither game's saves
    };

    Kind kind;
    // The function whose command it was, by its row; none for opening.
    const EditingFunction *function = nullptr;
    // For the generals: those the outcome concerns, by number in the game's
    // list; empty when it concerns them all.
    Game game = Game::LB;
    QList<int> generals = {};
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
    // What a failed save left is known by the bytes alone: the system
    // cannot tell whether the file is the one that save went to.
    bool sameFileUnknown = false;
    // The entry's field, by the caption its page shows beside it (a name,
    // as the path is: the player finds the field by it).
    QString field = {};
    NumberProblem problem = NumberProblem::None;
    qint64 limit = 0;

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
