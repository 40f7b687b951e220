// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralEditor.h"

#include "FunctionList.h"

#include "../data/Equipment.h"
#include "../data/Names.h"
#include "../pages/GeneralPage.h"

#include <algorithm>

// The page, made on first use, telling this editor when the player chooses
// another general.
GeneralPage &GeneralEditor::page()
{
    if (!generalPage) {
        generalPage = screen.makePage<GeneralPage>();
        connect(generalPage, &GeneralPage::generalChosen, this, [this](int number) { showGeneral(number); });
    }
    return *generalPage;
}

// Entry i of each selector names index i of its table; each equipment
// selector ends in one blank entry for "none". A page that shows names
// holds the open save's already: the page forgets them whenever a save is
// opened.
void GeneralEditor::showNames()
{
    GeneralPage &shown = page();
    if (shown.showsNames())
        return;
    const Game game = version.game;
    GeneralNames names;
    const std::array<Ability, AbilityCount> abilities = abilitiesInRecordOrder(game);
    std::transform(abilities.cbegin(), abilities.cend(), names.abilities.begin(), abilityCaption);
    const auto list = [](int count, auto name) {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries.append(name(qint16(i)));
        return entries;
    };
    names.generals = list(generalCount(game), [&](qint16 i) { return generalName(game, i); });
    names.unitClasses = list(UnitClassCount, [&](qint16 i) { return unitClassName(game, i); });
    names.equipment = {list(WeaponCount + 1, [&](qint16 i) { return weaponName(game, i); }),
                       list(ArmourCount + 1, [&](qint16 i) { return armourName(game, i); }),
                       list(AuxiliaryCount + 1, [&](qint16 i) { return auxiliaryName(game, i); })};
    shown.showNames(names);
}

bool GeneralEditor::readAndShow(const OpenedSave &save)
{
    version = save.version;
    if (!readBlock(save, generalBlock()))
        return false;
    showNames();
    screen.showPage(page(), functionText(function.title));
    page().chooseGeneral(0);
    showGeneral(0);
    return true;
}

bool GeneralEditor::showAgain(const OpenedSave &save)
{
    if (!readBlock(save, generalBlock()))
        return false;
    showGeneral(page().chosenGeneral());
    return true;
}

// The block of the open save's game, whose length is that game's. Each
// game's is kept, so that what a failed save left in a save of one game is
// still known after a save of the other was read.
SaveBlock &GeneralEditor::generalBlock()
{
    return generalBlocks.try_emplace(version.game, generalBlockPlace(version.game)).first->second;
}

// A byte of a record is its general's; the header's copy of a level is
// general 0's.
QStringList GeneralEditor::generalsIn(const SaveBlock &block, const QList<ByteRange> &ranges) const
{
    const int recordSize = generalRecordSize(version.game);
    QList<int> numbers;
    for (const ByteRange &range : ranges) {
        for (qint64 offset = range.offset; offset < range.offset + range.length; ++offset) {
            const qint64 inBlock = offset - block.offset();
            const int number = inBlock >= 0 && inBlock < block.length() ? int(inBlock / recordSize) : 0;
            if (!numbers.contains(number))
                numbers.append(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList names;
    for (const int number : std::as_const(numbers))
        names.append(generalName(version.game, qint16(number)));
    return names;
}

// The range of each number field, in the page's order.
QList<NumberRange> GeneralEditor::numberRanges() const
{
    QList<NumberRange> ranges(AbilityCount, {abilityMax(version.game)});
    ranges.append(QList<NumberRange>(AttributeCount, {attributeMax(version.game)}));
    ranges.append({{MaxHp}, {MaxMp}, {MaxLevel}});
    return ranges;
}

QString GeneralEditor::abilityCaption(Ability ability)
{
    switch (ability) {
    case Ability::Attack:
        return tr("攻击");
    case Ability::Spirit:
        return tr("精神");
    case Ability::Defence:
        return tr("防御");
    case Ability::Burst:
        return tr("爆发");
    case Ability::Morale:
        break;
    }
    return tr("士气");
}

// A save of the general on screen compares and writes its record, and
// general 0's the header's copy of its level.
QList<ByteRange> GeneralEditor::savedBytes(SaveBlock &block)
{
    const int number = page().chosenGeneral();
    const General shown = generalAt(block.bytes(), version.game, number);
    return block.bytesSavedBy(generalChange(block.bytes(), version.game, number, shown));
}

// The general as the block holds it: the entries of the one shown before
// are dropped, so nothing is pending. A flag the game left that is neither
// enabled nor disabled shows grayed; a class code beyond the table selects
// nothing, and saving then keeps it.
void GeneralEditor::showGeneral(int generalNumber)
{
    const General general = generalAt(generalBlock().bytes(), version.game, generalNumber);
    GeneralShown shown{general.flag == EnabledFlag        ? Qt::Checked
                           : general.flag == DisabledFlag ? Qt::Unchecked
                                                          : Qt::PartiallyChecked,
                       {},
                       general.unitClass < UnitClassCount ? general.unitClass : -1,
                       {general.weapon, general.armour, general.auxiliary}};
    shown.numbers = {general.abilities.cbegin(), general.abilities.cend()};
    shown.numbers.append({general.attributes.cbegin(), general.attributes.cend()});
    shown.numbers.append({general.maxHp, general.maxMp, general.level});
    page().showGeneral(shown);
    pageShowsTheFile();
}

// The general's values: the numbers as saved, in the page's order, and the
// player's choices.
General GeneralEditor::shownValues(const QList<qint64> &numbers)
{
    const GeneralChoices choices = page().choices();
    General values;
    values.flag = choices.enabled ? EnabledFlag : DisabledFlag;
    auto number = numbers.cbegin();
    for (int &ability : values.abilities)
        ability = int(*number++);
    for (int &attribute : values.attributes)
        attribute = int(*number++);
    values.maxHp = int(*number++);
    values.maxMp = int(*number++);
    values.level = int(*number++);
    values.unitClass = choices.unitClass;
    values.weapon = choices.equipment[0];
    values.armour = choices.equipment[1];
    values.auxiliary = choices.equipment[2];
    return values;
}

bool GeneralEditor::save(const OpenedSave &save)
{
    const int generalNumber = page().chosenGeneral();
    const bool saved = saveEntries(page(), numberRanges(), [&](const QList<qint64> &numbers) {
        SaveBlock &block = generalBlock();
        return saveBlock(save, block, generalChange(block.bytes(), version.game, generalNumber, shownValues(numbers)));
    });
    // The record may hold other values than were typed ("CC" stores an
    // attribute halved, 27 for 55): the page shows what the file holds.
    if (saved)
        showGeneral(generalNumber);
    return saved;
}
