// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

// The place, in pixels, of the control with this object name, from the
// window's design in twips. The title and the notice move from there per
// screen.
QRect designedGeometry(const QString &name);
