// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

// The number rules every edit field shares. Numbers are read in the C locale
// whatever the player's locale is: an optional sign, ASCII digits with an
// optional decimal point and fraction, an optional exponent. Hex, "inf",
// "nan", full-width digits and thousands separators are not numbers, nor is
// anything too large to be finite.

// Only U+0020 counts as a blank; a full-width space is text like any other.
QString trimBlanks(const QString &text);

// The value of text (blanks trimmed), or nothing when it is not numeric.
std::optional<double> parseNumber(const QString &text);

inline bool isNumeric(const QString &text)
{
    return parseNumber(text).has_value();
}

// The number rule of every edit field: what is wrong with an entry, if
// anything. Where negatives are refused, a number that rounds below 0 is.
enum class NumberProblem { None, Empty, NotANumber, BelowZero };
enum class Negatives { Allowed, Refused };
NumberProblem numberProblem(const QString &text, Negatives negatives = Negatives::Allowed);
// The same rule with the number read, so that an entry is parsed once.
struct NumberEntry {
    NumberProblem problem;
    double value = 0; // when there is no problem
};
NumberEntry readNumberEntry(const QString &text, Negatives negatives);

// To the nearest whole number, an exact half to the even neighbour
// (12.5 -> 12, 13.5 -> 14). qRound would round halves away from zero.
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

// A number as it is stored under an upper limit: above the limit it becomes
// the limit (and the field is to show it), otherwise it is rounded.
struct LimitedNumber {
    qint64 value;
    bool cut;
};

inline LimitedNumber cutToLimit(double number, qint64 limit)
{
    if (number > double(limit))
        return {limit, true};
    return {qint64(roundHalfEven(number)), false};
}

// A number brought into low..high: outside it becomes the nearer end (and
// the field is to show it), inside it is rounded.
inline LimitedNumber cutToRange(double number, qint64 low, qint64 high)
{
    if (number > double(high))
        return {high, true};
    if (number < double(low))
        return {low, true};
    return {qint64(roundHalfEven(number)), false};
}

// The range a save takes a number field's entry into: above `highest` an
// entry becomes `highest`; below `lowest`, where there is one, it becomes
// `lowest`; without one, a negative entry is refused.
struct NumberRange {
    qint64 highest;
    std::optional<qint64> lowest = std::nullopt;
};

// Which of a page's number fields, in the page's order, hold another
// number than the one shown from the file there (or no number).
QList<bool> numbersChanged(const QStringList &entries, const QList<qint64> &shown);

// A page's number entries as "保存修改" takes them, in the page's order. A
// field that still holds the number shown there is left alone (empty): its
// bytes are kept, also above the field's limit. Every other entry must pass
// the number rule, and is cut into its range and rounded.
struct EnteredNumbers {
    QList<std::optional<qint64>> values;
    QList<bool> cut; // the value is not what the field holds: the field is to show it
    // The first field whose entry breaks the number rule, and how; then
    // nothing is to be saved.
    qsizetype refused = -1;
    NumberProblem problem = NumberProblem::None;
};
EnteredNumbers readEntries(const QStringList &entries, const QList<NumberRange> &ranges, const QList<qint64> &shown);
