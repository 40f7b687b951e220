// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ItemStockPage.h"

#include "NumberField.h"
#include <QLabel>

ItemStockPage::ItemStockPage(QWidget *clientArea)
    : Page(clientArea)
{
    setObjectName(QStringLiteral("itemStockPage"));
    for (int i = 0; i < ItemKindCount; ++i) {
        itemLabels[i] = makeLabel(this, indexedName("itemLabels", i));
        itemCountFields[i] = makeNumberField(this, indexedName("itemCountFields", i));
        // The label is tied to its field directly; its caption comes from the save's game in
        // showItems.
        itemLabels[i]->setBuddy(itemCountFields[i]);
        // numberFields keeps kind order, with index k for kind k, like the counts passed to
        // showItems.
        numberFields.append(itemCountFields[i]);
    }
    reportEditsOf({itemCountFields.cbegin(), itemCountFields.cend()});

    // Three columns of 6, 6 and 5, each label left of its field; in twips:
    // left, top, width, height.
    const int labelLefts[3] = {105, 2100, 4095};
    const int fieldLefts[3] = {1035, 3030, 5025};
    const int tops[6] = {1425, 1920, 2415, 2910, 3405, 3900};
    for (int i = 0; i < ItemKindCount; ++i) {
        // Kind i sits in column i / 6, row i % 6. For example, kind 13 goes in column 2, row 1:
        // label at 4095, field at 5025, top 1920.
        const int column = i / 6;
        const int row = i % 6;
        place(itemLabels[i], labelLefts[column], tops[row], 885, 405);
        place(itemCountFields[i], fieldLefts[column], tops[row], 820, 405);
    }
}

// value() gives an empty caption and a count of 0 for kinds beyond the end of either list.
void ItemStockPage::showItems(const QStringList &names, const QList<qint64> &counts)
{
    const ShowingValues showing(*this);
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        setCaption(itemLabels[kind], names.value(kind));
        itemCountFields[kind]->setText(QString::number(counts.value(kind)));
    }
}

// Only the count fields, in kind order; the save button is left out of this page's chain.
QList<QWidget *> ItemStockPage::tabOrder(QWidget *) const
{
    return {itemCountFields.begin(), itemCountFields.end()};
}
