// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StockAndValueBytes.h"

#include "../data/Equipment.h"

QList<qint16> equipStockCodes(const EquipStockBytes &block)
{
    QList<qint16> codes;
    for (int slot = 0; slot < SaveLayout::EquipStockSlots; ++slot) {
        if (const int code = block[3 * slot]; code < NoEquipmentCode)
            codes.append(qint16(code));
    }
    return codes;
}

EquipStockBytes equipStockBlock(const QList<qint16> &codes)
{
    EquipStockBytes block;
    block.fill(0xFF);
    for (int entry = 0; entry < codes.size() && entry < SaveLayout::EquipStockSlots; ++entry) {
        const int code = codes.at(entry);
        const EntryBytes defaults = equipmentEntryDefaultsForCode(code);
        block[3 * entry] = quint8(code);
        block[3 * entry + 1] = defaults.byte2;
        block[3 * entry + 2] = defaults.byte3;
    }
    return block;
}

qint32 cashAmount(const CashBytes &bytes)
{
    return bytes[0] + 256 * bytes[1] + 65536 * bytes[2];
}

CashBytes cashBytes(qint32 amount)
{
    return {quint8(amount % 256), quint8(amount / 256 % 256), quint8(amount / 65536)};
}

int shownTurn(const TurnBytes &bytes)
{
    return bytes[0] + 1;
}

int turnLimit(const TurnBytes &bytes)
{
    return bytes[1];
}

int lastTurnToEnter(const TurnBytes &bytes)
{
    return turnLimit(bytes) - 1;
}

BlockChange turnChange(int turn)
{
    return {.bytes = QByteArray(1, char(turn - 1)), .headerCopies = {{SaveLayout::TurnHeaderCopyOffset, quint8(turn)}}};
}

ItemCounts itemCounts(QByteArrayView block)
{
    ItemCounts counts;
    for (int kind = 0; kind < ItemKindCount; ++kind)
        counts[kind] = quint8(block[kind]);
    return counts;
}

BlockChange itemCountsChange(const ItemCounts &counts)
{
    QByteArray bytes;
    for (const int count : counts)
        bytes.append(char(count));
    return {.bytes = bytes};
}

int loyalty(QByteArrayView block)
{
    return quint8(block[0]);
}

BlockChange loyaltyChange(int loyalty)
{
    return {.bytes = QByteArray(1, char(loyalty))};
}
