#pragma once

#include <QRect>
#include <QString>

// The place, in pixels, of the control with this object name, from the
// window's design in twips. The title and the notice move from there per
// screen.
QRect designedGeometry(const QString &name);
