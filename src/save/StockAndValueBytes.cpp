// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StockAndValueBytes.h"

#include "../data/Equipment.h"

#include <algorithm>

QList<qint16> equipStockCodes(QByteArrayView block)
{
    Q_ASSERT(block.size() == EquipStockPlace.length);
    QList<qint16> codes;
    for (int slot = 0; slot < EquipStockSlots; ++slot) {
        if (const int code = quint8(block[3 * slot]); code < NoEquipmentCode)
            codes.append(qint16(code));
    }
    return codes;
}

BlockChange equipStockChange(QByteArrayView block, const QList<qint16> &codes)
{
    QByteArray bytes(block.size(), char(0xFF));
    for (int entry = 0; entry < codes.size() && entry < EquipStockSlots; ++entry) {
        const int code = codes.at(entry);
        const EntryBytes defaults = equipmentEntryDefaultsForCode(code);
        bytes[3 * entry] = char(code);
        bytes[3 * entry + 1] = char(defaults.byte2);
        bytes[3 * entry + 2] = char(defaults.byte3);
    }
    return {.bytes = bytes};
}

ItemCounts itemCounts(QByteArrayView block)
{
    ItemCounts counts;
    for (int kind = 0; kind < ItemKindCount; ++kind)
        counts[kind] = quint8(block[kind]);
    return counts;
}

BlockChange itemCountsChange(QByteArrayView block, const ItemCounts &counts)
{
    Q_ASSERT(block.size() == ItemKindCount);
    QByteArray bytes;
    for (const int count : counts)
        bytes.append(char(count));
    return {.bytes = bytes};
}

qint64 numberIn(const NumberBlock &numberBlock, QByteArrayView block)
{
    if (numberBlock.number)
        return numberBlock.number(block);
    qint64 number = 0;
    for (qsizetype i = block.size() - 1; i >= 0; --i)
        number = 256 * number + quint8(block[i]);
    return number;
}

qint64 highestEntry(const NumberBlock &numberBlock, QByteArrayView block)
{
    return numberBlock.highest ? numberBlock.highest(block) : numberBlock.high;
}

BlockChange numberChange(const NumberBlock &numberBlock, QByteArrayView block, qint64 number)
{
    Q_ASSERT(block.size() == numberBlock.place.length);
    if (numberBlock.change)
        return numberBlock.change(block, number);
    QByteArray bytes(block.size(), Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(number % 256);
        number /= 256;
    }
    return {.bytes = bytes};
}

qint64 cashLimit(QByteArrayView block)
{
    return std::max(qint64(MaxNewCash), numberIn(Cash, block));
}

qint64 shownTurn(QByteArrayView block)
{
    return quint8(block[0]) + 1;
}

qint64 turnLimit(QByteArrayView block)
{
    return quint8(block[1]);
}

qint64 lastTurnToEnter(QByteArrayView block)
{
    return turnLimit(block) - 1;
}

BlockChange turnChange(QByteArrayView, qint64 turn)
{
    return {.bytes = QByteArray(1, char(turn - 1)), .headerCopies = {{TurnCount.place.headerCopies[0], quint8(turn)}}};
}
