#pragma once

#include <QRect>
#include <QString>

// The place, in pixels, of the control with this object name, from the
// window's design in twips. Label5 and Label6 move from there per screen.
QRect DesignedGeometry(const QString &name);
