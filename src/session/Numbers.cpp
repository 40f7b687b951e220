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

NumberEntry readNumberEntry(const QString &text, Negatives negatives)
{
    if (trimBlanks(text).isEmpty())
        return {NumberProblem::Empty};
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return {NumberProblem::NotANumber};
    if (negatives == Negatives::Refused && roundHalfEven(*number) < 0)
        return {NumberProblem::BelowZero};
    return {NumberProblem::None, *number};
}

NumberProblem numberProblem(const QString &text, Negatives negatives)
{
    return readNumberEntry(text, negatives).problem;
}

QList<bool> numbersChanged(const QStringList &entries, const QList<qint64> &shown)
{
    Q_ASSERT(entries.size() == shown.size());
    QList<bool> changed;
    for (qsizetype i = 0; i < entries.size(); ++i)
        changed.append(parseNumber(entries[i]) != double(shown[i]));
    return changed;
}

EnteredNumbers readEntries(const QStringList &entries, const QList<NumberRange> &ranges, const QList<qint64> &shown)
{
    Q_ASSERT(entries.size() == ranges.size());
    const QList<bool> changed = numbersChanged(entries, shown);
    EnteredNumbers entered;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entered.values.append(std::nullopt);
        entered.cut.append(false);
        if (!changed[i])
            continue;
        const NumberRange &range = ranges[i];
        const NumberEntry entry = readNumberEntry(entries[i], range.lowest ? Negatives::Allowed : Negatives::Refused);
        if (entry.problem != NumberProblem::None) {
            entered.refused = i;
            entered.problem = entry.problem;
            return entered;
        }
        const LimitedNumber value = range.lowest ? cutToRange(entry.value, *range.lowest, range.highest)
                                                 : cutToLimit(entry.value, range.highest);
        entered.values.last() = value.value;
        entered.cut.last() = value.cut;
    }
    return entered;
}
