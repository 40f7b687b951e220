// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct OpenedSave;

// One entry of the function menu: what the window asks of each editing
// function.
class EditingFunction {
public:
    virtual ~EditingFunction() = default;

    // The menu entry's object name (for tests and tools) and caption.
    virtual const char *menuEntryName() const = 0;
    virtual QString menuCaption() const = 0;

    // The menu command: reads the function's block and shows it on its page.
    // When the file fails, the player is told and the screen stays as it was.
    virtual void readAndShow() = 0;

    // "保存修改" while the function is on screen.
    virtual void save() = 0;

    // The player is choosing another save: drop what names the last one's
    // game.
    virtual void forgetSave() { }

    // A save was accepted: name its game's things.
    virtual void prepareFor(const OpenedSave &) { }
};
