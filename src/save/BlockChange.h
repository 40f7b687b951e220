// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// A value for one of a block's header copies: a byte elsewhere in the file
// that the game keeps as a copy of a value in the block.
struct ByteAt {
    qint64 offset;
    quint8 value;
};

// One save of a block: new bytes for part or all of it, and values for its
// header copies, written after the block.
struct BlockChange {
    qsizetype at = 0; // where in the block the new bytes start
    QByteArray bytes;
    // The part of the block the entries were checked and cut against. Its
    // bytes must still be what the editor last read or wrote there, or
    // nothing is written. The whole block unless a function saves one
    // record of it; it always holds the new bytes.
    qsizetype decidedFrom = 0;
    qsizetype decidedLength = -1;
    QList<ByteAt> headerCopies = {};
};
