// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <functional>

// An edit field that holds a number: the window's leave-field check keeps
// non-numbers out of fields of this type, and of no other, through the
// check each field asks before Tab or Shift+Tab leaves it. It leaves the
// keys of its window's shortcuts to the window. Pages make them with
// makeNumberField().
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Asked before Tab or Shift+Tab moves the focus on; when it refuses,
    // the key is spent and the focus stays.
    void setLeaveCheck(std::function<bool(const NumberField &)> check) { leaveCheck = std::move(check); }

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isWindowShortcut(const QKeySequence &keys) const;

    std::function<bool(const NumberField &)> leaveCheck;
};
