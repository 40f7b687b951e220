// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FunctionList.h"

#include "../data/VersionTag.h"
#include "../save/StockAndValueBytes.h"
#include "EquipStockEditor.h"
#include "GeneralEditor.h"
#include "ItemStockEditor.h"
#include "NumberEditor.h"

#include <QCoreApplication>

namespace {

template <typename OwnEditor>
Editor *make(const EditorContext &context, const EditingFunction &function, QObject *parent)
{
    return new OwnEditor(context, function, parent);
}

QString helpLine(const char *text)
{
    return QCoreApplication::translate("HelpTexts", text);
}

} // namespace

QString functionText(const char *text)
{
    return QCoreApplication::translate("EditingFunction", text);
}

const QList<EditingFunction> &editingFunctions()
{
    static const QList<EditingFunction> functions{
        {.menuEntryName = "editGeneralsAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改武将"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "选择武将"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "武将的数据"),
         .help =
             [] {
                 return QStringList{
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts",
                                                "修改武将： 包括修改武将的能力，属性，等级，生命最大值，魔法最大值")),
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts", "以及装备，也可以通过启用武将使没有出场的武将为你所用。")),
                 };
             },
         .editing = PageFunction{make<GeneralEditor>}},
        {.menuEntryName = "editEquipmentAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改装备"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "添加或删除装备"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "库存装备"),
         .help =
             [] {
                 return QStringList{
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts",
                                                "修改装备： 左边栏是该版本可用的装备列表，右边栏是存档中的库存装备")),
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts", "列表，通过点击>>或者<<按钮添加或者删除库存的装备。")),
                 };
             },
         .editing = PageFunction{make<EquipStockEditor>}},
        {.menuEntryName = "editItemsAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改道具"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "修改道具"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "道具数量"),
         .help =
             [] {
                 return QStringList{
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts",
                                                "修改道具： 该版本共有%1种道具可用，每种道具最大数量为%2个。（%3）"))
                         .arg(QString::number(ItemKindCount), QString::number(MaxItemCount), VersionTag),
                 };
             },
         .editing = PageFunction{make<ItemStockEditor>}},
        {.menuEntryName = "editCashAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改现金"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "修改现金"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "现金"),
         .help =
             [] {
                 return QStringList{helpLine(QT_TRANSLATE_NOOP("HelpTexts", "修改现金： 最大数量为%1。（%2）"))
                                        .arg(QString::number(MaxNewCash), VersionTag)};
             },
         .editing = NumberFunction{.block = Cash, .fieldCaption = QT_TRANSLATE_NOOP("EditingFunction", "现金")}},
        {.menuEntryName = "editTurnCountAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改回合数"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "修改回合数"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "回合数"),
         .help =
             [] {
                 return QStringList{
                     helpLine(QT_TRANSLATE_NOOP("HelpTexts", "修改回合数： 修改的最大值不能大于该关卡的回合数限制。"))};
             },
         // The battle's limit may leave no turn to enter: the turn counts
         // from 1 and must stay below the limit.
         .editing
         = NumberFunction{.block = TurnCount,
                          .fieldCaption = QT_TRANSLATE_NOOP("EditingFunction", "回合数(<%1)"),
                          .nothingToEnter = QT_TRANSLATE_NOOP(
                              "EditingFunction",
                              "无法修改回合数。这一关的回合数限制是%1，回合数只能改成小于%1的数，而回合数最小是1。"
                              "存档没有改动。请打开其他关卡的存档再修改回合数。")}},
        {.menuEntryName = "editLoyaltyAction",
         .caption = QT_TRANSLATE_NOOP("EditingFunction", "修改忠奸值"),
         .title = QT_TRANSLATE_NOOP("EditingFunction", "修改忠奸值"),
         .dataName = QT_TRANSLATE_NOOP("EditingFunction", "忠奸值"),
         .help =
             [] {
                 return QStringList{helpLine(QT_TRANSLATE_NOOP("HelpTexts", "修改忠奸值： 修改的范围在0到100之间。"))};
             },
         .editing = NumberFunction{.block = Loyalty,
                                   .fieldCaption = QT_TRANSLATE_NOOP("EditingFunction", "忠奸值(0~100)")}},
    };
    return functions;
}

QList<Editor *> makeEditors(const EditorContext &context, QObject *parent)
{
    QList<Editor *> editors;
    for (const EditingFunction &function : editingFunctions()) {
        editors.append(std::visit(
            [&](const auto &editing) -> Editor * {
                if constexpr (std::is_same_v<std::decay_t<decltype(editing)>, NumberFunction>)
                    return new NumberEditor(context, function, editing, parent);
                else
                    return editing.makeEditor(context, function, parent);
            },
            function.editing));
    }
    return editors;
}
