// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's folders on Linux and other Unix systems, where the games run
// under Wine.

#include "SystemFolders.h"

#include <QDir>

VirtualizedFolders systemVirtualizedFolders()
{
    return {};
}

QList<SavePlace> systemSavePlaces()
{
    return winePrefixPlaces(QDir::homePath(), qEnvironmentVariable("WINEPREFIX"));
}
