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
    if (!session.read(generalBlock()))
        return false;
    showNames();
    screen.showPage(page(), functionText(function.title));
    page().chooseGeneral(0);
    showGeneral(0);
    return true;
}

bool GeneralEditor::showAgain(const OpenedSave &)
{
    if (!session.read(generalBlock()))
        return false;
    showGeneral(page().chosenGeneral());
    return true;
}

// Each game's is kept, so that what a failed save left in a save of one
// game is still known after a save of the other was read.
const SaveBlock &GeneralEditor::generalBlock()
{
    return session.block(generalBlockPlace(version.game));
}

QList<int> GeneralEditor::generalsIn(const SaveBlock &, const QList<ByteRange> &ranges) const
{
    return generalsOwning(version.game, ranges);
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

// A flag the game left that is neither enabled nor disabled shows grayed;
// a class code beyond the table selects nothing; an equipment code outside
// its slot's category, the blank entry.
GeneralChoices GeneralEditor::choicesOf(const General &general)
{
    const quint8 flag = general.flag;
    return {flag == EnabledFlag        ? Qt::Checked
                : flag == DisabledFlag ? Qt::Unchecked
                                       : Qt::PartiallyChecked,
            general.unitClass < UnitClassCount ? general.unitClass : -1,
            {general.weapon, general.armour, general.auxiliary}};
}

// A save of the general on screen writes the bytes of the entries the
// player changed, and general 0's the header's copy of its level with it.
QList<ByteRange> GeneralEditor::changedBytes(const SaveBlock &)
{
    const QList<bool> changed = numbersChanged(page(), shownNumbers());
    QList<std::optional<qint64>> numbers;
    for (const bool one : changed)
        numbers.append(one ? std::optional<qint64>(0) : std::nullopt);
    return generalEditBytes(version.game, page().chosenGeneral(), pageEdit(numbers));
}

// The general as the block holds it: the entries of the one shown before
// are dropped, so nothing is pending.
void GeneralEditor::showGeneral(int generalNumber)
{
    shown = generalAt(generalBlock().bytes(), version.game, generalNumber);
    page().showGeneral(shownNumbers(), choicesOf(shown));
    session.pageShowsTheFile();
}

// Each entry left as shown follows what the record holds now; the entries
// changed keep the player's (the game left their bytes as shown).
void GeneralEditor::showEntriesLeftAlone()
{
    const General now = generalAt(generalBlock().bytes(), version.game, page().chosenGeneral());
    const QList<bool> numbersEdited = numbersChanged(page(), shownNumbers());
    const GeneralChoices before = choicesOf(shown);
    const GeneralChoices after = choicesOf(now);
    GeneralChoices choices = page().choices();
    if (choices.enabled == before.enabled)
        choices.enabled = after.enabled;
    if (choices.unitClass == before.unitClass)
        choices.unitClass = after.unitClass;
    for (int slot = 0; slot < EquipmentSlotCount; ++slot) {
        if (choices.equipment[slot] == before.equipment[slot])
            choices.equipment[slot] = after.equipment[slot];
    }
    shown = now;
    page().showChoices(choices);
    const QList<qint64> numbers = shownNumbers();
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (!numbersEdited[i])
            page().showNumber(i, numbers[i]);
    }
}

// The number fields' values as shown, in the page's order.
QList<qint64> GeneralEditor::shownNumbers() const
{
    QList<qint64> numbers{shown.abilities.cbegin(), shown.abilities.cend()};
    numbers.append({shown.attributes.cbegin(), shown.attributes.cend()});
    numbers.append({shown.maxHp, shown.maxMp, shown.level});
    return numbers;
}

// What the player changed on the page against the general shown: the
// numbers as given (empty where a field was left alone), and each choice
// that differs from the one shown.
GeneralEdit GeneralEditor::pageEdit(const QList<std::optional<qint64>> &numbers)
{
    const GeneralChoices choices = page().choices();
    const GeneralChoices before = choicesOf(shown);
    GeneralEdit edit;
    if (choices.enabled != before.enabled)
        edit.flag = choices.enabled == Qt::Checked ? EnabledFlag : DisabledFlag;
    const auto number = [&numbers](qsizetype index) -> std::optional<int> {
        if (const std::optional<qint64> value = numbers.value(index))
            return int(*value);
        return std::nullopt;
    };
    qsizetype index = 0;
    for (std::optional<int> &ability : edit.abilities)
        ability = number(index++);
    for (std::optional<int> &attribute : edit.attributes)
        attribute = number(index++);
    edit.maxHp = number(index++);
    edit.maxMp = number(index++);
    edit.level = number(index++);
    if (choices.unitClass >= 0 && choices.unitClass != before.unitClass)
        edit.unitClass = choices.unitClass;
    const std::array<std::optional<int> *, EquipmentSlotCount> equipment{&edit.weapon, &edit.armour, &edit.auxiliary};
    for (int slot = 0; slot < EquipmentSlotCount; ++slot) {
        if (choices.equipment[slot] >= 0 && choices.equipment[slot] != before.equipment[slot])
            *equipment[slot] = choices.equipment[slot];
    }
    return edit;
}

// The game keeps general 0's level and its header copy alike. Where a
// failed save may have left the editor's bytes in either, the level is
// saved again as shown, with its copy: the record's bytes alone would be
// written again and the copy left apart.
void GeneralEditor::saveLevelWithItsCopy(const SaveBlock &block, int generalNumber, GeneralEdit &edit) const
{
    if (generalNumber != 0 || edit.level)
        return;
    GeneralEdit level;
    level.level = shown.level;
    if (overlap(block.mayHoldFailedSave(), generalEditBytes(version.game, generalNumber, level)))
        edit.level = shown.level;
}

bool GeneralEditor::save(const OpenedSave &)
{
    const int generalNumber = page().chosenGeneral();
    const bool saved = saveEntries(
        page(), numberRanges(), shownNumbers(), [&](const QList<std::optional<qint64>> &numbers) {
            const SaveBlock &block = generalBlock();
            GeneralEdit edit = pageEdit(numbers);
            saveLevelWithItsCopy(block, generalNumber, edit);
            return session.save(block, generalChange(block.bytes(), version.game, generalNumber, edit));
        });
    // The record may hold other values than were typed ("CC" stores an
    // attribute halved, 27 for 55): the page shows what the file holds.
    if (saved)
        showGeneral(generalNumber);
    return saved;
}
