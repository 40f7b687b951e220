// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// An edit field that holds a number: the window's leave-field check keeps
// non-numbers out of fields of this type, and of no other. It leaves the
// keys of its window's shortcuts to the window. Pages make them with
// makeNumberField().
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override;

private:
    bool isWindowShortcut(const QKeySequence &keys) const;
};
