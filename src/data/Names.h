// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameVersion.h"

#include <QString>
#include <QtGlobal>

// Index-to-name lookups of the two games' tables. An index outside a table
// gives the empty text, never an error.

constexpr int UnitClassCount = 53;

QString unitClassName(Game game, qint16 index); // 0..UnitClassCount - 1
QString generalName(Game game, qint16 index);   // LB 0..42, CC 0..54
