// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../session/Numbers.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <functional>

class NumberField;

// Keeps non-numbers out of the window's number fields (the pages make them
// as NumberField; other edit fields are left alone): before focus leaves
// one of them for another control of the window (a mouse press on a
// control that takes focus, Tab, Shift+Tab), the field's text is checked. When it is
// empty or not a number the window is told so, the focus stays, and the press or
// key never arrives, so a refused click on "保存修改" saves nothing. Menus and
// shortcuts do not move the focus and are not checked. It watches the
// presses where they reach the window, and is asked by each number field
// of the pages it is given before Tab or Shift+Tab leaves it.
class LeaveFieldCheck : public QObject {
    Q_OBJECT

public:
    // Told why the focus stays; the window words it.
    using TellRefusal = std::function<void(NumberProblem)>;

    LeaveFieldCheck(QWidget *window, TellRefusal tellRefusal);

    // Checks the number fields of this page from now on.
    void watchFieldsOf(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The check itself; true when the focus may leave the field. A refusal
    // is told at once (DirectConnection) or once the event is handled
    // (QueuedConnection).
    bool allows(const NumberField &field, Qt::ConnectionType telling);
    NumberField *focusedField() const;
    QWidget *focusTakerAt(QWidget *pressed) const;

    QWidget *window;
    TellRefusal tellRefusal;
    bool refusalToTell = false;
};
