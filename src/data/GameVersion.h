// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every version-dependent rule asks one question: is this an "LB" save?
// Anything else, the empty text before the first open included, takes the
// "CC" branch.
inline bool isLB(const QString &gameVersion)
{
    return gameVersion == QLatin1String("LB");
}
