// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editing functions as the tests that sweep them see them: one row per
// function, in the function menu's order (test_window checks the rows
// against the window's menu), each paired with the editor's row of the
// same menu entry. A new function is one more row.

#include "RandomEntries.h"
#include "WindowFixture.h"
#include "data/Names.h"
#include "editors/FunctionList.h"

#include <algorithm>
#include <functional>

struct FunctionRow {
    // The object name of its entry in the function menu, which names the
    // editor's own row of the function (EditingFunction). From that row, in
    // the Simplified face: the entry's caption, the title its screen shows
    // and what messages call its data.
    const char *menuEntry = nullptr;
    const char *caption = nullptr;
    const char *title = nullptr;
    const char *dataName = nullptr;
    // What the player descriptions in English (README, the manual page, the
    // package's and the store's descriptions) call the function's data.
    const char *describedAs = nullptr;
    // Written out from the game, not from the editor's rows:
    bool inCompanion = false; // saves to the companion rather than the data save
    // In the pair's file (SavePair), the bytes a save is decided on and
    // writes within, and the header copy it also writes, if any.
    Block block;
    int headerCopy = -1;
    // The function edits one general at a time: the block is general 0's
    // record; a save writes the record of the general on screen, and the
    // header copy only for general 0.
    bool perGeneral = false;
    // One change on the function's screen, within every limit, and how the
    // screen shows it.
    std::function<void(WindowFixture &)> makeEdit = nullptr;
    std::function<QString(WindowFixture &)> editShown = nullptr;
    // Random changes of every kind a player makes on the screen, some
    // beyond the limits.
    std::function<void(WindowFixture &, Random &)> changeRandomly = nullptr;
    // A number field on its screen, if it has one, and where a save stores
    // its value in the function's file (least significant byte first).
    const char *numberField = nullptr;
    Block storedAt = {-1, 0};
    // The range a save keeps that field's value in, in the "LB" pair: above
    // `highest` an entry becomes `highest`; below `lowest`, where there is
    // one, it becomes `lowest`; without one, a negative entry is refused.
    int highest = 0;
    std::optional<int> lowest = std::nullopt;

    // What a failed read names: the function's data, not one general.
    QString dataShown() const { return QString::fromUtf8(dataName); }
    // What the messages name when general n of the "LB" pair is on screen
    // (the edit changes general 0, 刘备).
    QString dataNamed(int general) const
    {
        if (!perGeneral)
            return dataShown();
        return QStringLiteral("武将%1的数据").arg(generalName(Game::LB, qint16(general)));
    }

    QString fileOf(const SavePair &pair) const { return inCompanion ? pair.companion : pair.data; }
    QString otherFileOf(const SavePair &pair) const { return inCompanion ? pair.data : pair.companion; }

    // The bytes "保存修改" may change in the function's file, with the
    // screen as it stands, in a save of either game.
    QList<Block> savedBytes(const WindowFixture &f) const
    {
        Block saved = block;
        if (perGeneral) {
            const int general = f.combo(QStringLiteral("generalSelector"))->currentIndex();
            saved.length = generalRecordSize(QFileInfo(f.window.openedSave()->path).size());
            saved.offset += saved.length * general;
            if (general != 0)
                return {saved};
        }
        if (headerCopy < 0)
            return {saved};
        return {saved, {headerCopy, 1}};
    }
};

namespace FunctionRows {

// Types 7 into a number field.
inline std::function<void(WindowFixture &)> typingSeven(const char *field)
{
    return [name = QLatin1String(field)](WindowFixture &f) { f.enter(f.field(name), QStringLiteral("7")); };
}

inline std::function<QString(WindowFixture &)> textOf(const char *field)
{
    return [name = QLatin1String(field)](WindowFixture &f) { return f.field(name)->text(); };
}

inline std::function<void(WindowFixture &, Random &)> enteringRandomly(const QStringList &fields)
{
    return [fields](WindowFixture &f, Random &random) {
        QList<QLineEdit *> shown;
        for (const QString &name : fields)
            shown.append(f.field(name));
        enterRandomly(f, random, shown);
    };
}

inline void changeGeneralRandomly(WindowFixture &f, Random &random)
{
    QComboBox *generals = f.combo(QStringLiteral("generalSelector"));
    generals->setCurrentIndex(random.below(generals->count()));
    enteringRandomly(
        {QStringLiteral("abilityFields[0]"), QStringLiteral("abilityFields[1]"), QStringLiteral("abilityFields[2]"),
         QStringLiteral("abilityFields[3]"), QStringLiteral("abilityFields[4]"), QStringLiteral("attributeFields[0]"),
         QStringLiteral("attributeFields[1]"), QStringLiteral("attributeFields[2]"),
         QStringLiteral("attributeFields[3]"), QStringLiteral("attributeFields[4]"), QStringLiteral("maxHpField"),
         QStringLiteral("maxMpField"), QStringLiteral("levelField")})(f, random);
    for (const char *name :
         {"unitClassSelector", "equipmentSelectors[0]", "equipmentSelectors[1]", "equipmentSelectors[2]"}) {
        QComboBox *combo = f.combo(QLatin1String(name));
        if (random.chance(30))
            combo->setCurrentIndex(random.below(combo->count()));
    }
    if (random.chance(30))
        f.control<QCheckBox>(QStringLiteral("enabledCheck"))->click();
}

inline void addEquipment(WindowFixture &f)
{
    f.clickRow(f.control<QListWidget>(QStringLiteral("allEquipmentList")), 5);
    f.click(f.control(QStringLiteral("addButton")));
}

inline QString equipmentStock(WindowFixture &f)
{
    const QListWidget *stock = f.control<QListWidget>(QStringLiteral("stockList"));
    return QStringLiteral("%1 pieces, the last %2").arg(stock->count()).arg(stock->item(stock->count() - 1)->text());
}

inline void changeEquipStockRandomly(WindowFixture &f, Random &random)
{
    QListWidget *all = f.control<QListWidget>(QStringLiteral("allEquipmentList"));
    QListWidget *stock = f.control<QListWidget>(QStringLiteral("stockList"));
    for (int i = random.below(6); i > 0; --i) {
        if (random.chance(60)) {
            all->setCurrentRow(random.below(all->count()));
            f.control<QPushButton>(QStringLiteral("addButton"))->click();
        } else if (stock->count() > 0) {
            stock->setCurrentRow(random.below(stock->count()));
            f.control<QPushButton>(QStringLiteral("removeButton"))->click();
        }
    }
}

// A function of the shared value page: its one field takes the edit.
inline FunctionRow onTheValuePage(FunctionRow row)
{
    row.makeEdit = typingSeven("valueField");
    row.editShown = textOf("valueField");
    row.changeRandomly = enteringRandomly({QStringLiteral("valueField")});
    row.numberField = "valueField";
    return row;
}

inline QStringList itemCountFields()
{
    QStringList fields;
    for (int k = 0; k < 17; ++k)
        fields.append(QStringLiteral("itemCountFields[%1]").arg(k));
    return fields;
}

} // namespace FunctionRows

// The rows, each given the captions of the editor's row of its menu entry;
// every editor's row must have one.
inline QList<FunctionRow> withTheEditorsNames(QList<FunctionRow> rows)
{
    const QList<EditingFunction> &functions = editingFunctions();
    for (FunctionRow &row : rows) {
        const auto function = std::find_if(functions.cbegin(), functions.cend(), [&row](const EditingFunction &f) {
            return qstrcmp(f.menuEntryName, row.menuEntry) == 0;
        });
        if (function == functions.cend())
            qFatal("the editor has no function %s", row.menuEntry);
        row.caption = function->caption;
        row.title = function->title;
        row.dataName = function->dataName;
    }
    if (rows.size() != functions.size())
        qFatal("the editor has %d editing functions, the tests' table %d rows", int(functions.size()),
               int(rows.size()));
    return rows;
}

inline const QList<FunctionRow> &functionRows()
{
    using namespace FunctionRows;
    static const QList<FunctionRow> rows = withTheEditorsNames({
        {.menuEntry = "editGeneralsAction",
         .describedAs = "the generals",
         .block = {GeneralBlockOffset, 37},
         .headerCopy = LevelCopyOffset,
         .perGeneral = true,
         .makeEdit = typingSeven("levelField"),
         .editShown = textOf("levelField"),
         .changeRandomly = changeGeneralRandomly,
         .numberField = "abilityFields[0]",
         .storedAt = {GeneralBlockOffset + 1, 2},
         .highest = 9999},
        {.menuEntry = "editEquipmentAction",
         .describedAs = "the equipment in store",
         .block = {EquipStockOffset, EquipStockLength},
         .makeEdit = addEquipment,
         .editShown = equipmentStock,
         .changeRandomly = changeEquipStockRandomly},
        {.menuEntry = "editItemsAction",
         .describedAs = "the item counts",
         .block = {ItemStockOffset, 17},
         .makeEdit = typingSeven("itemCountFields[2]"),
         .editShown = textOf("itemCountFields[2]"),
         .changeRandomly = enteringRandomly(itemCountFields()),
         .numberField = "itemCountFields[0]",
         .storedAt = {ItemStockOffset, 1},
         .highest = 255},
        onTheValuePage({.menuEntry = "editCashAction",
                        .describedAs = "the cash",
                        .block = {CashOffset, 3},
                        .storedAt = {CashOffset, 3},
                        .highest = 999999}),
        onTheValuePage({.menuEntry = "editTurnCountAction",
                        .describedAs = "the turn the saved battle has reached",
                        .inCompanion = true,
                        .block = {TurnOffset, 2},
                        .headerCopy = TurnCopyOffset,
                        .storedAt = {TurnCopyOffset, 1},
                        .highest = 29, // a battle of 30 turns, counted from 1
                        .lowest = 1}),
        onTheValuePage({.menuEntry = "editLoyaltyAction",
                        .describedAs = "the loyalty value",
                        .block = {LoyaltyOffset, 1},
                        .storedAt = {LoyaltyOffset, 1},
                        .highest = 100,
                        .lowest = 0}),
    });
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

// Chooses the function; on the generals' screen, general number `general`.
inline void chooseFunction(WindowFixture &f, const FunctionRow &row, int general = 0)
{
    f.choose(row.menuEntry);
    if (row.perGeneral)
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
}

// The function's edit saved alone on a pair nothing else touches: the
// function's file afterwards, which the edit changed, and what its screen
// showed. A message or an unchanged file ends the test run.
struct EditSavedAlone {
    QByteArray file;
    QString shown;
};

inline EditSavedAlone saveEditAlone(const FunctionRow &row, const SavePair &pair, int general = 0)
{
    WindowFixture f;
    f.open(pair.data);
    chooseFunction(f, row, general);
    row.makeEdit(f);
    const EditSavedAlone before{readFile(row.fileOf(pair)), row.editShown(f)};
    f.pressSave();
    if (!f.dialogs.messages.isEmpty())
        qFatal("%s alone: %s", row.menuEntry, qPrintable(f.dialogs.texts().join(u'\n')));
    const QByteArray after = readFile(row.fileOf(pair));
    if (after == before.file)
        qFatal("%s alone changed nothing", row.menuEntry);
    return {after, before.shown};
}
