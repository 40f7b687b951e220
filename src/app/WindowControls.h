// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../editors/ControlSet.h"

class QWidget;

// Controls are made on the window's client area at the position the window
// was designed with, with their font, caption and place in the tab order.

// The controls every screen shares: the title and the notice labels,
// both shown, and the hidden "保存修改" button.
ControlSet createSharedControls(QWidget *client);

// One screen's controls, hidden until the screen is shown.
void createScreenControls(QWidget *client, ControlSet &controls, ControlSet::Screen screen);

// The client area's designed size, in twips.
constexpr int ClientWidthTwips = 6570;
constexpr int ClientHeightTwips = 4455;
