// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LeaveFieldCheck.h"

#include "../pages/NumberField.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

// The window's number field that watched is, if it is one.
NumberField *fieldOf(QObject *watched, const QWidget *window)
{
    auto *field = qobject_cast<NumberField *>(watched);
    return field && field->window() == window ? field : nullptr;
}

} // namespace

LeaveFieldCheck::LeaveFieldCheck(QWidget *window, TellRefusal tellRefusal)
    : QObject(window),
      window(window),
      tellRefusal(std::move(tellRefusal))
{
    // The window's QWindow, which presses reach first, is made when the
    // window is first shown.
    window->installEventFilter(this);
}

void LeaveFieldCheck::watchFieldsOf(QWidget *page)
{
    for (NumberField *field : page->findChildren<NumberField *>())
        field->setLeaveCheck([this](const NumberField &left) { return allows(left, Qt::DirectConnection); });
}

bool LeaveFieldCheck::allows(const NumberField &field, Qt::ConnectionType telling)
{
    const NumberProblem problem = numberProblem(field.text());
    if (problem == NumberProblem::None)
        return true;
    // Refusals that come before the message is shown are told once: the
    // message's box would have held back all but the first.
    if (!refusalToTell) {
        refusalToTell = true;
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                refusalToTell = false;
                tellRefusal(problem);
            },
            telling);
    }
    return false;
}

NumberField *LeaveFieldCheck::focusedField() const
{
    return fieldOf(QApplication::focusWidget(), window);
}

// The control a mouse press would give the focus to: the pressed widget or
// the nearest of its parents that takes focus by click, as Qt decides.
QWidget *LeaveFieldCheck::focusTakerAt(QWidget *pressed) const
{
    for (QWidget *w = pressed; w && w != window; w = w->parentWidget()) {
        if (!w->isEnabled())
            return nullptr;
        if (w->focusPolicy() & Qt::ClickFocus)
            return w->focusProxy() ? w->focusProxy() : w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool LeaveFieldCheck::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Installed again on each showing: Qt keeps a filter once.
        if (watched == window && window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Caught where the press reaches the window, before Qt hands the
        // focus to the pressed control.
        if (watched != window->windowHandle())
            break;
        NumberField *field = focusedField();
        if (!field)
            break;
        const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
        QWidget *taker = focusTakerAt(window->childAt(position));
        // Told once the press is done with: a box opened here would run its
        // event loop in the middle of Qt's delivering the press.
        if (taker && taker != field && !allows(*field, Qt::QueuedConnection))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
