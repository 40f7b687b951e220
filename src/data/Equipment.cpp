// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Equipment.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Two "CC" weapon names end in a blank; the blank is part of the name.
// Five names a line, so that a name's index is easy to find.
// clang-format off
const char *const kWeaponsLB[] = {
    QT_TRANSLATE_NOOP("Equipment", "青铜剑"), QT_TRANSLATE_NOOP("Equipment", "镔铁剑"), QT_TRANSLATE_NOOP("Equipment", "精钢剑"), QT_TRANSLATE_NOOP("Equipment", "红樱枪"), QT_TRANSLATE_NOOP("Equipment", "点钢枪"),
    QT_TRANSLATE_NOOP("Equipment", "亮银枪"), QT_TRANSLATE_NOOP("Equipment", "木弓"), QT_TRANSLATE_NOOP("Equipment", "铁弓"), QT_TRANSLATE_NOOP("Equipment", "钢弓"), QT_TRANSLATE_NOOP("Equipment", "青铜棍"),
    QT_TRANSLATE_NOOP("Equipment", "浑铁棍"), QT_TRANSLATE_NOOP("Equipment", "精刚棍"), QT_TRANSLATE_NOOP("Equipment", "轻投石机"), QT_TRANSLATE_NOOP("Equipment", "重投石机"), QT_TRANSLATE_NOOP("Equipment", "霹雳车"),
    QT_TRANSLATE_NOOP("Equipment", "青竹扇"), QT_TRANSLATE_NOOP("Equipment", "红绫扇"), QT_TRANSLATE_NOOP("Equipment", "鹤羽扇"), QT_TRANSLATE_NOOP("Equipment", "铜钱刀"), QT_TRANSLATE_NOOP("Equipment", "金银刀"),
    QT_TRANSLATE_NOOP("Equipment", "玉石刀"), QT_TRANSLATE_NOOP("Equipment", "雌雄双剑"), QT_TRANSLATE_NOOP("Equipment", "霸海刀"), QT_TRANSLATE_NOOP("Equipment", "倚天剑"), QT_TRANSLATE_NOOP("Equipment", "诸葛弩"),
    QT_TRANSLATE_NOOP("Equipment", "青龙偃月刀"), QT_TRANSLATE_NOOP("Equipment", "丈八蛇矛"), QT_TRANSLATE_NOOP("Equipment", "龙胆枪"), QT_TRANSLATE_NOOP("Equipment", "铁骑尖"), QT_TRANSLATE_NOOP("Equipment", "黄忠之弓"),
    QT_TRANSLATE_NOOP("Equipment", "方天画戟"), QT_TRANSLATE_NOOP("Equipment", "大斧"), QT_TRANSLATE_NOOP("Equipment", "铁鞭"), QT_TRANSLATE_NOOP("Equipment", "轰天雷"), QT_TRANSLATE_NOOP("Equipment", "凤羽扇"),
    QT_TRANSLATE_NOOP("Equipment", "白羽扇"), QT_TRANSLATE_NOOP("Equipment", "七星剑"), QT_TRANSLATE_NOOP("Equipment", "古锭刀"),
};

const char *const kWeaponsCC[] = {
    QT_TRANSLATE_NOOP("Equipment", "短剑"), QT_TRANSLATE_NOOP("Equipment", "大剑"), QT_TRANSLATE_NOOP("Equipment", "钢剑"), QT_TRANSLATE_NOOP("Equipment", "短枪"), QT_TRANSLATE_NOOP("Equipment", "长枪"),
    QT_TRANSLATE_NOOP("Equipment", "钢枪"), QT_TRANSLATE_NOOP("Equipment", "短弓"), QT_TRANSLATE_NOOP("Equipment", "大弓"), QT_TRANSLATE_NOOP("Equipment", "铁弓"), QT_TRANSLATE_NOOP("Equipment", "木棍"),
    QT_TRANSLATE_NOOP("Equipment", "铜棍"), QT_TRANSLATE_NOOP("Equipment", "铁棍"), QT_TRANSLATE_NOOP("Equipment", "木制投石机"), QT_TRANSLATE_NOOP("Equipment", "钢制投石机"), QT_TRANSLATE_NOOP("Equipment", "铁制投石机"),
    QT_TRANSLATE_NOOP("Equipment", "竹扇"), QT_TRANSLATE_NOOP("Equipment", "军扇"), QT_TRANSLATE_NOOP("Equipment", "铁扇"), QT_TRANSLATE_NOOP("Equipment", "石制宝剑"), QT_TRANSLATE_NOOP("Equipment", "铜制宝剑"),
    QT_TRANSLATE_NOOP("Equipment", "铁制宝剑 "), QT_TRANSLATE_NOOP("Equipment", "雌雄双剑"), QT_TRANSLATE_NOOP("Equipment", "青釭剑"), QT_TRANSLATE_NOOP("Equipment", "倚天剑"), QT_TRANSLATE_NOOP("Equipment", "古锭刀"),
    QT_TRANSLATE_NOOP("Equipment", "青龙偃月刀"), QT_TRANSLATE_NOOP("Equipment", "丈八蛇矛"), QT_TRANSLATE_NOOP("Equipment", "方天画戟"), QT_TRANSLATE_NOOP("Equipment", "吕布之弓"), QT_TRANSLATE_NOOP("Equipment", "李广之弓"),
    QT_TRANSLATE_NOOP("Equipment", "流星锤"), QT_TRANSLATE_NOOP("Equipment", "双鞭"), QT_TRANSLATE_NOOP("Equipment", "金火罐炮 "), QT_TRANSLATE_NOOP("Equipment", "芭蕉扇"), QT_TRANSLATE_NOOP("Equipment", "五火神焰扇"),
    QT_TRANSLATE_NOOP("Equipment", "白羽扇"), QT_TRANSLATE_NOOP("Equipment", "七星剑"), QT_TRANSLATE_NOOP("Equipment", "圣者宝剑"),
};

const char *const kArmourLB[] = {
    QT_TRANSLATE_NOOP("Equipment", "青铜甲"), QT_TRANSLATE_NOOP("Equipment", "锁子甲"), QT_TRANSLATE_NOOP("Equipment", "精钢甲"), QT_TRANSLATE_NOOP("Equipment", "麻布衣"), QT_TRANSLATE_NOOP("Equipment", "兽皮衣"),
    QT_TRANSLATE_NOOP("Equipment", "功夫衣"), QT_TRANSLATE_NOOP("Equipment", "玄武甲"), QT_TRANSLATE_NOOP("Equipment", "黄金铠"), QT_TRANSLATE_NOOP("Equipment", "亮银铠"), QT_TRANSLATE_NOOP("Equipment", "虎兽吞云铠"),
    QT_TRANSLATE_NOOP("Equipment", "青龙战袍"), QT_TRANSLATE_NOOP("Equipment", "白虎斗服"), QT_TRANSLATE_NOOP("Equipment", "白羽衣"), QT_TRANSLATE_NOOP("Equipment", "八卦道袍"), QT_TRANSLATE_NOOP("Equipment", "凤凰羽衣"),
};

const char *const kArmourCC[] = {
    QT_TRANSLATE_NOOP("Equipment", "皮铠"), QT_TRANSLATE_NOOP("Equipment", "钢铠"), QT_TRANSLATE_NOOP("Equipment", "铁铠"), QT_TRANSLATE_NOOP("Equipment", "布衣"), QT_TRANSLATE_NOOP("Equipment", "皮衣"),
    QT_TRANSLATE_NOOP("Equipment", "战斗服"), QT_TRANSLATE_NOOP("Equipment", "镜铠"), QT_TRANSLATE_NOOP("Equipment", "黄金铠"), QT_TRANSLATE_NOOP("Equipment", "连环铠"), QT_TRANSLATE_NOOP("Equipment", "白银铠"),
    QT_TRANSLATE_NOOP("Equipment", "龙麟铠"), QT_TRANSLATE_NOOP("Equipment", "飞龙道袍"), QT_TRANSLATE_NOOP("Equipment", "鹤髦"), QT_TRANSLATE_NOOP("Equipment", "漆黑道服"), QT_TRANSLATE_NOOP("Equipment", "凤凰羽衣"),
};

const char *const kAuxiliaryLB[] = {
    QT_TRANSLATE_NOOP("Equipment", "青釭剑"), QT_TRANSLATE_NOOP("Equipment", "藤甲盾"), QT_TRANSLATE_NOOP("Equipment", "银盾"), QT_TRANSLATE_NOOP("Equipment", "穿云箭"), QT_TRANSLATE_NOOP("Equipment", "飞刀"),
    QT_TRANSLATE_NOOP("Equipment", "木牛流马"), QT_TRANSLATE_NOOP("Equipment", "炮车轮"), QT_TRANSLATE_NOOP("Equipment", "爪黄飞电"), QT_TRANSLATE_NOOP("Equipment", "绝影"), QT_TRANSLATE_NOOP("Equipment", "赤兔马"),
    QT_TRANSLATE_NOOP("Equipment", "的卢"), QT_TRANSLATE_NOOP("Equipment", "皮盔"), QT_TRANSLATE_NOOP("Equipment", "铜盔"), QT_TRANSLATE_NOOP("Equipment", "铁盔"), QT_TRANSLATE_NOOP("Equipment", "方巾"),
    QT_TRANSLATE_NOOP("Equipment", "纶巾"), QT_TRANSLATE_NOOP("Equipment", "诸葛巾"), QT_TRANSLATE_NOOP("Equipment", "狮盔"), QT_TRANSLATE_NOOP("Equipment", "皮手套"), QT_TRANSLATE_NOOP("Equipment", "手戟"),
    QT_TRANSLATE_NOOP("Equipment", "孙子兵法"), QT_TRANSLATE_NOOP("Equipment", "兵书二十四"), QT_TRANSLATE_NOOP("Equipment", "青囊书"), QT_TRANSLATE_NOOP("Equipment", "太平要术"), QT_TRANSLATE_NOOP("Equipment", "西蜀地形图"),
    QT_TRANSLATE_NOOP("Equipment", "遁甲天书"), QT_TRANSLATE_NOOP("Equipment", "六韬"), QT_TRANSLATE_NOOP("Equipment", "三略"), QT_TRANSLATE_NOOP("Equipment", "酒壶"), QT_TRANSLATE_NOOP("Equipment", "玉玺"),
    QT_TRANSLATE_NOOP("Equipment", "青龙玉"), QT_TRANSLATE_NOOP("Equipment", "朱雀玉"), QT_TRANSLATE_NOOP("Equipment", "玄武玉"), QT_TRANSLATE_NOOP("Equipment", "白虎玉"),
};

const char *const kAuxiliaryCC[] = {
    QT_TRANSLATE_NOOP("Equipment", "皮盾"), QT_TRANSLATE_NOOP("Equipment", "钢盾"), QT_TRANSLATE_NOOP("Equipment", "白银盾"), QT_TRANSLATE_NOOP("Equipment", "风神盾"), QT_TRANSLATE_NOOP("Equipment", "皮制马铠"),
    QT_TRANSLATE_NOOP("Equipment", "钢制马铠"), QT_TRANSLATE_NOOP("Equipment", "风车轮"), QT_TRANSLATE_NOOP("Equipment", "爪黄飞电"), QT_TRANSLATE_NOOP("Equipment", "绝影"), QT_TRANSLATE_NOOP("Equipment", "赤兔马"),
    QT_TRANSLATE_NOOP("Equipment", "的卢"), QT_TRANSLATE_NOOP("Equipment", "皮盔"), QT_TRANSLATE_NOOP("Equipment", "钢盔"), QT_TRANSLATE_NOOP("Equipment", "铁盔"), QT_TRANSLATE_NOOP("Equipment", "方巾"),
    QT_TRANSLATE_NOOP("Equipment", "纶巾"), QT_TRANSLATE_NOOP("Equipment", "诸葛巾"), QT_TRANSLATE_NOOP("Equipment", "布手套"), QT_TRANSLATE_NOOP("Equipment", "皮手套"), QT_TRANSLATE_NOOP("Equipment", "没羽箭"),
    QT_TRANSLATE_NOOP("Equipment", "孙子兵法"), QT_TRANSLATE_NOOP("Equipment", "孟德新书"), QT_TRANSLATE_NOOP("Equipment", "青囊书"), QT_TRANSLATE_NOOP("Equipment", "太平清领道"), QT_TRANSLATE_NOOP("Equipment", "太平要求"),
    QT_TRANSLATE_NOOP("Equipment", "遁甲天书"), QT_TRANSLATE_NOOP("Equipment", "六韬"), QT_TRANSLATE_NOOP("Equipment", "三略"), QT_TRANSLATE_NOOP("Equipment", "豆袋"), QT_TRANSLATE_NOOP("Equipment", "玉玺"),
    QT_TRANSLATE_NOOP("Equipment", "青龙宝玉"), QT_TRANSLATE_NOOP("Equipment", "朱雀宝玉"), QT_TRANSLATE_NOOP("Equipment", "玄武宝玉"), QT_TRANSLATE_NOOP("Equipment", "白虎宝玉"),
};
// clang-format on

static_assert(std::size(kWeaponsLB) == WeaponCount && std::size(kWeaponsCC) == WeaponCount);
static_assert(std::size(kArmourLB) == ArmourCount && std::size(kArmourCC) == ArmourCount);
static_assert(std::size(kAuxiliaryLB) == AuxiliaryCount && std::size(kAuxiliaryCC) == AuxiliaryCount);

// Weapons 0..20 and armour 0..5 come in groups of three (plain, better,
// best); the rest of the weapons and armour count as the best of a group.
EntryBytes groupedDefaults(int index, int groupedCount)
{
    static const quint8 kByGroupMember[] = {3, 6, 9};
    const quint8 byte2 = (index >= 0 && index < groupedCount) ? kByGroupMember[index % 3] : 9;
    return {byte2, 99};
}

} // namespace

QString weaponName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry("Equipment", kWeaponsLB, index) : tableEntry("Equipment", kWeaponsCC, index);
}

QString armourName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry("Equipment", kArmourLB, index) : tableEntry("Equipment", kArmourCC, index);
}

QString auxiliaryName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry("Equipment", kAuxiliaryLB, index)
                            : tableEntry("Equipment", kAuxiliaryCC, index);
}

QString equipmentCodeName(Game game, int code)
{
    if (code < FirstArmourCode)
        return weaponName(game, qint16(code));
    if (code < FirstAuxiliaryCode)
        return armourName(game, qint16(code - FirstArmourCode));
    if (code < NoEquipmentCode)
        return auxiliaryName(game, qint16(code - FirstAuxiliaryCode));
    return QString();
}

EntryBytes equipmentEntryDefaults(EquipmentCategory category, int index)
{
    switch (category) {
    case EquipmentCategory::Weapon:
        return groupedDefaults(index, 21);
    case EquipmentCategory::Armour:
        return groupedDefaults(index, 6);
    case EquipmentCategory::Auxiliary:
        break;
    }
    return {255, 255};
}

EntryBytes equipmentEntryDefaultsForCode(int code)
{
    if (code < FirstArmourCode)
        return equipmentEntryDefaults(EquipmentCategory::Weapon, code);
    if (code < FirstAuxiliaryCode)
        return equipmentEntryDefaults(EquipmentCategory::Armour, code - FirstArmourCode);
    return equipmentEntryDefaults(EquipmentCategory::Auxiliary, code - FirstAuxiliaryCode);
}
