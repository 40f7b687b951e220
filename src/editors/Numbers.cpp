// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <QLocale>
#include <QRegularExpression>

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

std::optional<double> parseNumber(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = trimBlanks(text);
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    // The grammar is checked above; the C locale only converts. A result too
    // small to represent comes back as (nearly) zero, which is what it is.
    const double value = QLocale::c().toDouble(trimmed);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
