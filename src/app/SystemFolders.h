// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/SaveLocations.h"
#include "../save/VirtualStore.h"

// The folders of the system the editor runs on, as the system names them.

// The folders whose files Windows redirects for the games; off Windows
// there are none.
VirtualizedFolders systemVirtualizedFolders();

// Where the games may keep their saves: on Windows the user's VirtualStore,
// the program folders and each fixed drive's root; elsewhere the Wine
// prefixes in the home folder and $WINEPREFIX.
QList<SavePlace> systemSavePlaces();
