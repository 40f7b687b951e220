// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Items.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Five names a line, so that a name's index is easy to find.
// clang-format off
const char *const kItemsLB[] = {
    QT_TRANSLATE_NOOP("Item", "干粮"), QT_TRANSLATE_NOOP("Item", "精粮"), QT_TRANSLATE_NOOP("Item", "佳肴"), QT_TRANSLATE_NOOP("Item", "山泉水"), QT_TRANSLATE_NOOP("Item", "杜康酒"),
    QT_TRANSLATE_NOOP("Item", "行军散"), QT_TRANSLATE_NOOP("Item", "正气丸"), QT_TRANSLATE_NOOP("Item", "清凉油"), QT_TRANSLATE_NOOP("Item", "碧灵丹"), QT_TRANSLATE_NOOP("Item", "蟠桃"),
    QT_TRANSLATE_NOOP("Item", "印绶"), QT_TRANSLATE_NOOP("Item", "武力果"), QT_TRANSLATE_NOOP("Item", "智力果"), QT_TRANSLATE_NOOP("Item", "统率果"), QT_TRANSLATE_NOOP("Item", "敏捷果"),
    QT_TRANSLATE_NOOP("Item", "好运果"), QT_TRANSLATE_NOOP("Item", "经验果"),
};

const char *const kItemsCC[] = {
    QT_TRANSLATE_NOOP("Item", "恢复豆"), QT_TRANSLATE_NOOP("Item", "恢复米"), QT_TRANSLATE_NOOP("Item", "恢复桃"), QT_TRANSLATE_NOOP("Item", "神秘水"), QT_TRANSLATE_NOOP("Item", "神秘酒"),
    QT_TRANSLATE_NOOP("Item", "解毒药"), QT_TRANSLATE_NOOP("Item", "兴奋剂"), QT_TRANSLATE_NOOP("Item", "膏药"), QT_TRANSLATE_NOOP("Item", "止咳药"), QT_TRANSLATE_NOOP("Item", "万能药"),
    QT_TRANSLATE_NOOP("Item", "印绶"), QT_TRANSLATE_NOOP("Item", "武力果"), QT_TRANSLATE_NOOP("Item", "智力果"), QT_TRANSLATE_NOOP("Item", "统率果"), QT_TRANSLATE_NOOP("Item", "敏捷果"),
    QT_TRANSLATE_NOOP("Item", "好运果"), QT_TRANSLATE_NOOP("Item", "经验果"),
};
// clang-format on

static_assert(std::size(kItemsLB) == ItemKindCount && std::size(kItemsCC) == ItemKindCount);

} // namespace

QString itemName(Game game, int kind)
{
    return game == Game::LB ? tableEntry("Item", kItemsLB, kind) : tableEntry("Item", kItemsCC, kind);
}
