// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralEditor.h"

#include "../data/Equipment.h"
#include "../data/Names.h"
#include "../pages/GeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

// The page, made on first use, with the general selector and the check box
// connected to this editor.
GeneralPage &GeneralEditor::page()
{
    if (!generalPage) {
        generalPage = screen.makePage<GeneralPage>();
        // Another general's entries are what the file holds: nothing is
        // pending after a switch.
        QObject::connect(generalPage->generalSelector, &QComboBox::currentIndexChanged, generalPage, [this](int index) {
            showGeneral(index);
            rememberShown();
        });
        // The grayed state only ever comes from a record; a click makes the
        // box checked or unchecked, never grayed again.
        QObject::connect(generalPage->enabledCheck, &QCheckBox::clicked, generalPage,
                         [check = generalPage->enabledCheck] { check->setTristate(false); });
    }
    return *generalPage;
}

// Entry i of each selector names index i of its table; each equipment
// selector ends in one blank entry for "none". Filling runs no selection
// handler: the general is shown once the selectors are full. Filled
// selectors hold the open save's names already: the page forgets them
// whenever a save is opened.
void GeneralEditor::showNames()
{
    GeneralPage &shown = page();
    if (shown.generalSelector->count() > 0)
        return;
    const Game game = version.game;
    const std::array<Ability, 5> abilities = abilitiesInRecordOrder(game);
    for (int i = 0; i < 5; ++i)
        setCaption(shown.abilityLabels[i], abilityCaption(abilities[i]));

    auto fill = [](QComboBox *selector, int count, auto name) {
        const QSignalBlocker quiet(selector);
        selector->clear();
        for (int i = 0; i < count; ++i)
            selector->addItem(name(qint16(i)));
    };
    fill(shown.generalSelector, version.lastGeneralIndex + 1, [&](qint16 i) { return generalName(game, i); });
    fill(shown.unitClassSelector, UnitClassCount, [&](qint16 i) { return unitClassName(game, i); });
    fill(shown.equipmentSelectors[0], WeaponCount + 1, [&](qint16 i) { return weaponName(game, i); });
    fill(shown.equipmentSelectors[1], ArmourCount + 1, [&](qint16 i) { return armourName(game, i); });
    fill(shown.equipmentSelectors[2], AuxiliaryCount + 1, [&](qint16 i) { return auxiliaryName(game, i); });
}

bool GeneralEditor::readAndShow(const OpenedSave &save)
{
    version = save.version;
    if (!readBlock(save, generalBlock(), save.path))
        return false;
    showNames();
    screen.showPage(page(), tr("选择武将"));
    showGeneral(0);
    page().generalSelector->setCurrentIndex(0);
    return true;
}

bool GeneralEditor::showAgain(const OpenedSave &save)
{
    if (!readBlock(save, generalBlock(), save.path))
        return false;
    showGeneral(page().generalSelector->currentIndex());
    return true;
}

// The block of the open save's game, whose length is that game's. Each
// game's is kept, so that what a failed save left in a save of one game is
// still known after a save of the other was read.
SaveBlock &GeneralEditor::generalBlock()
{
    return generalBlocks.try_emplace(version.game, generalBlockPlace(version.game)).first->second;
}

// The number fields in the order the record stores them, each with its
// limit.
QList<NumberEntry> GeneralEditor::numberEntries()
{
    GeneralPage &shown = page();
    QList<NumberEntry> entries;
    for (QLineEdit *field : shown.abilityFields)
        entries.append({field, version.abilityMax});
    for (QLineEdit *field : shown.attributeFields)
        entries.append({field, version.attributeMax});
    entries.append({{shown.maxHpField, MaxHp}, {shown.maxMpField, MaxMp}, {shown.levelField, MaxLevel}});
    return entries;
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

void GeneralEditor::showGeneral(int generalNumber)
{
    const General general = generalAt(generalBlock().bytes(), version.game, generalNumber);
    GeneralPage &shown = page();

    shown.enabledCheck->setTristate(general.flag != EnabledFlag && general.flag != DisabledFlag);
    shown.enabledCheck->setCheckState(general.flag == EnabledFlag        ? Qt::Checked
                                          : general.flag == DisabledFlag ? Qt::Unchecked
                                                                         : Qt::PartiallyChecked);
    for (int i = 0; i < 5; ++i) {
        shown.abilityFields[i]->setText(QString::number(general.abilities[i]));
        shown.attributeFields[i]->setText(QString::number(general.attributes[i]));
    }
    shown.maxHpField->setText(QString::number(general.maxHp));
    shown.maxMpField->setText(QString::number(general.maxMp));
    // A class code beyond the table selects nothing; saving then keeps it.
    shown.unitClassSelector->setCurrentIndex(general.unitClass < UnitClassCount ? general.unitClass : -1);
    shown.levelField->setText(QString::number(general.level));
    shown.equipmentSelectors[0]->setCurrentIndex(general.weapon);
    shown.equipmentSelectors[1]->setCurrentIndex(general.armour);
    shown.equipmentSelectors[2]->setCurrentIndex(general.auxiliary);
}

// The general's values: the number fields' as saved, the check box's and
// the selectors'.
General GeneralEditor::shownValues(const QList<qint64> &numbers)
{
    const GeneralPage &shown = page();
    General values;
    values.flag = shown.enabledCheck->checkState() == Qt::Checked ? EnabledFlag : DisabledFlag;
    for (int i = 0; i < 5; ++i) {
        values.abilities[i] = int(numbers[i]);
        values.attributes[i] = int(numbers[5 + i]);
    }
    values.maxHp = int(numbers[10]);
    values.maxMp = int(numbers[11]);
    values.unitClass = shown.unitClassSelector->currentIndex();
    values.level = int(numbers[12]);
    values.weapon = shown.equipmentSelectors[0]->currentIndex();
    values.armour = shown.equipmentSelectors[1]->currentIndex();
    values.auxiliary = shown.equipmentSelectors[2]->currentIndex();
    return values;
}

bool GeneralEditor::save(const OpenedSave &save)
{
    const int generalNumber = page().generalSelector->currentIndex();
    const bool saved = saveEntries(numberEntries(), [&](const QList<qint64> &numbers) {
        SaveBlock &block = generalBlock();
        return saveBlock(save, block, generalChange(block.bytes(), version.game, generalNumber, shownValues(numbers)));
    });
    // The record may hold other values than were typed ("CC" stores an
    // attribute halved, 27 for 55): the page shows what the file holds.
    if (saved)
        showGeneral(generalNumber);
    return saved;
}
