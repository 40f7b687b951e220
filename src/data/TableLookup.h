// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <iterator>

// The entry at index, or the empty text when index lies outside the table.
template <std::size_t N>
QString tableEntry(const char16_t *const (&table)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return QString::fromUtf16(table[index]);
}
