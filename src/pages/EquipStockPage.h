// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"
#include <QCoreApplication>

class QListWidget;
class QPushButton;

// "修改装备": every piece the game has beside the pieces held in store.
class EquipStockPage : public Page {
    Q_DECLARE_TR_FUNCTIONS(EquipStockPage)

public:
    explicit EquipStockPage(QWidget *clientArea);

    QList<QWidget *> tabOrder(QWidget *saveButton) const override;
    int titleLeft() const override { return 1500; }
    void forgetNames() override;

    QLabel *allEquipmentLabel;
    QListWidget *allEquipmentList; // every piece the game has
    QLabel *stockLabel;
    QListWidget *stockList;
    QPushButton *addButton;    // ">>"
    QPushButton *removeButton; // "<<"
};
