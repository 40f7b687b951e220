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

qint32 cashAmount(QByteArrayView block)
{
    return quint8(block[0]) + 256 * quint8(block[1]) + 65536 * quint8(block[2]);
}

qint32 cashLimit(qint32 shownAmount)
{
    return std::max(MaxNewCash, shownAmount);
}

BlockChange cashChange(QByteArrayView block, qint32 amount)
{
    Q_ASSERT(block.size() == CashPlace.length);
    const char bytes[] = {char(amount % 256), char(amount / 256 % 256), char(amount / 65536)};
    return {.bytes = QByteArray(bytes, sizeof bytes)};
}

int shownTurn(QByteArrayView block)
{
    return quint8(block[0]) + 1;
}

int turnLimit(QByteArrayView block)
{
    return quint8(block[1]);
}

int lastTurnToEnter(QByteArrayView block)
{
    return turnLimit(block) - 1;
}

BlockChange turnChange(QByteArrayView block, int turn)
{
    Q_ASSERT(block.size() == TurnPlace.length);
    return {.bytes = QByteArray(1, char(turn - 1)), .headerCopies = {{TurnPlace.headerCopies[0], quint8(turn)}}};
}

int loyalty(QByteArrayView block)
{
    return quint8(block[0]);
}

BlockChange loyaltyChange(QByteArrayView block, int loyalty)
{
    Q_ASSERT(block.size() == LoyaltyPlace.length);
    return {.bytes = QByteArray(1, char(loyalty))};
}
