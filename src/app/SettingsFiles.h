// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor keeps nothing on the player's machine, but Qt's file dialog
// keeps its history, last folder, sidebar and column widths in Qt's
// settings whenever one is destroyed; on Linux in ~/.config/QtProject.conf.
// From this call on Qt looks for its settings files where none can be made,
// so none is read and nothing is written. It holds for the whole process:
// main() calls it once, at the start.
void keepNoSettingsFiles();
