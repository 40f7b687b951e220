// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

// One number with its caption: cash, turn count and loyalty share it (the
// screen holds it for them).
class ValuePage : public Page {
    Q_OBJECT

public:
    explicit ValuePage(QWidget *clientArea);

    QList<QWidget *> tabOrder(QWidget *saveButton) const override;
    int titleLeft() const override { return 1800; }

    // Shows the value in the page's one number field, under this caption.
    void showValue(const QString &caption, qint64 value);

private:
    QLabel *valueCaption;
    QLineEdit *valueField;
};
