// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockPage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The selected row of a list, or -1 when no row is selected.
int selectedRow(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

} // namespace

EquipStockPage::EquipStockPage(QWidget *clientArea)
    : Page(clientArea)
{
    setObjectName(QStringLiteral("equipStockPage"));
    allEquipmentList = makeControl<QListWidget>(this, QStringLiteral("allEquipmentList"));
    stockList = makeControl<QListWidget>(this, QStringLiteral("stockList"));
    allEquipmentLabel = makeLabel(this, QStringLiteral("allEquipmentLabel"), songFont(14.25, true));
    stockLabel = makeLabel(this, QStringLiteral("stockLabel"), songFont(14.25, true));
    labelControl(allEquipmentLabel, allEquipmentList, tr("装备列表"));
    labelControl(stockLabel, stockList, tr("库存列表"));
    // The two buttons keep the window's own font.
    addButton = makeControl<QPushButton>(this, QStringLiteral("addButton"), QFont());
    removeButton = makeControl<QPushButton>(this, QStringLiteral("removeButton"), QFont());
    addButton->setText(QStringLiteral(">>"));
    removeButton->setText(QStringLiteral("<<"));
    addButton->setAccessibleDescription(tr("添加装备"));
    removeButton->setAccessibleDescription(tr("删除装备"));

    // Where each control sits, in twips: left, top, width, height.
    place(allEquipmentLabel, 1100, 1100, 1200, 375);
    place(stockLabel, 4100, 1100, 1200, 375);
    place(allEquipmentList, 900, 1500, 1800, 2800);
    place(stockList, 3900, 1500, 1800, 2800);
    place(addButton, 3000, 2500, 600, 280);
    place(removeButton, 3000, 2900, 600, 280);

    connect(addButton, &QPushButton::clicked, this, &EquipStockPage::addClicked);
    connect(removeButton, &QPushButton::clicked, this, &EquipStockPage::removeClicked);
}

void EquipStockPage::showAllEquipment(const QStringList &names)
{
    allEquipmentList->clear();
    allEquipmentList->addItems(names);
}

void EquipStockPage::showStock(const QStringList &names)
{
    stockList->clear();
    stockList->addItems(names);
    // Only showing the stock sets the buttons: "<<" stays as the stock was
    // found.
    addButton->setEnabled(true);
    removeButton->setEnabled(stockList->count() > 0);
}

void EquipStockPage::showStockAgain(const QStringList &names)
{
    const int row = selectedRow(stockList);
    const int scrolled = stockList->verticalScrollBar()->value();
    showStock(names);
    if (row >= 0 && row < stockList->count())
        stockList->setCurrentRow(row);
    stockList->verticalScrollBar()->setValue(scrolled);
}

int EquipStockPage::selectedEquipment() const
{
    return selectedRow(allEquipmentList);
}

int EquipStockPage::selectedStockRow() const
{
    return selectedRow(stockList);
}

int EquipStockPage::stockCount() const
{
    return stockList->count();
}

void EquipStockPage::addStockRow(const QString &name)
{
    stockList->addItem(name);
    emit edited();
}

void EquipStockPage::removeStockRow(int row)
{
    delete stockList->takeItem(row);
    // Like the removed row, the selection is gone: another click removes
    // nothing until the player picks a row again.
    stockList->clearSelection();
    stockList->setCurrentRow(-1);
    emit edited();
}

QList<QWidget *> EquipStockPage::tabOrder(QWidget *) const
{
    return {allEquipmentList, stockList, addButton, removeButton};
}

void EquipStockPage::forgetNames()
{
    allEquipmentList->clear();
}
