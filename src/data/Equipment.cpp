// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Equipment.h"

#include "GameVersion.h"
#include "TableLookup.h"

namespace {

// Two "CC" weapon names end in a blank; the blank is part of the name.
// Ten names a line, so that a name's index is easy to find.
// clang-format off
const char16_t *const kWeaponsLB[] = {
    u"青铜剑", u"镔铁剑", u"精钢剑", u"红樱枪", u"点钢枪", u"亮银枪", u"木弓", u"铁弓", u"钢弓", u"青铜棍",
    u"浑铁棍", u"精刚棍", u"轻投石机", u"重投石机", u"霹雳车", u"青竹扇", u"红绫扇", u"鹤羽扇", u"铜钱刀", u"金银刀",
    u"玉石刀", u"雌雄双剑", u"霸海刀", u"倚天剑", u"诸葛弩", u"青龙偃月刀", u"丈八蛇矛", u"龙胆枪", u"铁骑尖", u"黄忠之弓",
    u"方天画戟", u"大斧", u"铁鞭", u"轰天雷", u"凤羽扇", u"白羽扇", u"七星剑", u"古锭刀",
};

const char16_t *const kWeaponsCC[] = {
    u"短剑", u"大剑", u"钢剑", u"短枪", u"长枪", u"钢枪", u"短弓", u"大弓", u"铁弓", u"木棍",
    u"铜棍", u"铁棍", u"木制投石机", u"钢制投石机", u"铁制投石机", u"竹扇", u"军扇", u"铁扇", u"石制宝剑", u"铜制宝剑",
    u"铁制宝剑 ", u"雌雄双剑", u"青釭剑", u"倚天剑", u"古锭刀", u"青龙偃月刀", u"丈八蛇矛", u"方天画戟", u"吕布之弓", u"李广之弓",
    u"流星锤", u"双鞭", u"金火罐炮 ", u"芭蕉扇", u"五火神焰扇", u"白羽扇", u"七星剑", u"圣者宝剑",
};

const char16_t *const kArmourLB[] = {
    u"青铜甲", u"锁子甲", u"精钢甲", u"麻布衣", u"兽皮衣", u"功夫衣", u"玄武甲", u"黄金铠", u"亮银铠", u"虎兽吞云铠",
    u"青龙战袍", u"白虎斗服", u"白羽衣", u"八卦道袍", u"凤凰羽衣",
};

const char16_t *const kArmourCC[] = {
    u"皮铠", u"钢铠", u"铁铠", u"布衣", u"皮衣", u"战斗服", u"镜铠", u"黄金铠", u"连环铠", u"白银铠",
    u"龙麟铠", u"飞龙道袍", u"鹤髦", u"漆黑道服", u"凤凰羽衣",
};

const char16_t *const kAuxiliaryLB[] = {
    u"青釭剑", u"藤甲盾", u"银盾", u"穿云箭", u"飞刀", u"木牛流马", u"炮车轮", u"爪黄飞电", u"绝影", u"赤兔马",
    u"的卢", u"皮盔", u"铜盔", u"铁盔", u"方巾", u"纶巾", u"诸葛巾", u"狮盔", u"皮手套", u"手戟",
    u"孙子兵法", u"兵书二十四", u"青囊书", u"太平要术", u"西蜀地形图", u"遁甲天书", u"六韬", u"三略", u"酒壶", u"玉玺",
    u"青龙玉", u"朱雀玉", u"玄武玉", u"白虎玉",
};

const char16_t *const kAuxiliaryCC[] = {
    u"皮盾", u"钢盾", u"白银盾", u"风神盾", u"皮制马铠", u"钢制马铠", u"风车轮", u"爪黄飞电", u"绝影", u"赤兔马",
    u"的卢", u"皮盔", u"钢盔", u"铁盔", u"方巾", u"纶巾", u"诸葛巾", u"布手套", u"皮手套", u"没羽箭",
    u"孙子兵法", u"孟德新书", u"青囊书", u"太平清领道", u"太平要求", u"遁甲天书", u"六韬", u"三略", u"豆袋", u"玉玺",
    u"青龙宝玉", u"朱雀宝玉", u"玄武宝玉", u"白虎宝玉",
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
    return game == Game::LB ? tableEntry(kWeaponsLB, index) : tableEntry(kWeaponsCC, index);
}

QString armourName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry(kArmourLB, index) : tableEntry(kArmourCC, index);
}

QString auxiliaryName(Game game, qint16 index)
{
    return game == Game::LB ? tableEntry(kAuxiliaryLB, index) : tableEntry(kAuxiliaryCC, index);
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
