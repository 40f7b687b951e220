// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The focus moving between programs as a platform tells Qt of it, through
// Qt's platform interface (link Qt6::GuiPrivate).

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// Qt delivers what the platform told it, and what that sets off.
inline void deliverPlatformEvents()
{
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The platform tells Qt which window has the focus (none: another
// program's).
inline void focusMovesTo(QWindow *window)
{
    QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
    deliverPlatformEvents();
}

// Another program (the game) takes the focus.
inline void leaveForAnotherProgram()
{
    focusMovesTo(nullptr);
}

// The player clicks a window of the editor's; it is active, or the test
// run stops.
inline void activate(QWidget *window)
{
    focusMovesTo(window->windowHandle());
    if (QApplication::activeWindow() != window)
        qFatal("%s did not become the active window", qPrintable(window->objectName()));
}
