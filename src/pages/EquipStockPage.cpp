// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EquipStockPage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
}

QList<QWidget *> EquipStockPage::tabOrder(QWidget *) const
{
    return {allEquipmentList, stockList, addButton, removeButton};
}

void EquipStockPage::forgetNames()
{
    allEquipmentList->clear();
}
