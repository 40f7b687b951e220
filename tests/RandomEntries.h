// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Random choices and the entries a player might type, from a fixed seed, so
// that a random test that fails fails again the same way.

#include "WindowFixture.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QStringList>

class Random {
public:
    explicit Random(quint32 seed)
        : generator(seed)
    {
    }
    int below(int n) { return int(generator.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Entries of every kind a player might type: in range, out of range,
    // fractional, negative, huge, and a few that are no number at all.
    QString entry()
    {
        static const QStringList special{
            QStringLiteral("0"),      QStringLiteral("-0"),      QStringLiteral("-0.4"),     QStringLiteral("-0.6"),
            QStringLiteral("0.5"),    QStringLiteral("12.5"),    QStringLiteral("13.5"),     QStringLiteral("255.4"),
            QStringLiteral("1e3"),    QStringLiteral("1E+3"),    QStringLiteral("1e300"),    QStringLiteral("-1e300"),
            QStringLiteral("999999"), QStringLiteral("1000000"), QStringLiteral("16777216"), QStringLiteral("65535"),
            QStringLiteral(" 42 "),   QStringLiteral("+5"),      QStringLiteral(".5"),       QStringLiteral("5."),
            QStringLiteral(""),       QStringLiteral("abc"),     QStringLiteral("1e309"),    QStringLiteral("0x10"),
        };
        switch (below(4)) {
        case 0:
            return special[below(int(special.size()))];
        case 1:
            return QString::number(below(300));
        case 2:
            return QString::number(below(40000000) - 1000);
        default:
            return QString::number(below(200000) / 100.0 - 10, 'f', 2);
        }
    }

private:
    QRandomGenerator generator;
};

// Random entries in about half the fields. The field left with the focus
// has to pass the leave-field check, as a click on "保存修改" makes sure.
inline void enterRandomly(WindowFixture &f, Random &random, const QList<QLineEdit *> &fields)
{
    for (QLineEdit *field : fields) {
        if (random.chance(50))
            field->setText(random.entry());
    }
    f.focus(fields[random.below(int(fields.size()))]);
}
