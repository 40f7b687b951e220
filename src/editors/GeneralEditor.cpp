// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralEditor.h"

#include "../data/Equipment.h"
#include "../data/Names.h"
#include "../pages/GeneralPage.h"
#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

namespace {

// HP are two bytes, which the game takes up to 9999; MP are one byte.
constexpr int MaxHp = 9999;
constexpr int MaxMp = std::numeric_limits<quint8>::max();
constexpr int MaxLevel = 99;

} // namespace

// The page, made on first use, with the general selector and the check box
// connected to this editor.
GeneralPage &GeneralEditor::page()
{
    if (!generalPage) {
        generalPage = screen.makePage<GeneralPage>();
        QObject::connect(generalPage->generalSelector, &QComboBox::currentIndexChanged, generalPage,
                         [this](int index) { showGeneral(index); });
        // The grayed state only ever comes from a record; a click makes the
        // box checked or unchecked, never grayed again.
        QObject::connect(generalPage->enabledCheck, &QCheckBox::clicked, generalPage,
                         [check = generalPage->enabledCheck] { check->setTristate(false); });
    }
    return *generalPage;
}

// Entry i of each selector names index i of its table; each equipment
// selector ends in one blank entry for "none". Filling runs no selection
// handler: the general is shown once the selectors are full.
void GeneralEditor::showNames()
{
    GeneralPage &shown = page();
    const Game game = version.game;
    // The two games store these two abilities in opposite order.
    const bool lb = game == Game::LB;
    setCaption(shown.abilityLabels[1], lb ? tr("精神") : tr("防御"));
    setCaption(shown.abilityLabels[2], lb ? tr("防御") : tr("精神"));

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
    screen.show(page(), *this, tr("选择武将"));
    showGeneral(0);
    page().generalSelector->setCurrentIndex(0);
    return true;
}

// The block of the open save's game, whose length is that game's. Each
// game's is kept, so that what a failed save left in a save of one game is
// still known after a save of the other was read.
SaveBlock &GeneralEditor::generalBlock()
{
    const qsizetype length = qsizetype(version.generalRecordSize) * (version.lastGeneralIndex + 1);
    return generalBlocks
        .try_emplace(version.game, SaveLayout::GeneralBlockOffset, length, QList<qint64>{SaveLayout::HeaderCopyOffset})
        .first->second;
}

QList<QLineEdit *> GeneralEditor::numberFields()
{
    GeneralPage &shown = page();
    QList<QLineEdit *> fields(shown.abilityFields.begin(), shown.abilityFields.end());
    fields.append(QList<QLineEdit *>(shown.attributeFields.begin(), shown.attributeFields.end()));
    fields.append({shown.maxHpField, shown.maxMpField, shown.levelField});
    return fields;
}

GeneralEditor::Record GeneralEditor::recordOf(int generalNumber) const
{
    const int recordSize = version.generalRecordSize;
    Record record{};
    const QByteArrayView bytes
        = generalBlocks.at(version.game).bytes().sliced(qsizetype(recordSize) * generalNumber, recordSize);
    std::copy(bytes.cbegin(), bytes.cend(), record.begin());
    return record;
}

void GeneralEditor::showGeneral(int generalNumber)
{
    const General general = decodeGeneral(recordOf(generalNumber), version.game);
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

std::optional<GeneralEditor::StoredGeneral> GeneralEditor::storeGeneral(int generalNumber)
{
    const QList<QLineEdit *> fields = numberFields();
    const std::optional<QList<double>> numbers = storableNumbers(fields);
    if (!numbers)
        return std::nullopt;

    StoredGeneral stored;
    auto limited = [&](int fieldIndex, qint64 limit) {
        const LimitedNumber number = cutToLimit(numbers->at(fieldIndex), limit);
        if (number.cut)
            stored.texts.append({fields.at(fieldIndex), QString::number(limit)});
        return int(number.value);
    };
    const GeneralPage &shown = page();
    General values;
    values.flag = shown.enabledCheck->checkState() == Qt::Checked ? EnabledFlag : DisabledFlag;
    for (int i = 0; i < 5; ++i) {
        values.abilities[i] = limited(i, version.abilityMax);
        values.attributes[i] = limited(5 + i, version.attributeMax);
    }
    values.maxHp = limited(10, MaxHp);
    values.maxMp = limited(11, MaxMp);
    values.unitClass = shown.unitClassSelector->currentIndex();
    values.level = limited(12, MaxLevel);
    values.weapon = shown.equipmentSelectors[0]->currentIndex();
    values.armour = shown.equipmentSelectors[1]->currentIndex();
    values.auxiliary = shown.equipmentSelectors[2]->currentIndex();

    stored.record = encodeGeneral(recordOf(generalNumber), version.game, values);
    return stored;
}

bool GeneralEditor::writeGeneralRecord(const OpenedSave &save, int generalNumber, const Record &record)
{
    const int recordSize = version.generalRecordSize;
    // The save is decided on this general's record alone; the file's header
    // keeps a copy of general 0's level.
    const qsizetype at = qsizetype(recordSize) * generalNumber;
    BlockChange change{.at = at,
                       .bytes = toBytes(std::span(record).first(recordSize)),
                       .decidedFrom = at,
                       .decidedLength = recordSize};
    if (generalNumber == 0)
        change.headerCopies = {{SaveLayout::HeaderCopyOffset, record[levelPosition(version.game) - 1]}};
    return saveBlock(save, generalBlock(), change);
}

void GeneralEditor::save(const OpenedSave &save)
{
    const int generalNumber = page().generalSelector->currentIndex();
    std::optional<StoredGeneral> stored = storeGeneral(generalNumber);
    if (!stored || !writeGeneralRecord(save, generalNumber, stored->record))
        return;
    applyTexts(stored->texts);
}
