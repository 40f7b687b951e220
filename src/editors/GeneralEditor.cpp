// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralEditor.h"

#include "../data/Equipment.h"
#include "../data/GameVersion.h"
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
constexpr quint8 EnabledFlag = 0;
constexpr quint8 DisabledFlag = 255;

// A general record addressed by 1-based record positions, as the game's
// record tables count them; size is the record size.
class RecordView {
public:
    RecordView(EditorState::GeneralRecordBytes &bytes, int size)
        : bytes(bytes),
          size(size)
    {
    }
    quint8 &at(int position) { return bytes[position - 1]; }

    EditorState::GeneralRecordBytes &bytes;
    const int size;

    // Record positions of the tail shared by both versions.
    int hpLow() const { return size - 20; }
    int hpHigh() const { return size - 19; }
    int mp() const { return size - 18; }
    int unitClass() const { return size - 17; }
    int level() const { return size - 16; }
    int weapon() const { return size - 14; }
    int armour() const { return size - 11; }
    int auxiliary() const { return size - 8; }

    // Sets an equipment slot's code and the two bytes stored after it.
    void placeEquipment(int slot, int code, EntryBytes entry)
    {
        at(slot) = quint8(code);
        at(slot + 1) = entry.byte2;
        at(slot + 2) = entry.byte3;
    }
};

// The record as it is shown and stored: a slot whose code lies outside its
// category holds that category's "none" code, the selector's blank last
// entry. The buffer keeps the bytes as they are in the file.
EditorState::GeneralRecordBytes normalisedRecord(EditorState::GeneralRecordBytes bytes, int size)
{
    RecordView record(bytes, size);
    if (record.at(record.weapon()) >= FirstArmourCode)
        record.at(record.weapon()) = FirstArmourCode;
    if (record.at(record.armour()) < FirstArmourCode || record.at(record.armour()) > FirstAuxiliaryCode)
        record.at(record.armour()) = FirstAuxiliaryCode;
    if (record.at(record.auxiliary()) < FirstAuxiliaryCode || record.at(record.auxiliary()) > NoEquipmentCode)
        record.at(record.auxiliary()) = NoEquipmentCode;
    return bytes;
}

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
    Record record = normalisedRecord(state.generalBuffer[row - 1], state.generalRecordSize);
    RecordView b(record, state.generalRecordSize);

    const quint8 flag = b.at(1);
    controls.enabledCheck->setTristate(flag != EnabledFlag && flag != DisabledFlag);
    controls.enabledCheck->setCheckState(flag == EnabledFlag        ? Qt::Checked
                                             : flag == DisabledFlag ? Qt::Unchecked
                                                                    : Qt::PartiallyChecked);

    for (int i = 0; i < 5; ++i) {
        const int ability = isLB(state.gameVersion) ? b.at(2 + 2 * i) + 256 * b.at(3 + 2 * i) : b.at(2 + i);
        const int attribute = isLB(state.gameVersion) ? b.at(12 + i) : 2 * b.at(7 + i);
        controls.abilityFields[i]->setText(QString::number(ability));
        controls.attributeFields[i]->setText(QString::number(attribute));
    }
    controls.maxHpField->setText(QString::number(b.at(b.hpLow()) + 256 * b.at(b.hpHigh())));
    controls.maxMpField->setText(QString::number(b.at(b.mp())));
    // A class code beyond the table selects nothing; saving then keeps it.
    const int unitClass = b.at(b.unitClass());
    controls.unitClassSelector->setCurrentIndex(unitClass <= LastUnitClass ? unitClass : -1);
    controls.levelField->setText(QString::number(b.at(b.level())));

    controls.equipmentSelectors[0]->setCurrentIndex(b.at(b.weapon()));
    controls.equipmentSelectors[1]->setCurrentIndex(b.at(b.armour()) - FirstArmourCode);
    controls.equipmentSelectors[2]->setCurrentIndex(b.at(b.auxiliary()) - FirstAuxiliaryCode);
}

std::optional<GeneralEditor::StoredGeneral> GeneralEditor::storeGeneral(int row)
{
    const QList<QLineEdit *> fields = numberFields();
    const std::optional<QList<double>> numbers = storableNumbers(fields);
    if (!numbers)
        return std::nullopt;

    StoredGeneral stored{normalisedRecord(state.generalBuffer[row - 1], state.generalRecordSize), {}};
    RecordView b(stored.record, state.generalRecordSize);
    auto limited = [&](int fieldIndex, qint64 limit) {
        const LimitedNumber number = cutToLimit(numbers->at(fieldIndex), limit);
        if (number.cut)
            stored.texts.append({fields.at(fieldIndex), QString::number(limit)});
        return number.value;
    };

    b.at(1) = controls.enabledCheck->checkState() == Qt::Checked ? EnabledFlag : DisabledFlag;
    for (int i = 0; i < 5; ++i) {
        const qint64 ability = limited(i, state.abilityMax);
        const qint64 attribute = limited(5 + i, state.attributeMax);
        if (isLB(state.gameVersion)) {
            b.at(2 + 2 * i) = quint8(ability % 256);
            b.at(3 + 2 * i) = quint8(ability / 256);
            b.at(12 + i) = quint8(attribute);
        } else {
            b.at(2 + i) = quint8(ability);
            b.at(7 + i) = quint8(attribute / 2);
        }
    }
    const qint64 hp = limited(10, MaxHp);
    b.at(b.hpLow()) = quint8(hp % 256);
    b.at(b.hpHigh()) = quint8(hp / 256);
    b.at(b.mp()) = quint8(limited(11, MaxMp));
    if (const int unitClass = controls.unitClassSelector->currentIndex(); unitClass >= 0)
        b.at(b.unitClass()) = quint8(unitClass);
    b.at(b.level()) = quint8(limited(12, MaxLevel));

    // A weapon or armour that stays the same keeps the two bytes after its
    // code; a new one gets the defaults. The auxiliary's are always reset.
    if (const int weapon = controls.equipmentSelectors[0]->currentIndex(); weapon >= 0 && b.at(b.weapon()) != weapon)
        b.placeEquipment(b.weapon(), weapon, equipmentEntryDefaults(EquipmentCategory::Weapon, weapon));
    if (const int armour = controls.equipmentSelectors[1]->currentIndex();
        armour >= 0 && b.at(b.armour()) != FirstArmourCode + armour)
        b.placeEquipment(b.armour(), FirstArmourCode + armour,
                         equipmentEntryDefaults(EquipmentCategory::Armour, armour));
    if (const int auxiliary = controls.equipmentSelectors[2]->currentIndex(); auxiliary >= 0)
        b.placeEquipment(b.auxiliary(), FirstAuxiliaryCode + auxiliary,
                         equipmentEntryDefaults(EquipmentCategory::Auxiliary, auxiliary));
    return stored;
}

bool GeneralEditor::writeGeneralRecord(int generalNumber, const Record &record)
{
    const int recordSize = state.generalRecordSize;
    // The file's header keeps a copy of general 0's level.
    std::optional<ByteAt> headerCopy;
    if (generalNumber == 0)
        headerCopy = ByteAt{SaveLayout::HeaderCopyOffset, record[recordSize - 16 - 1]};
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
