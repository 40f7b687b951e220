// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Items.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Ten names a line, so that a name's index is easy to find.
// clang-format off
const char16_t *const kItemsLB[] = {
    u"干粮", u"精粮", u"佳肴", u"山泉水", u"杜康酒", u"行军散", u"正气丸", u"清凉油", u"碧灵丹", u"蟠桃",
    u"印绶", u"武力果", u"智力果", u"统率果", u"敏捷果", u"好运果", u"经验果",
};

const char16_t *const kItemsCC[] = {
    u"恢复豆", u"恢复米", u"恢复桃", u"神秘水", u"神秘酒", u"解毒药", u"兴奋剂", u"膏药", u"止咳药", u"万能药",
    u"印绶", u"武力果", u"智力果", u"统率果", u"敏捷果", u"好运果", u"经验果",
};
// clang-format on

static_assert(std::size(kItemsLB) == ItemKindCount && std::size(kItemsCC) == ItemKindCount);

} // namespace

QString itemName(Game game, int kind)
{
    return game == Game::LB ? tableEntry(kItemsLB, kind) : tableEntry(kItemsCC, kind);
}
