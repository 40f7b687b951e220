// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/Items.h"
#include "Page.h"

#include <array>

// "修改道具": a count for each item kind, each beside its name.
class ItemStockPage : public Page {
    Q_OBJECT

public:
    explicit ItemStockPage(QWidget *clientArea);

    QList<QWidget *> tabOrder(QWidget *saveButton) const override;
    int titleLeft() const override { return 1800; }

    // Shows each item kind's name and count; the count fields are in kind
    // order.
    void showItems(const QStringList &names, const QList<qint64> &counts);

private:
    std::array<QLabel *, ItemKindCount> itemLabels;
    std::array<QLineEdit *, ItemKindCount> itemCountFields;
};
