// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberField.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>

bool NumberField::event(QEvent *event)
{
    // The window's shortcuts (Ctrl+O, Ctrl+X) belong to its menu in every
    // state: left unaccepted, the key goes on to the shortcut, so Ctrl+X
    // exits rather than cuts.
    if (event->type() == QEvent::ShortcutOverride
        && isWindowShortcut(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

bool NumberField::focusNextPrevChild(bool next)
{
    if (leaveCheck && !leaveCheck(*this))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

bool NumberField::isWindowShortcut(const QKeySequence &keys) const
{
    const QList<QAction *> actions = window()->findChildren<QAction *>();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&keys](const QAction *action) { return action->shortcuts().contains(keys); });
}
