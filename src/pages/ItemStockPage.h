// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

#include <array>

// "修改道具": a count for each of the 17 item kinds, each beside its name.
class ItemStockPage : public Page {
public:
    explicit ItemStockPage(QWidget *clientArea);

    QList<QWidget *> tabOrder(QWidget *saveButton) const override;

    std::array<QLabel *, 17> itemLabels;
    std::array<QLineEdit *, 17> itemCountFields;
};
