// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralRecord.h"

#include "../data/Equipment.h"

#include <limits>

namespace {

constexpr int MaxGeneralRecordSize = 37;
using GeneralRecordBytes = std::array<quint8, MaxGeneralRecordSize>;

constexpr int LbRecordSize = 37;
constexpr int CcRecordSize = 32;
constexpr qint64 GeneralBlockOffset = 5343;
constexpr qint64 LevelHeaderCopyOffset = 1;

// A record's bytes addressed by position from 1, with the positions of the
// tail both versions share.
class RecordView {
public:
    RecordView(GeneralRecordBytes &bytes, Game game)
        : bytes(bytes),
          size(generalRecordSize(game))
    {
    }
    quint8 &at(int position) { return bytes[position - 1]; }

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

private:
    GeneralRecordBytes &bytes;
    const int size;
};

} // namespace

int generalRecordSize(Game game)
{
    return game == Game::LB ? LbRecordSize : CcRecordSize;
}

int generalCount(Game game)
{
    return game == Game::LB ? 43 : 56;
}

int abilityMax(Game game)
{
    return game == Game::LB ? 9999 : std::numeric_limits<quint8>::max();
}

int attributeMax(Game game)
{
    constexpr int GameAttributeMax = 100;
    return game == Game::LB ? GameAttributeMax : 2 * GameAttributeMax;
}

int levelPosition(Game game)
{
    return generalRecordSize(game) - 16;
}

qsizetype generalBlockLength(Game game)
{
    return qsizetype(generalRecordSize(game)) * generalCount(game);
}

BlockPlace generalBlockPlace(Game game)
{
    return {GeneralBlockOffset, generalBlockLength(game), {LevelHeaderCopyOffset}};
}

std::array<Ability, AbilityCount> abilitiesInRecordOrder(Game game)
{
    if (game == Game::LB)
        return {Ability::Attack, Ability::Spirit, Ability::Defence, Ability::Burst, Ability::Morale};
    return {Ability::Attack, Ability::Defence, Ability::Spirit, Ability::Burst, Ability::Morale};
}

namespace {

// The record with each equipment code moved into its category's range.
GeneralRecordBytes normalisedRecord(GeneralRecordBytes record, Game game)
{
    RecordView b(record, game);
    if (b.at(b.weapon()) >= FirstArmourCode)
        b.at(b.weapon()) = FirstArmourCode;
    if (b.at(b.armour()) < FirstArmourCode || b.at(b.armour()) > FirstAuxiliaryCode)
        b.at(b.armour()) = FirstAuxiliaryCode;
    if (b.at(b.auxiliary()) < FirstAuxiliaryCode || b.at(b.auxiliary()) > NoEquipmentCode)
        b.at(b.auxiliary()) = NoEquipmentCode;
    return record;
}

General decodeGeneral(const GeneralRecordBytes &record, Game game)
{
    const bool lb = game == Game::LB;
    GeneralRecordBytes bytes = normalisedRecord(record, game);
    RecordView b(bytes, game);
    General general;
    general.flag = b.at(1);
    for (int i = 0; i < AbilityCount; ++i) {
        general.abilities[i] = lb ? b.at(2 + 2 * i) + 256 * b.at(3 + 2 * i) : b.at(2 + i);
        general.attributes[i] = lb ? b.at(12 + i) : 2 * b.at(7 + i);
    }
    general.maxHp = b.at(b.hpLow()) + 256 * b.at(b.hpHigh());
    general.maxMp = b.at(b.mp());
    general.unitClass = b.at(b.unitClass());
    general.level = b.at(b.level());
    general.weapon = b.at(b.weapon());
    general.armour = b.at(b.armour()) - FirstArmourCode;
    general.auxiliary = b.at(b.auxiliary()) - FirstAuxiliaryCode;
    return general;
}

// The normalised record with the values stored in it, every other byte kept.
GeneralRecordBytes encodeGeneral(const GeneralRecordBytes &original, Game game, const General &values)
{
    const bool lb = game == Game::LB;
    GeneralRecordBytes record = normalisedRecord(original, game);
    RecordView b(record, game);
    b.at(1) = values.flag;
    for (int i = 0; i < AbilityCount; ++i) {
        if (lb) {
            b.at(2 + 2 * i) = quint8(values.abilities[i] % 256);
            b.at(3 + 2 * i) = quint8(values.abilities[i] / 256);
            b.at(12 + i) = quint8(values.attributes[i]);
        } else {
            b.at(2 + i) = quint8(values.abilities[i]);
            b.at(7 + i) = quint8(values.attributes[i] / 2);
        }
    }
    b.at(b.hpLow()) = quint8(values.maxHp % 256);
    b.at(b.hpHigh()) = quint8(values.maxHp / 256);
    b.at(b.mp()) = quint8(values.maxMp);
    if (values.unitClass >= 0)
        b.at(b.unitClass()) = quint8(values.unitClass);
    b.at(b.level()) = quint8(values.level);

    if (values.weapon >= 0 && b.at(b.weapon()) != values.weapon)
        b.placeEquipment(b.weapon(), values.weapon, equipmentEntryDefaults(EquipmentCategory::Weapon, values.weapon));
    if (values.armour >= 0 && b.at(b.armour()) != FirstArmourCode + values.armour)
        b.placeEquipment(b.armour(), FirstArmourCode + values.armour,
                         equipmentEntryDefaults(EquipmentCategory::Armour, values.armour));
    if (values.auxiliary >= 0)
        b.placeEquipment(b.auxiliary(), FirstAuxiliaryCode + values.auxiliary,
                         equipmentEntryDefaults(EquipmentCategory::Auxiliary, values.auxiliary));
    return record;
}

// General number n's record in the block's bytes; only its first
// generalRecordSize(game) bytes are the save's.
GeneralRecordBytes recordInBlock(QByteArrayView block, Game game, int generalNumber)
{
    const int size = generalRecordSize(game);
    const QByteArrayView bytes = block.sliced(qsizetype(size) * generalNumber, size);
    GeneralRecordBytes record{};
    std::copy(bytes.cbegin(), bytes.cend(), record.begin());
    return record;
}

BlockChange recordChange(const GeneralRecordBytes &record, Game game, int generalNumber)
{
    const int size = generalRecordSize(game);
    const qsizetype at = qsizetype(size) * generalNumber;
    BlockChange change{.at = at,
                       .bytes = QByteArray(reinterpret_cast<const char *>(record.data()), size),
                       .decidedFrom = at,
                       .decidedLength = size};
    if (generalNumber == 0)
        change.headerCopies = {{LevelHeaderCopyOffset, record[levelPosition(game) - 1]}};
    return change;
}

} // namespace

General generalAt(QByteArrayView block, Game game, int generalNumber)
{
    return decodeGeneral(recordInBlock(block, game, generalNumber), game);
}

BlockChange generalChange(QByteArrayView block, Game game, int generalNumber, const General &values)
{
    const GeneralRecordBytes record = encodeGeneral(recordInBlock(block, game, generalNumber), game, values);
    return recordChange(record, game, generalNumber);
}
