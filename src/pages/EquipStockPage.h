// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

class QListWidget;
class QPushButton;

// "修改装备": every piece the game has, and the pieces in store, with ">>"
// and "<<" between the lists.
class EquipStockPage : public Page {
    Q_OBJECT

public:
    explicit EquipStockPage(QWidget *clientArea);

    QList<QWidget *> tabOrder(QWidget *saveButton) const override;
    int titleLeft() const override { return 1500; }
    void forgetNames() override;

    // Every piece the game has: row p names code p.
    void showAllEquipment(const QStringList &names);
    // The pieces in store, a row each. ">>" becomes usable, "<<" only when
    // there is a row to remove.
    void showStock(const QStringList &names);
    // The same, keeping the chosen row, if it is still there, and how far
    // the list is scrolled.
    void showStockAgain(const QStringList &names);
    // The selected row of each list; -1 when none is selected.
    int selectedEquipment() const;
    int selectedStockRow() const;
    int stockCount() const;
    // The player added a row to the stock, or removed one; the selection
    // goes with a removed row.
    void addStockRow(const QString &name);
    void removeStockRow(int row);

signals:
    void addClicked();    // ">>"
    void removeClicked(); // "<<"

private:
    QLabel *allEquipmentLabel;
    QListWidget *allEquipmentList; // every piece the game has
    QLabel *stockLabel;
    QListWidget *stockList;
    QPushButton *addButton;    // ">>"
    QPushButton *removeButton; // "<<"
};
