// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StockAndValueBytes.h"

#include "../data/Equipment.h"

#include <algorithm>

QList<StockPiece> equipStockPieces(QByteArrayView block)
{
    // The block must be the whole stock, three bytes for each of the 200 slots.
    Q_ASSERT(block.size() == EquipStockPlace.length);
    QList<StockPiece> pieces;
    for (int slot = 0; slot < EquipStockSlots; ++slot) {
        const StockPiece piece{quint8(block[3 * slot]), quint8(block[3 * slot + 1]), quint8(block[3 * slot + 2])};
        // Empty slots are dropped, so a piece's place in the list is not its slot: pieces after a
        // gap move up, and a later equipStockChange writes them packed from slot 0.
        if (piece.code < NoEquipmentCode)
            pieces.append(piece);
    }
    return pieces;
}

StockPiece newStockPiece(int code)
{
    const EntryBytes defaults = equipmentEntryDefaultsForCode(code);
    return {quint8(code), defaults.byte2, defaults.byte3};
}

BlockChange equipStockChange(QByteArrayView block, const QList<StockPiece> &pieces)
{
    // Every byte starts as 0xFF, so each slot not filled below reads as empty; the old block gives
    // only its size, and none of its bytes are kept.
    QByteArray bytes(block.size(), char(0xFF));
    for (int slot = 0; slot < pieces.size() && slot < EquipStockSlots; ++slot) {
        const StockPiece &piece = pieces.at(slot);
        bytes[3 * slot] = char(piece.code);
        bytes[3 * slot + 1] = char(piece.level);
        bytes[3 * slot + 2] = char(piece.experience);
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

BlockChange itemCountsChange(QByteArrayView block, const ItemCountEdit &counts)
{
    Q_ASSERT(block.size() == ItemKindCount);
    QByteArray bytes = block.toByteArray();
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        // Only kinds with a value are written; the others keep the bytes copied from the block.
        if (counts[kind])
            bytes[kind] = char(*counts[kind]);
    }
    return {.bytes = bytes};
}

qint64 numberIn(const NumberBlock &numberBlock, QByteArrayView block)
{
    if (numberBlock.number)
        return numberBlock.number(block);
    qint64 number = 0;
    // Bytes are taken from the last down, so the first byte is least significant: 40 42 0F gives
    // 15, then 3906, then 1000000.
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
    // The lowest byte goes first, the reverse of numberIn: 999999 (0x0F423F) in three bytes is 3F
    // 42 0F.
    QByteArray bytes(block.size(), Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(number % 256);
        number /= 256;
    }
    return {.bytes = bytes};
}

qint64 cashLimit(QByteArrayView block)
{
    // Cash of 500 gives 999999; a save already holding 1000000 gives 1000000, so it may keep it.
    return std::max(qint64(MaxNewCash), numberIn(Cash, block));
}

qint64 shownTurn(QByteArrayView block)
{
    // The byte counts from 0, so a stored 4 is shown as turn 5.
    return quint8(block[0]) + 1;
}

qint64 turnLimit(QByteArrayView block)
{
    return quint8(block[1]);
}

qint64 lastTurnToEnter(QByteArrayView block)
{
    // A limit of 30 allows turns up to 29; a limit of 1 gives 0, below FirstTurn, so no turn may
    // be entered.
    return turnLimit(block) - 1;
}

BlockChange turnChange(QByteArrayView, qint64 turn)
{
    // Only one byte is given for the two-byte block, so the limit after it is not part of the
    // change; turn 5 writes 4 at the block and 5 at its first header copy.
    return {.bytes = QByteArray(1, char(turn - 1)), .headerCopies = {{TurnCount.place.headerCopies[0], quint8(turn)}}};
}
