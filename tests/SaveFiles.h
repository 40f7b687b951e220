// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Save files for tests, built from bytes the test chooses.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

// Bytes that differ from their neighbours, so a byte written in the wrong
// place shows up.
inline QByteArray patternBytes(int length, int seed = 0)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + seed * 13 + 3) & 0xFF);
    return bytes;
}

inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Sets a file's time of last change.
inline void setLastChange(const QString &path, const QDateTime &time)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(path));
}

// The offsets at which two byte arrays of the same length differ.
inline QList<int> differingOffsets(const QByteArray &before, const QByteArray &after)
{
    QList<int> offsets;
    for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            offsets.append(i);
    }
    return offsets;
}

// A run of bytes in a file.
struct Block {
    int offset;
    int length;
};

inline bool inside(int offset, const QList<Block> &blocks)
{
    return std::any_of(blocks.begin(), blocks.end(),
                       [offset](const Block &b) { return offset >= b.offset && offset < b.offset + b.length; });
}

inline void putBytes(QByteArray &bytes, int offset, std::initializer_list<int> values)
{
    for (int value : values)
        bytes[offset++] = char(value);
}

// Where the functions' bytes lie, the same in both games. In the data save:
constexpr int LevelCopyOffset = 1;   // the header's copy of general 0's level
constexpr int CashOffset = 50;       // 3 bytes, low byte first
constexpr int LoyaltyOffset = 86;    // 1 byte
constexpr int EquipStockOffset = 87; // 200 pieces of 3 bytes
constexpr int EquipStockLength = 600;
constexpr int ItemStockOffset = 687; // 17 counts of 1 byte
constexpr int GeneralBlockOffset = 5343;
// In the companion:
constexpr int TurnCopyOffset = 2; // the header's copy of the turn, counted from 1
constexpr int TurnOffset = 37;    // the turn counted from 0, then the turn limit

// The size of a general's record in a data save of this length: "LB" saves
// are longer than 40000 bytes.
inline int generalRecordSize(qint64 saveLength)
{
    return saveLength > 40000 ? 37 : 32;
}

// A general whose every value lies within the editor's limits, so that
// saving it unchanged writes its bytes back unchanged. Record positions are
// 1-based as the game's record tables count them.
inline QByteArray saneGeneralRecord(bool lb)
{
    QByteArray r;
    r.append(char(0)); // enabled
    if (lb) {
        for (int v : {100, 200, 300, 400, 9999}) // abilities, two bytes each
            r.append(char(v % 256)).append(char(v / 256));
        for (int v : {50, 51, 52, 53, 100}) // attributes
            r.append(char(v));
    } else {
        for (int v : {10, 11, 12, 13, 255})
            r.append(char(v));
        for (int v : {20, 21, 22, 23, 100}) // stored halved
            r.append(char(v));
    }
    // The common tail: HP 1234, MP 56, class 3, level 42, one unedited byte,
    // weapon 4 (6, 99), armour 40 (9, 99), auxiliary 60 (255, 255), six
    // unedited bytes.
    for (int v : {1234 % 256, 1234 / 256, 56, 3, 42, 0x77, 4, 6, 99, 40, 9, 99, 60, 255, 255, 1, 2, 3, 4, 5, 6})
        r.append(char(v));
    return r;
}

// A data save of the given length: pattern bytes with the general block's
// records set to a sane general.
inline QByteArray dataSave(int length, int seed = 0)
{
    QByteArray bytes = patternBytes(length, seed);
    const bool lb = length >= 40001 && length <= 49999;
    const bool cc = length >= 20001 && length <= 24999;
    if (lb || cc) {
        const QByteArray record = saneGeneralRecord(lb);
        const int count = lb ? 43 : 56;
        for (int n = 0; n < count; ++n)
            bytes.replace(GeneralBlockOffset + n * record.size(), record.size(), record);
    }
    return bytes;
}

// What the game itself writes, and the editor's own tests never did: an
// empty equipment slot is FF FF FF; the two bytes after a code are the
// piece's level and experience (an auxiliary's often 01 00); the stock has
// empty slots between pieces; the loyalty is 0 or 100; the item counts run
// high. Each general is one of four kinds, by number modulo 4: every slot
// empty; pieces with levels and experience; disabled with an auxiliary
// reset to FF FF; values past the editor's limits, an odd flag and codes
// outside their slot's category (the game never writes these, but a save
// of another general must keep them).
inline QByteArray gameWrittenGeneralRecord(bool lb, int generalNumber)
{
    QByteArray r = saneGeneralRecord(lb);
    const int size = int(r.size());
    const auto slot = [&](int fromEnd, std::initializer_list<int> bytes) { putBytes(r, size - fromEnd - 1, bytes); };
    const int weapon = 14;
    const int armour = 11;
    const int auxiliary = 8;
    switch (generalNumber % 4) {
    case 0:
        slot(weapon, {0xFF, 0xFF, 0xFF});
        slot(armour, {0xFF, 0xFF, 0xFF});
        slot(auxiliary, {0xFF, 0xFF, 0xFF});
        break;
    case 1:
        slot(weapon, {5, 2, 0});
        slot(armour, {40, 3, 0xFF});
        slot(auxiliary, {68, 1, 0});
        break;
    case 2:
        r[0] = char(0xFF);
        slot(weapon, {20, 2, 27});
        slot(armour, {0xFF, 0xFF, 0xFF});
        slot(auxiliary, {68, 0xFF, 0xFF});
        break;
    default:
        r[0] = char(7); // neither enabled nor disabled
        if (lb) {
            putBytes(r, 1, {10000 % 256, 10000 / 256}); // ability 攻击 past 9999
            r[11] = char(120);                          // attribute 武力 past 100
        } else {
            r[6] = char(110); // attribute 武力 220, past 200
        }
        putBytes(r, size - 21, {10000 % 256, 10000 / 256}); // HP past 9999
        r[size - 18] = char(60);                            // a unit class past the table
        r[size - 17] = char(120);                           // level past 99
        slot(weapon, {40, 1, 0});                           // an armour code in the weapon slot
        slot(armour, {2, 9, 99});                           // a weapon code in the armour slot
        slot(auxiliary, {87, 0, 0});                        // "none" with other bytes
        break;
    }
    return r;
}

// A pair as the game writes it, of either game (by the data save's
// length): general records of the four kinds above, general 0's level in
// the header, loyalty 0 unless told, high item counts, a stock with empty
// slots between pieces of every level, and a companion whose header holds
// the turn counted from 1.
inline QByteArray gameWrittenDataSave(int length, int loyalty = 0)
{
    QByteArray bytes = dataSave(length);
    const bool lb = length > 40000;
    const int count = lb ? 43 : 56;
    for (int n = 0; n < count; ++n) {
        const QByteArray record = gameWrittenGeneralRecord(lb, n);
        bytes.replace(GeneralBlockOffset + n * record.size(), record.size(), record);
    }
    bytes[LevelCopyOffset] = gameWrittenGeneralRecord(lb, 0)[int(saneGeneralRecord(lb).size()) - 17];
    putBytes(bytes, CashOffset, {0xFF, 0x5F, 0x0D}); // 876543
    bytes[LoyaltyOffset] = char(loyalty);
    bytes.replace(EquipStockOffset, EquipStockLength, QByteArray(EquipStockLength, char(0xFF)));
    putBytes(bytes, EquipStockOffset, {76,   0xFF, 0xFF,                   // an auxiliary as new
                                       20,   2,    27,                     // a weapon at level 2 with 27 experience
                                       0xFF, 0xFF, 0xFF,                   // an empty slot between pieces
                                       68,   1,    0,                      // an auxiliary at 01 00
                                       42,   1,    45,                     // armour at level 1
                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // two empty slots
                                       5,    3,    0xFF});                 // a weapon at its group's top level
    putBytes(bytes, ItemStockOffset,
             {60, 200, 230, 247, 212, 255, 250, 255, 255, 255, 228, 240, 254, 243, 252, 255, 255});
    return bytes;
}

inline QByteArray gameWrittenCompanion()
{
    QByteArray bytes = patternBytes(5891, 5);
    bytes[TurnCopyOffset] = char(13);
    bytes[TurnOffset] = char(12);
    bytes[TurnOffset + 1] = char(40);
    return bytes;
}

// A companion save in a battle at the given turn (counted from 0) of the
// given limit.
inline QByteArray companionSave(int turn = 4, int turnLimit = 30)
{
    QByteArray bytes = patternBytes(100, 3);
    bytes[TurnOffset] = char(turn);
    bytes[TurnOffset + 1] = char(turnLimit);
    return bytes;
}

// A save pair in a folder of its own: a data save (an "LB" one unless told)
// and its companion, unless there is none.
struct SavePair {
    explicit SavePair(const QString &folder, const QByteArray &dataBytes = dataSave(45000),
                      const std::optional<QByteArray> &companionBytes = companionSave())
        : data(writeFile(folder + QStringLiteral("/Sv01d.e5s"), dataBytes)),
          companion(folder + QStringLiteral("/Sv01s.e5s"))
    {
        if (companionBytes)
            writeFile(companion, *companionBytes);
    }

    QString data;
    QString companion;
};

// A temporary folder that gives a test a fresh folder inside it whenever
// it asks, so that no two cases share a file.
class FreshFolders {
public:
    // A new folder's path; writeFile makes it.
    QString next() { return dir.filePath(QString::number(++count)); }
    // A path of the test's own naming inside the temporary folder.
    QString filePath(const QString &name) const { return dir.filePath(name); }
    // A save pair in a new folder (an "LB" one unless told).
    SavePair newPair(const QByteArray &dataBytes = dataSave(45000),
                     const std::optional<QByteArray> &companionBytes = companionSave())
    {
        return SavePair(next(), dataBytes, companionBytes);
    }
    // A data save of this length, alone in a new folder: its path.
    QString newDataSave(int length = 45000)
    {
        return writeFile(next() + QStringLiteral("/Sv01d.e5s"), dataSave(length));
    }

private:
    QTemporaryDir dir;
    int count = 0;
};
