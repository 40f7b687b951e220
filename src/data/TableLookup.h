// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <iterator>

// The entry at index in the player's language, or the empty text when index
// lies outside the table. The tables hold the Simplified names, which are
// also the source texts of their translations, under the table's context.
template <std::size_t N>
QString tableEntry(const char *context, const char *const (&table)[N], int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return QCoreApplication::translate(context, table[index]);
}
