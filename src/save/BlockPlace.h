// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// Where a block lies in its save file, and the bytes elsewhere in the file
// that the game keeps as copies of its values (the header copies).
struct BlockPlace {
    qint64 offset;
    qsizetype length;
    QList<qint64> headerCopies = {};

    friend bool operator==(const BlockPlace &, const BlockPlace &) = default;
};
