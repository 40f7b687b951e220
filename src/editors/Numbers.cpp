// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The number rule's texts are translated under a context of their own.
struct NumberRule {
    Q_DECLARE_TR_FUNCTIONS(NumberRule)
};

} // namespace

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

QString numberProblemText(NumberProblem problem)
{
    switch (problem) {
    case NumberProblem::None:
        break;
    case NumberProblem::Empty:
        return NumberRule::tr("数值不能为空");
    case NumberProblem::NotANumber:
        return NumberRule::tr("只能输入数值");
    case NumberProblem::BelowZero:
        return NumberRule::tr("数值不能小于0");
    }
    return QString();
}
