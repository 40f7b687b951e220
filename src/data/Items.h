// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameVersion.h"

#include <QString>

constexpr int ItemKindCount = 17;

// The name of item kind k (0..16) as the version's game calls it.
QString itemName(Game game, int kind);
