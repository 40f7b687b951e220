// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Names.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Five names a line, so that a name's index is easy to find.
// clang-format off
const char *const kUnitClassesLB[] = {
    QT_TRANSLATE_NOOP("UnitClass", "群雄"), QT_TRANSLATE_NOOP("UnitClass", "英雄"), QT_TRANSLATE_NOOP("UnitClass", "王者"), QT_TRANSLATE_NOOP("UnitClass", "轻步兵"), QT_TRANSLATE_NOOP("UnitClass", "重步兵"),
    QT_TRANSLATE_NOOP("UnitClass", "近卫兵"), QT_TRANSLATE_NOOP("UnitClass", "弓兵"), QT_TRANSLATE_NOOP("UnitClass", "弩兵"), QT_TRANSLATE_NOOP("UnitClass", "连弩兵"), QT_TRANSLATE_NOOP("UnitClass", "轻骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "骁骑兵"), QT_TRANSLATE_NOOP("UnitClass", "亲卫兵"), QT_TRANSLATE_NOOP("UnitClass", "弓骑兵"), QT_TRANSLATE_NOOP("UnitClass", "弩骑兵"), QT_TRANSLATE_NOOP("UnitClass", "连弩骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "轻炮车"), QT_TRANSLATE_NOOP("UnitClass", "重炮车"), QT_TRANSLATE_NOOP("UnitClass", "霹雳车"), QT_TRANSLATE_NOOP("UnitClass", "武者"), QT_TRANSLATE_NOOP("UnitClass", "武师"),
    QT_TRANSLATE_NOOP("UnitClass", "武圣"), QT_TRANSLATE_NOOP("UnitClass", "贼兵"), QT_TRANSLATE_NOOP("UnitClass", "义贼"), QT_TRANSLATE_NOOP("UnitClass", "豪杰"), QT_TRANSLATE_NOOP("UnitClass", "谋士"),
    QT_TRANSLATE_NOOP("UnitClass", "幕僚"), QT_TRANSLATE_NOOP("UnitClass", "参政"), QT_TRANSLATE_NOOP("UnitClass", "医士"), QT_TRANSLATE_NOOP("UnitClass", "医师"), QT_TRANSLATE_NOOP("UnitClass", "医仙"),
    QT_TRANSLATE_NOOP("UnitClass", "道士"), QT_TRANSLATE_NOOP("UnitClass", "真人"), QT_TRANSLATE_NOOP("UnitClass", "天师"), QT_TRANSLATE_NOOP("UnitClass", "咒术士"), QT_TRANSLATE_NOOP("UnitClass", "幻术士"),
    QT_TRANSLATE_NOOP("UnitClass", "玄术士"), QT_TRANSLATE_NOOP("UnitClass", "骠骑兵"), QT_TRANSLATE_NOOP("UnitClass", "重骑兵"), QT_TRANSLATE_NOOP("UnitClass", "虎豹骑"), QT_TRANSLATE_NOOP("UnitClass", "西凉骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "黄巾军"), QT_TRANSLATE_NOOP("UnitClass", "海盗"), QT_TRANSLATE_NOOP("UnitClass", "参军"), QT_TRANSLATE_NOOP("UnitClass", "舞姬"), QT_TRANSLATE_NOOP("UnitClass", "都督"),
    QT_TRANSLATE_NOOP("UnitClass", "藤甲兵"), QT_TRANSLATE_NOOP("UnitClass", "妖术师"), QT_TRANSLATE_NOOP("UnitClass", "车辆"), QT_TRANSLATE_NOOP("UnitClass", "粮队"), QT_TRANSLATE_NOOP("UnitClass", "战神"),
    QT_TRANSLATE_NOOP("UnitClass", "南蛮兵"), QT_TRANSLATE_NOOP("UnitClass", "皇帝"), QT_TRANSLATE_NOOP("UnitClass", "百姓"),
};

const char *const kUnitClassesCC[] = {
    QT_TRANSLATE_NOOP("UnitClass", "群雄"), QT_TRANSLATE_NOOP("UnitClass", "英雄"), QT_TRANSLATE_NOOP("UnitClass", "霸王"), QT_TRANSLATE_NOOP("UnitClass", "轻步兵"), QT_TRANSLATE_NOOP("UnitClass", "重步兵"),
    QT_TRANSLATE_NOOP("UnitClass", "近卫兵"), QT_TRANSLATE_NOOP("UnitClass", "弓兵"), QT_TRANSLATE_NOOP("UnitClass", "弩兵"), QT_TRANSLATE_NOOP("UnitClass", "连弩兵"), QT_TRANSLATE_NOOP("UnitClass", "轻骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "骁骑兵"), QT_TRANSLATE_NOOP("UnitClass", "亲卫兵"), QT_TRANSLATE_NOOP("UnitClass", "弓骑兵"), QT_TRANSLATE_NOOP("UnitClass", "弩骑兵"), QT_TRANSLATE_NOOP("UnitClass", "连弩骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "轻炮车"), QT_TRANSLATE_NOOP("UnitClass", "重炮车"), QT_TRANSLATE_NOOP("UnitClass", "霹雳车"), QT_TRANSLATE_NOOP("UnitClass", "武道家"), QT_TRANSLATE_NOOP("UnitClass", "拳术家"),
    QT_TRANSLATE_NOOP("UnitClass", "拳圣"), QT_TRANSLATE_NOOP("UnitClass", "贼兵"), QT_TRANSLATE_NOOP("UnitClass", "义贼"), QT_TRANSLATE_NOOP("UnitClass", "豪杰"), QT_TRANSLATE_NOOP("UnitClass", "策士"),
    QT_TRANSLATE_NOOP("UnitClass", "参谋"), QT_TRANSLATE_NOOP("UnitClass", "军师"), QT_TRANSLATE_NOOP("UnitClass", "风水士"), QT_TRANSLATE_NOOP("UnitClass", "方术士"), QT_TRANSLATE_NOOP("UnitClass", "仙术士"),
    QT_TRANSLATE_NOOP("UnitClass", "道士"), QT_TRANSLATE_NOOP("UnitClass", "幻术士"), QT_TRANSLATE_NOOP("UnitClass", "妖术士"), QT_TRANSLATE_NOOP("UnitClass", "骑马策士"), QT_TRANSLATE_NOOP("UnitClass", "骑马参谋"),
    QT_TRANSLATE_NOOP("UnitClass", "骑马军师"), QT_TRANSLATE_NOOP("UnitClass", "舞娘"), QT_TRANSLATE_NOOP("UnitClass", "舞伎"), QT_TRANSLATE_NOOP("UnitClass", "巫女"), QT_TRANSLATE_NOOP("UnitClass", "西凉骑兵"),
    QT_TRANSLATE_NOOP("UnitClass", "黄巾军"), QT_TRANSLATE_NOOP("UnitClass", "海盗"), QT_TRANSLATE_NOOP("UnitClass", "驯熊师"), QT_TRANSLATE_NOOP("UnitClass", "驯虎师"), QT_TRANSLATE_NOOP("UnitClass", "都督"),
    QT_TRANSLATE_NOOP("UnitClass", "咒术士"), QT_TRANSLATE_NOOP("UnitClass", "仙人"), QT_TRANSLATE_NOOP("UnitClass", "辎重队"), QT_TRANSLATE_NOOP("UnitClass", "粮秣队"), QT_TRANSLATE_NOOP("UnitClass", "木人"),
    QT_TRANSLATE_NOOP("UnitClass", "土偶"), QT_TRANSLATE_NOOP("UnitClass", "皇帝"), QT_TRANSLATE_NOOP("UnitClass", "百姓"),
};

const char *const kGeneralsLB[] = {
    QT_TRANSLATE_NOOP("General", "刘备"), QT_TRANSLATE_NOOP("General", "关羽"), QT_TRANSLATE_NOOP("General", "张飞"), QT_TRANSLATE_NOOP("General", "诸葛亮"), QT_TRANSLATE_NOOP("General", "赵云"),
    QT_TRANSLATE_NOOP("General", "马超"), QT_TRANSLATE_NOOP("General", "黄忠"), QT_TRANSLATE_NOOP("General", "庞统"), QT_TRANSLATE_NOOP("General", "法正"), QT_TRANSLATE_NOOP("General", "徐庶"),
    QT_TRANSLATE_NOOP("General", "马良"), QT_TRANSLATE_NOOP("General", "魏延"), QT_TRANSLATE_NOOP("General", "严颜"), QT_TRANSLATE_NOOP("General", "关平"), QT_TRANSLATE_NOOP("General", "刘封"),
    QT_TRANSLATE_NOOP("General", "周仓"), QT_TRANSLATE_NOOP("General", "廖化"), QT_TRANSLATE_NOOP("General", "姜维"), QT_TRANSLATE_NOOP("General", "李严"), QT_TRANSLATE_NOOP("General", "孟获"),
    QT_TRANSLATE_NOOP("General", "祝融夫人"), QT_TRANSLATE_NOOP("General", "关兴"), QT_TRANSLATE_NOOP("General", "张苞"), QT_TRANSLATE_NOOP("General", "马岱"), QT_TRANSLATE_NOOP("General", "王平"),
    QT_TRANSLATE_NOOP("General", "庞德"), QT_TRANSLATE_NOOP("General", "简雍"), QT_TRANSLATE_NOOP("General", "糜竺"), QT_TRANSLATE_NOOP("General", "糜芳"), QT_TRANSLATE_NOOP("General", "孙乾"),
    QT_TRANSLATE_NOOP("General", "刘禅"), QT_TRANSLATE_NOOP("General", "马谡"), QT_TRANSLATE_NOOP("General", "蒋琬"), QT_TRANSLATE_NOOP("General", "伊籍"), QT_TRANSLATE_NOOP("General", "单福"),
    QT_TRANSLATE_NOOP("General", "沙摩柯"), QT_TRANSLATE_NOOP("General", "曹操"), QT_TRANSLATE_NOOP("General", "曹丕"), QT_TRANSLATE_NOOP("General", "甑宓"), QT_TRANSLATE_NOOP("General", "夏侯惇"),
    QT_TRANSLATE_NOOP("General", "夏侯渊"), QT_TRANSLATE_NOOP("General", "曹仁"), QT_TRANSLATE_NOOP("General", "曹洪"),
};

const char *const kGeneralsCC[] = {
    QT_TRANSLATE_NOOP("General", "曹操"), QT_TRANSLATE_NOOP("General", "夏侯惇"), QT_TRANSLATE_NOOP("General", "张辽"), QT_TRANSLATE_NOOP("General", "关羽"), QT_TRANSLATE_NOOP("General", "曹彰"),
    QT_TRANSLATE_NOOP("General", "曹仁"), QT_TRANSLATE_NOOP("General", "夏侯渊"), QT_TRANSLATE_NOOP("General", "张郃"), QT_TRANSLATE_NOOP("General", "曹丕"), QT_TRANSLATE_NOOP("General", "庞德"),
    QT_TRANSLATE_NOOP("General", "乐进"), QT_TRANSLATE_NOOP("General", "李典"), QT_TRANSLATE_NOOP("General", "曹洪"), QT_TRANSLATE_NOOP("General", "徐晃"), QT_TRANSLATE_NOOP("General", "于禁"),
    QT_TRANSLATE_NOOP("General", "许褚"), QT_TRANSLATE_NOOP("General", "典韦"), QT_TRANSLATE_NOOP("General", "貂婵"), QT_TRANSLATE_NOOP("General", "刘晔"), QT_TRANSLATE_NOOP("General", "司马懿"),
    QT_TRANSLATE_NOOP("General", "荀彧"), QT_TRANSLATE_NOOP("General", "程昱"), QT_TRANSLATE_NOOP("General", "郭嘉"), QT_TRANSLATE_NOOP("General", "贾诩"), QT_TRANSLATE_NOOP("General", "荀攸"),
    QT_TRANSLATE_NOOP("General", "满宠"), QT_TRANSLATE_NOOP("General", "夏侯恩"), QT_TRANSLATE_NOOP("General", "文聘"), QT_TRANSLATE_NOOP("General", "夏侯杰"), QT_TRANSLATE_NOOP("General", "郭淮"),
    QT_TRANSLATE_NOOP("General", "曹安民"), QT_TRANSLATE_NOOP("General", "曹昂"), QT_TRANSLATE_NOOP("General", "刘备"), QT_TRANSLATE_NOOP("General", "张飞"), QT_TRANSLATE_NOOP("General", "赵云"),
    QT_TRANSLATE_NOOP("General", "诸葛亮"), QT_TRANSLATE_NOOP("General", "黄忠"), QT_TRANSLATE_NOOP("General", "魏延"), QT_TRANSLATE_NOOP("General", "法正"), QT_TRANSLATE_NOOP("General", "伊籍"),
    QT_TRANSLATE_NOOP("General", "孙乾"), QT_TRANSLATE_NOOP("General", "糜竺"), QT_TRANSLATE_NOOP("General", "糜芳"), QT_TRANSLATE_NOOP("General", "简雍"), QT_TRANSLATE_NOOP("General", "廖化"),
    QT_TRANSLATE_NOOP("General", "刘封"), QT_TRANSLATE_NOOP("General", "关平"), QT_TRANSLATE_NOOP("General", "周仓"), QT_TRANSLATE_NOOP("General", "严颜"), QT_TRANSLATE_NOOP("General", "马良"),
    QT_TRANSLATE_NOOP("General", "马谡"), QT_TRANSLATE_NOOP("General", "王甫"), QT_TRANSLATE_NOOP("General", "沙摩可"), QT_TRANSLATE_NOOP("General", "关兴"), QT_TRANSLATE_NOOP("General", "张苞"),
};
// clang-format on

static_assert(std::size(kUnitClassesLB) == UnitClassCount && std::size(kUnitClassesCC) == UnitClassCount);
static_assert(std::size(kGeneralsLB) == 43 && std::size(kGeneralsCC) == 55);

} // namespace

QString unitClassName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry("UnitClass", kUnitClassesLB, index)
                            : tableEntry("UnitClass", kUnitClassesCC, index);
}

QString generalName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry("General", kGeneralsLB, index) : tableEntry("General", kGeneralsCC, index);
}
