// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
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
// What the player is told of it: "数值不能为空", ...
QString numberProblemText(NumberProblem problem);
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
