// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the program as soon as its window is first shown on screen, so that
// a whole process from start to first window and back out can be timed.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

class QuitWhenExposed : public QObject {
public:
    explicit QuitWhenExposed(QWidget *window)
        : window(window)
    {
        window->winId();
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && window->windowHandle()->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
};
