// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QWidget>

class Dialogs;
class QLineEdit;

// Keeps non-numbers out of the window's edit fields, which all hold numbers:
// before focus leaves one of them for another control of the window (a mouse press on a control that
// takes focus, Tab, Shift+Tab), the field's text is checked. When it is
// empty or not a number a message says so, the focus stays, and the press or
// key never arrives, so a refused click on "保存修改" saves nothing. Menus and
// shortcuts do not move the focus and are not checked.
class LeaveFieldCheck : public QObject {
public:
    LeaveFieldCheck(QWidget *window, Dialogs &dialogs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The check itself; true when the focus may leave the field.
    bool allows(const QLineEdit *field);
    QLineEdit *focusedField() const;
    QWidget *focusTakerAt(QWidget *pressed) const;

    QWidget *window;
    Dialogs &dialogs;
};

// Ctrl+O and Ctrl+X belong to the menu in every state: an edit field with
// the focus must not claim them (Ctrl+X exits rather than cuts).
class KeepMenuShortcuts : public QObject {
public:
    explicit KeepMenuShortcuts(QWidget *window)
        : QObject(window),
          window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};
