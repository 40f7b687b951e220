// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct OpenedSave;

// One entry of the function menu: what the window asks of each editing
// function. The window asks only while a save is open, and hands it over.
class EditingFunction {
public:
    virtual ~EditingFunction() = default;

    // The menu entry's object name (for tests and tools) and caption.
    virtual const char *menuEntryName() const = 0;
    virtual QString menuCaption() const = 0;

    // The menu command: reads the function's block of the save and shows it
    // on the function's page, with the names of the save's game. False when
    // the file failed: the player was told and the screen stays as it was.
    virtual bool readAndShow(const OpenedSave &save) = 0;

    // "保存修改" while the function is on screen.
    virtual void save(const OpenedSave &save) = 0;
};
