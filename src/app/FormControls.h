#pragma once

#include "../editors/ControlSet.h"

class QWidget;

// Creates every control of every function on the window's client area, at
// the position the window was designed with, with its font, caption and
// place in the tab order. All start hidden but Label5 and Label6.
ControlSet CreateControls(QWidget *client);

// The client area's designed size, in twips.
constexpr int ClientWidthTwips = 6570;
constexpr int ClientHeightTwips = 4455;
