// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One edit on each function's screen and the save pair it is made on, for
// the tests that put every function through the same trouble.

#include "WindowFixture.h"

inline const QStringList Menus{"editGeneralsAction", "editEquipmentAction", "editItemsAction",
                               "editCashAction",     "editTurnCountAction", "editLoyaltyAction"};

// A save pair in a folder of its own: an "LB" data save and a companion in a
// battle at turn 5 of 30.
struct SavePair {
    explicit SavePair(const QString &folder)
        : data(writeFile(folder + QStringLiteral("/Sv01d.e5s"), dataSave(45000)))
    {
        QByteArray bytes = patternBytes(100, 3);
        bytes[37] = char(4);
        bytes[38] = char(30);
        companion = writeFile(folder + QStringLiteral("/Sv01s.e5s"), bytes);
    }
    QString fileOf(const QString &menu) const
    {
        return menu == QLatin1String("editTurnCountAction") ? companion : data;
    }
    // The file of the pair the function does not save to.
    QString otherFileOf(const QString &menu) const { return fileOf(menu) == data ? companion : data; }

    QString data;
    QString companion;
};

// What the player changes on each function's screen: one more piece of
// equipment in store, or 7 in one field (within every function's limits).
inline void makeTheEdit(WindowFixture &f, const QString &menu)
{
    if (menu == QLatin1String("editEquipmentAction")) {
        f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 5);
        f.click(f.control(QStringLiteral("addButton")));
    } else {
        f.enter(f.field(menu == QLatin1String("editGeneralsAction")    ? QStringLiteral("levelField")
                            : menu == QLatin1String("editItemsAction") ? QStringLiteral("itemCountFields[2]")
                                                                       : QStringLiteral("valueField")),
                QStringLiteral("7"));
    }
}

// Opens the pair, chooses the function and makes its edit.
inline void openAndEdit(WindowFixture &f, const SavePair &pair, const QString &menu)
{
    f.open(pair.data);
    f.choose(qPrintable(menu));
    makeTheEdit(f, menu);
}

// How the screen shows that edit.
inline QString theEditShown(WindowFixture &f, const QString &menu)
{
    if (menu == QLatin1String("editEquipmentAction")) {
        const QListWidget *stock = f.control<QListWidget>(QStringLiteral("stockList"));
        return QStringLiteral("%1 pieces, the last %2")
            .arg(stock->count())
            .arg(stock->item(stock->count() - 1)->text());
    }
    if (menu == QLatin1String("editGeneralsAction"))
        return f.field(QStringLiteral("levelField"))->text();
    if (menu == QLatin1String("editItemsAction"))
        return f.field(QStringLiteral("itemCountFields[2]"))->text();
    return f.field(QStringLiteral("valueField"))->text();
}
