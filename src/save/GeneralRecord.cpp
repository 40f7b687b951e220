// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralRecord.h"

#include "../data/Equipment.h"

#include <algorithm>
#include <limits>

namespace {

// A row is as long as the larger LB record; a CC record uses only its first 32 bytes, and the rest
// stays zero.
constexpr int MaxGeneralRecordSize = 37;
using GeneralRecordBytes = std::array<quint8, MaxGeneralRecordSize>;

constexpr int LbRecordSize = 37;
constexpr int CcRecordSize = 32;
constexpr qint64 GeneralBlockOffset = 5343;
constexpr qint64 LevelHeaderCopyOffset = 1;
// Every byte of an empty equipment slot, as the game writes it.
constexpr quint8 EmptySlotByte = 0xFF;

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

    // Positions count back from the record's end, so one view serves both layouts: in an LB record
    // (37 bytes) HP is at 17 and 18, the level at 21, and the weapon, armour and auxiliary slots
    // start at 23, 26 and 29; in a CC record (32 bytes) the same fields sit at 12 and 13, 16, 18,
    // 21 and 24.
    int hpLow() const { return size - 20; }
    int hpHigh() const { return size - 19; }
    int mp() const { return size - 18; }
    int unitClass() const { return size - 17; }
    int level() const { return size - 16; }
    int weapon() const { return size - 14; }
    int armour() const { return size - 11; }
    int auxiliary() const { return size - 8; }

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
    // LB keeps each ability in two bytes, so it can go past 255; CC keeps it in one.
    return game == Game::LB ? 9999 : std::numeric_limits<quint8>::max();
}

int attributeMax(Game game)
{
    constexpr int GameAttributeMax = 100;
    // CC stores an attribute at half its value (see decodeGeneral), so a stored byte of 100 shows
    // as 200.
    return game == Game::LB ? GameAttributeMax : 2 * GameAttributeMax;
}

int levelPosition(Game game)
{
    return generalRecordSize(game) - 16;
}

qsizetype generalBlockLength(Game game)
{
    // LB 37 × 43 = 1591 bytes, CC 32 × 56 = 1792.
    return qsizetype(generalRecordSize(game)) * generalCount(game);
}

BlockPlace generalBlockPlace(Game game)
{
    return {GeneralBlockOffset, generalBlockLength(game), {LevelHeaderCopyOffset}};
}

QList<int> generalsOwning(Game game, const QList<ByteRange> &ranges)
{
    const int recordSize = generalRecordSize(game);
    const qsizetype blockLength = generalBlockLength(game);
    QList<int> numbers;
    for (const ByteRange &range : ranges) {
        for (qint64 offset = range.offset; offset < range.offset + range.length; ++offset) {
            const qint64 inBlock = offset - GeneralBlockOffset;
            // A byte outside the block, such as the level copy at offset 1, is counted as general
            // 0's, which matches writesLevelCopy. For example, an LB range of two bytes at block
            // offset 36 touches generals 0 and 1.
            const int number = inBlock >= 0 && inBlock < blockLength ? int(inBlock / recordSize) : 0;
            if (!numbers.contains(number))
                numbers.append(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::array<Ability, AbilityCount> abilitiesInRecordOrder(Game game)
{
    // The two orders differ only in whether Spirit or Defence comes second.
    if (game == Game::LB)
        return {Ability::Attack, Ability::Spirit, Ability::Defence, Ability::Burst, Ability::Morale};
    return {Ability::Attack, Ability::Defence, Ability::Spirit, Ability::Burst, Ability::Morale};
}

namespace {

// The index of the piece in a slot within its category, or the category's
// count (the blank entry) when the code lies outside it: FF FF FF, the empty
// slot as the game writes it, or any other code.
int shownIndex(int code, int firstCode, int count)
{
    // A code equal to firstCode + 2 gives 2; a code of firstCode - 1 or firstCode + count gives
    // count.
    return code >= firstCode && code < firstCode + count ? code - firstCode : count;
}

General decodeGeneral(GeneralRecordBytes bytes, Game game)
{
    const bool lb = game == Game::LB;
    RecordView b(bytes, game);
    General general;
    general.flag = b.at(1);
    for (int i = 0; i < AbilityCount; ++i) {
        // An LB ability is two bytes, low byte first: 0x0F at position 2 and 0x27 at position 3
        // give 15 + 256 × 39 = 9999. A CC ability is the one byte at 2 + i, and a CC attribute is
        // the byte at 7 + i, doubled.
        general.abilities[i] = lb ? b.at(2 + 2 * i) + 256 * b.at(3 + 2 * i) : b.at(2 + i);
        general.attributes[i] = lb ? b.at(12 + i) : 2 * b.at(7 + i);
    }
    // In both layouts HP takes two bytes, low byte first, while MP, class and level take one byte
    // each.
    general.maxHp = b.at(b.hpLow()) + 256 * b.at(b.hpHigh());
    general.maxMp = b.at(b.mp());
    general.unitClass = b.at(b.unitClass());
    general.level = b.at(b.level());
    // Only each slot's first byte, the code, is read; the two bytes after it are left alone.
    general.weapon = shownIndex(b.at(b.weapon()), 0, WeaponCount);
    general.armour = shownIndex(b.at(b.armour()), FirstArmourCode, ArmourCount);
    general.auxiliary = shownIndex(b.at(b.auxiliary()), FirstAuxiliaryCode, AuxiliaryCount);
    return general;
}

// The record with the edit's entries written into it; every other byte is
// kept. The record positions the entries own go to `owned`.
GeneralRecordBytes encodeEdit(GeneralRecordBytes record, Game game, const GeneralEdit &edit, QList<int> &owned)
{
    const bool lb = game == Game::LB;
    RecordView b(record, game);
    const auto set = [&](int position, int value) {
        b.at(position) = quint8(value);
        owned.append(position);
    };
    const auto placeEquipment = [&](int slot, const std::optional<int> &index, EquipmentCategory category,
                                    int firstCode, int count) {
        if (!index)
            return;
        // The blank entry empties the slot by filling all three of its bytes with FF.
        if (*index >= count) {
            for (int position = slot; position < slot + 3; ++position)
                set(position, EmptySlotByte);
            return;
        }
        // Choosing a piece replaces the slot's two trailing bytes with that piece's defaults, so
        // whatever the slot held there before is lost.
        const EntryBytes entry = equipmentEntryDefaults(category, *index);
        set(slot, firstCode + *index);
        set(slot + 1, entry.byte2);
        set(slot + 2, entry.byte3);
    };
    if (edit.flag)
        set(1, *edit.flag);
    for (int i = 0; i < AbilityCount; ++i) {
        // An LB value of 1234 becomes 210 (1234 % 256) and 4 (1234 / 256). A CC value is written
        // as a single byte, so only values up to 255, the CC abilityMax, come out unchanged.
        if (const std::optional<int> ability = edit.abilities[i]; ability && lb) {
            set(2 + 2 * i, *ability % 256);
            set(3 + 2 * i, *ability / 256);
        } else if (ability) {
            set(2 + i, *ability);
        }
        // A CC attribute is halved with integer division, so an entry of 151 is stored as 75 and
        // reads back as 150.
        if (const std::optional<int> attribute = edit.attributes[i]; attribute && lb)
            set(12 + i, *attribute);
        else if (attribute)
            set(7 + i, *attribute / 2);
    }
    // An entry of 1000 is stored as 232 and 3.
    if (edit.maxHp) {
        set(b.hpLow(), *edit.maxHp % 256);
        set(b.hpHigh(), *edit.maxHp / 256);
    }
    if (edit.maxMp)
        set(b.mp(), *edit.maxMp);
    if (edit.unitClass)
        set(b.unitClass(), *edit.unitClass);
    if (edit.level)
        set(b.level(), *edit.level);
    placeEquipment(b.weapon(), edit.weapon, EquipmentCategory::Weapon, 0, WeaponCount);
    placeEquipment(b.armour(), edit.armour, EquipmentCategory::Armour, FirstArmourCode, ArmourCount);
    placeEquipment(b.auxiliary(), edit.auxiliary, EquipmentCategory::Auxiliary, FirstAuxiliaryCode, AuxiliaryCount);
    return record;
}

// General number n's record in the block's bytes; only its first
// generalRecordSize(game) bytes are the save's.
GeneralRecordBytes recordInBlock(QByteArrayView block, Game game, int generalNumber)
{
    const int size = generalRecordSize(game);
    // The record must lie wholly inside the block: generalNumber must be below generalCount(game),
    // and the block must be at least generalBlockLength(game) long.
    const QByteArrayView bytes = block.sliced(qsizetype(size) * generalNumber, size);
    GeneralRecordBytes record{};
    std::copy(bytes.cbegin(), bytes.cend(), record.begin());
    return record;
}

// General 0's level is copied into the file's header.
bool writesLevelCopy(int generalNumber, const GeneralEdit &edit)
{
    return generalNumber == 0 && edit.level;
}

} // namespace

General generalAt(QByteArrayView block, Game game, int generalNumber)
{
    return decodeGeneral(recordInBlock(block, game, generalNumber), game);
}

BlockChange generalChange(QByteArrayView block, Game game, int generalNumber, const GeneralEdit &edit)
{
    QList<int> owned;
    const GeneralRecordBytes record = encodeEdit(recordInBlock(block, game, generalNumber), game, edit, owned);
    const int size = generalRecordSize(game);
    // The decided range is this record alone, so a write only needs this record's bytes to be
    // unchanged since the last read; other records may differ.
    const qsizetype at = qsizetype(size) * generalNumber;
    // The new bytes are the whole record: fields the edit leaves unset keep the bytes read from
    // the block.
    BlockChange change{.at = at,
                       .bytes = QByteArray(reinterpret_cast<const char *>(record.data()), size),
                       .decidedFrom = at,
                       .decidedLength = size};
    if (writesLevelCopy(generalNumber, edit))
        change.headerCopies = {{LevelHeaderCopyOffset, record[levelPosition(game) - 1]}};
    return change;
}

QList<ByteRange> generalEditBytes(Game game, int generalNumber, const GeneralEdit &edit)
{
    QList<int> owned;
    // Encoding into a zeroed record only serves to collect the positions the edit's entries own;
    // the bytes themselves are thrown away.
    encodeEdit({}, game, edit, owned);
    std::sort(owned.begin(), owned.end());
    const qint64 recordOffset = GeneralBlockOffset + qint64(generalRecordSize(game)) * generalNumber;
    QList<ByteRange> ranges;
    if (writesLevelCopy(generalNumber, edit))
        ranges.append({LevelHeaderCopyOffset, 1});
    for (const int position : std::as_const(owned)) {
        const qint64 offset = recordOffset + position - 1;
        // Neighbouring positions join into one range: an LB HP edit owns 17 and 18 and yields a
        // single two-byte range at recordOffset + 16.
        if (!ranges.isEmpty() && ranges.last().offset + ranges.last().length == offset)
            ++ranges.last().length;
        else
            ranges.append({offset, 1});
    }
    return ranges;
}
