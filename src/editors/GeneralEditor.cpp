// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralEditor.h"

#include "../save/GeneralRecord.h"
#include "../save/SaveLayout.h"
#include "Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int LastUnitClass = 52;
constexpr int MaxHp = 9999;
constexpr int MaxMp = 255;
constexpr int MaxLevel = 99;

} // namespace

void GeneralEditor::readAndShow()
{
    if (state.isSaveUsable() && !readGeneralBlock())
        return;
    showGeneralLayout();
    if (!state.isSaveUsable())
        return;
    showGeneral(1);
    controls.generalSelector->setCurrentIndex(0);
}

void GeneralEditor::showSelectedGeneral(int index)
{
    if (state.isSaveUsable() && index >= 0)
        showGeneral(index + 1);
}

void GeneralEditor::enabledCheckClicked()
{
    // The grayed state only ever comes from a record; a click makes the box
    // checked or unchecked, never grayed again.
    controls.enabledCheck->setTristate(false);
}

void GeneralEditor::showGeneralLayout()
{
    controls.showFunction(ControlSet::Function::General);
    controls.setTitle(QStringLiteral("选择武将"), 600);
    for (QLineEdit *field : numberFields())
        field->clear();
}

QList<QLineEdit *> GeneralEditor::numberFields() const
{
    QList<QLineEdit *> fields(controls.abilityFields.begin(), controls.abilityFields.end());
    fields.append(QList<QLineEdit *>(controls.attributeFields.begin(), controls.attributeFields.end()));
    fields.append({controls.maxHpField, controls.maxMpField, controls.levelField});
    return fields;
}

bool GeneralEditor::readGeneralBlock()
{
    const int recordSize = state.generalRecordSize;
    const int records = state.lastGeneralIndex + 1;
    std::array<quint8, EditorState::MaxGenerals * EditorState::MaxGeneralRecordSize> block;
    if (!readInto(state.savePath, SaveLayout::GeneralBlockOffset, std::span(block).first(recordSize * records)))
        return false;
    for (int n = 0; n < records; ++n)
        std::copy_n(block.begin() + n * recordSize, recordSize, state.generalBuffer[n].begin());
    return true;
}

void GeneralEditor::showGeneral(int row)
{
    if (row < 1 || row > state.lastGeneralIndex + 1)
        return;
    const General general = decodeGeneral(state.generalBuffer[row - 1], state.game);

    controls.enabledCheck->setTristate(general.flag != EnabledFlag && general.flag != DisabledFlag);
    controls.enabledCheck->setCheckState(general.flag == EnabledFlag        ? Qt::Checked
                                             : general.flag == DisabledFlag ? Qt::Unchecked
                                                                            : Qt::PartiallyChecked);
    for (int i = 0; i < 5; ++i) {
        controls.abilityFields[i]->setText(QString::number(general.abilities[i]));
        controls.attributeFields[i]->setText(QString::number(general.attributes[i]));
    }
    controls.maxHpField->setText(QString::number(general.maxHp));
    controls.maxMpField->setText(QString::number(general.maxMp));
    // A class code beyond the table selects nothing; saving then keeps it.
    controls.unitClassSelector->setCurrentIndex(general.unitClass <= LastUnitClass ? general.unitClass : -1);
    controls.levelField->setText(QString::number(general.level));
    controls.equipmentSelectors[0]->setCurrentIndex(general.weapon);
    controls.equipmentSelectors[1]->setCurrentIndex(general.armour);
    controls.equipmentSelectors[2]->setCurrentIndex(general.auxiliary);
}

std::optional<GeneralEditor::StoredGeneral> GeneralEditor::storeGeneral(int row)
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
    General values;
    values.flag = controls.enabledCheck->checkState() == Qt::Checked ? EnabledFlag : DisabledFlag;
    for (int i = 0; i < 5; ++i) {
        values.abilities[i] = limited(i, state.abilityMax);
        values.attributes[i] = limited(5 + i, state.attributeMax);
    }
    values.maxHp = limited(10, MaxHp);
    values.maxMp = limited(11, MaxMp);
    values.unitClass = controls.unitClassSelector->currentIndex();
    values.level = limited(12, MaxLevel);
    values.weapon = controls.equipmentSelectors[0]->currentIndex();
    values.armour = controls.equipmentSelectors[1]->currentIndex();
    values.auxiliary = controls.equipmentSelectors[2]->currentIndex();

    stored.record = encodeGeneral(state.generalBuffer[row - 1], state.game, values);
    return stored;
}

bool GeneralEditor::writeGeneralRecord(int generalNumber, const Record &record)
{
    const int recordSize = state.generalRecordSize;
    // The file's header keeps a copy of general 0's level.
    std::optional<ByteAt> headerCopy;
    if (generalNumber == 0)
        headerCopy = ByteAt{SaveLayout::HeaderCopyOffset, record[levelPosition(state.game) - 1]};
    return writeFrom(state.savePath, SaveLayout::GeneralBlockOffset + qint64(recordSize) * generalNumber,
                     std::span(state.generalBuffer[generalNumber]).first(recordSize),
                     std::span(record).first(recordSize), headerCopy);
}

void GeneralEditor::save()
{
    const int generalNumber = controls.generalSelector->currentIndex();
    if (!state.isSaveUsable() || generalNumber < 0 || generalNumber > state.lastGeneralIndex)
        return;
    std::optional<StoredGeneral> stored = storeGeneral(generalNumber + 1);
    if (!stored || !writeGeneralRecord(generalNumber, stored->record))
        return;
    state.generalBuffer[generalNumber] = stored->record;
    applyTexts(stored->texts);
}
