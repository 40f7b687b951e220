// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Names.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Ten names a line, so that a name's index is easy to find.
// clang-format off
const char16_t *const kUnitClassesLB[] = {
    u"群雄", u"英雄", u"王者", u"轻步兵", u"重步兵", u"近卫兵", u"弓兵", u"弩兵", u"连弩兵", u"轻骑兵",
    u"骁骑兵", u"亲卫兵", u"弓骑兵", u"弩骑兵", u"连弩骑兵", u"轻炮车", u"重炮车", u"霹雳车", u"武者", u"武师",
    u"武圣", u"贼兵", u"义贼", u"豪杰", u"谋士", u"幕僚", u"参政", u"医士", u"医师", u"医仙",
    u"道士", u"真人", u"天师", u"咒术士", u"幻术士", u"玄术士", u"骠骑兵", u"重骑兵", u"虎豹骑", u"西凉骑兵",
    u"黄巾军", u"海盗", u"参军", u"舞姬", u"都督", u"藤甲兵", u"妖术师", u"车辆", u"粮队", u"战神",
    u"南蛮兵", u"皇帝", u"百姓",
};

const char16_t *const kUnitClassesCC[] = {
    u"群雄", u"英雄", u"霸王", u"轻步兵", u"重步兵", u"近卫兵", u"弓兵", u"弩兵", u"连弩兵", u"轻骑兵",
    u"骁骑兵", u"亲卫兵", u"弓骑兵", u"弩骑兵", u"连弩骑兵", u"轻炮车", u"重炮车", u"霹雳车", u"武道家", u"拳术家",
    u"拳圣", u"贼兵", u"义贼", u"豪杰", u"策士", u"参谋", u"军师", u"风水士", u"方术士", u"仙术士",
    u"道士", u"幻术士", u"妖术士", u"骑马策士", u"骑马参谋", u"骑马军师", u"舞娘", u"舞伎", u"巫女", u"西凉骑兵",
    u"黄巾军", u"海盗", u"驯熊师", u"驯虎师", u"都督", u"咒术士", u"仙人", u"辎重队", u"粮秣队", u"木人",
    u"土偶", u"皇帝", u"百姓",
};

const char16_t *const kGeneralsLB[] = {
    u"刘备", u"关羽", u"张飞", u"诸葛亮", u"赵云", u"马超", u"黄忠", u"庞统", u"法正", u"徐庶",
    u"马良", u"魏延", u"严颜", u"关平", u"刘封", u"周仓", u"廖化", u"姜维", u"李严", u"孟获",
    u"祝融夫人", u"关兴", u"张苞", u"马岱", u"王平", u"庞德", u"简雍", u"糜竺", u"糜芳", u"孙乾",
    u"刘禅", u"马谡", u"蒋琬", u"伊籍", u"单福", u"沙摩柯", u"曹操", u"曹丕", u"甑宓", u"夏侯惇",
    u"夏侯渊", u"曹仁", u"曹洪",
};

const char16_t *const kGeneralsCC[] = {
    u"曹操", u"夏侯惇", u"张辽", u"关羽", u"曹彰", u"曹仁", u"夏侯渊", u"张郃", u"曹丕", u"庞德",
    u"乐进", u"李典", u"曹洪", u"徐晃", u"于禁", u"许褚", u"典韦", u"貂婵", u"刘晔", u"司马懿",
    u"荀彧", u"程昱", u"郭嘉", u"贾诩", u"荀攸", u"满宠", u"夏侯恩", u"文聘", u"夏侯杰", u"郭淮",
    u"曹安民", u"曹昂", u"刘备", u"张飞", u"赵云", u"诸葛亮", u"黄忠", u"魏延", u"法正", u"伊籍",
    u"孙乾", u"糜竺", u"糜芳", u"简雍", u"廖化", u"刘封", u"关平", u"周仓", u"严颜", u"马良",
    u"马谡", u"王甫", u"沙摩可", u"关兴", u"张苞",
};
// clang-format on

static_assert(std::size(kUnitClassesLB) == UnitClassCount && std::size(kUnitClassesCC) == UnitClassCount);
static_assert(std::size(kGeneralsLB) == 43 && std::size(kGeneralsCC) == 55);

} // namespace

QString unitClassName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry(kUnitClassesLB, index) : tableEntry(kUnitClassesCC, index);
}

QString generalName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry(kGeneralsLB, index) : tableEntry(kGeneralsCC, index);
}
