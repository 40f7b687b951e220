// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editing functions as the tests that sweep them see them: one row per
// function, in the function menu's order (test_window checks the order
// against the window). A new function is one more row.

#include "WindowFixture.h"

#include <functional>

// A save pair in a folder of its own: an "LB" data save and a companion in
// a battle at turn 5 of 30.
struct SavePair {
    explicit SavePair(const QString &folder)
        : data(writeFile(folder + QStringLiteral("/Sv01d.e5s"), dataSave(45000)))
    {
        QByteArray bytes = patternBytes(100, 3);
        bytes[37] = char(4);
        bytes[38] = char(30);
        companion = writeFile(folder + QStringLiteral("/Sv01s.e5s"), bytes);
    }

    QString data;
    QString companion;
};

struct FunctionRow {
    const char *menuEntry; // the object name of its entry in the function menu
    bool inCompanion;      // saves to the companion rather than the data save
    // In the pair's file, the bytes a save is decided on and writes within
    // (for the generals, general 0's record), and the header copy it also
    // writes, if any.
    Block block;
    int headerCopy;
    // One change on the function's screen, within every limit, and how the
    // screen shows it.
    std::function<void(WindowFixture &)> makeEdit;
    std::function<QString(WindowFixture &)> editShown;

    QString fileOf(const SavePair &pair) const { return inCompanion ? pair.companion : pair.data; }
    QString otherFileOf(const SavePair &pair) const { return inCompanion ? pair.data : pair.companion; }
};

namespace FunctionRows {

// 7 typed into a number field.
inline FunctionRow typing(const char *menuEntry, const char *field, bool inCompanion, Block block, int headerCopy = -1)
{
    const QString name = QLatin1String(field);
    return {menuEntry,
            inCompanion,
            block,
            headerCopy,
            [name](WindowFixture &f) { f.enter(f.field(name), QStringLiteral("7")); },
            [name](WindowFixture &f) { return f.field(name)->text(); }};
}

// One more piece of equipment in store.
inline FunctionRow addingEquipment()
{
    return {"editEquipmentAction",
            false,
            {87, 600},
            -1,
            [](WindowFixture &f) {
                f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 5);
                f.click(f.control(QStringLiteral("addButton")));
            },
            [](WindowFixture &f) {
                const QListWidget *stock = f.control<QListWidget>(QStringLiteral("stockList"));
                return QStringLiteral("%1 pieces, the last %2")
                    .arg(stock->count())
                    .arg(stock->item(stock->count() - 1)->text());
            }};
}

} // namespace FunctionRows

inline const QList<FunctionRow> &functionRows()
{
    using namespace FunctionRows;
    static const QList<FunctionRow> rows{
        typing("editGeneralsAction", "levelField", false, {GeneralBlockOffset, 37}, 1),
        addingEquipment(),
        typing("editItemsAction", "itemCountFields[2]", false, {687, 17}),
        typing("editCashAction", "valueField", false, {50, 3}),
        typing("editTurnCountAction", "valueField", true, {37, 2}, 2),
        typing("editLoyaltyAction", "valueField", false, {86, 1}),
    };
    return rows;
}

inline const FunctionRow &functionRow(const QString &menuEntry)
{
    for (const FunctionRow &row : functionRows()) {
        if (menuEntry == QLatin1String(row.menuEntry))
            return row;
    }
    qFatal("no function row %s", qPrintable(menuEntry));
}

// Every function's menu entry, in the menu's order.
inline QStringList functionMenuEntries()
{
    QStringList menus;
    for (const FunctionRow &row : functionRows())
        menus.append(QLatin1String(row.menuEntry));
    return menus;
}
inline const QStringList Menus = functionMenuEntries();

// Opens the pair, chooses the function and makes its edit.
inline void openAndEdit(WindowFixture &f, const SavePair &pair, const QString &menu)
{
    f.open(pair.data);
    f.choose(qPrintable(menu));
    functionRow(menu).makeEdit(f);
}
