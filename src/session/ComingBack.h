// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the player has come back from another program (the game, which
// may have written the save): the application lost the focus to another
// program since the window was last active. The editor's own dialogs take
// the window's focus, not the application's, and are no coming back.
class ComingBack {
public:
    // Another program took the focus.
    void leftForAnotherProgram() { away = true; }
    // The window may have become active again: true once for each time
    // the player left, when the window is active.
    bool cameBack(bool windowActive)
    {
        if (!away || !windowActive)
            return false;
        away = false;
        return true;
    }

private:
    bool away = false;
};
