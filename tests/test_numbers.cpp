// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number rules of the edit fields: what counts as a number, its value,
// and rounding.

#include "session/Numbers.h"

#include <QLocale>
#include <QTest>
#include <clocale>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // Accepted text is ASCII decimal with an optional single sign, fraction and exponent. Only
        // plain spaces may surround it: a tab or U+3000 makes the text non-numeric.
        QTest::newRow("12") << "12" << true << 12.0;
        QTest::newRow("-3") << "-3" << true << -3.0;
        QTest::newRow("+5") << "+5" << true << 5.0;
        QTest::newRow("-0") << "-0" << true << 0.0;
        QTest::newRow("0.5") << "0.5" << true << 0.5;
        QTest::newRow(".5") << ".5" << true << 0.5;
        QTest::newRow("5.") << "5." << true << 5.0;
        QTest::newRow("1e3") << "1e3" << true << 1000.0;
        QTest::newRow("1E+3") << "1E+3" << true << 1000.0;
        QTest::newRow("2.5e-1") << "2.5e-1" << true << 0.25;
        QTest::newRow("blanks around") << " 42 " << true << 42.0;
        // A value that underflows is accepted as 0, while one that overflows a double, like 1e309
        // below, is refused.
        QTest::newRow("tiny") << "1e-400" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks") << "   " << false << 0.0;
        QTest::newRow("full-width blank") << "\u3000" << false << 0.0;
        QTest::newRow("full-width blank around") << "\u300042" << false << 0.0;
        QTest::newRow("tab") << "\t42" << false << 0.0;
        QTest::newRow("12a") << "12a" << false << 0.0;
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("e") << "e" << false << 0.0;
        QTest::newRow("1e") << "1e" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("dot only") << "." << false << 0.0;
        QTest::newRow("1e309") << "1e309" << false << 0.0;
        QTest::newRow("0x10") << "0x10" << false << 0.0;
        QTest::newRow("1,000") << "1,000" << false << 0.0;
        QTest::newRow("decimal comma") << "2,5" << false << 0.0;
        QTest::newRow("full-width digits") << "\uFF11\uFF12" << false << 0.0;
        QTest::newRow("Arabic-Indic digits") << "\u0661" << false << 0.0;
        QTest::newRow("NaN") << "NaN" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        // Ten thousand nines overflow a double and are refused, while the 10000-character fraction
        // parses. So length alone does not make text non-numeric.
        QTest::newRow("10000 digits") << QString(10000, u'9') << false << 0.0;
        QTest::newRow("10000-character fraction") << QStringLiteral("0.") + QString(9998, u'1') << true << 0.1111111111111111;
    }
    // clang-format on

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        // Every row checks that parseNumber and isNumeric agree. The value is compared only when
        // the text is numeric, since parsed is empty otherwise.
        const std::optional<double> parsed = parseNumber(text);
        QCOMPARE(parsed.has_value(), numeric);
        QCOMPARE(isNumeric(text), numeric);
        if (numeric)
            QCOMPARE(*parsed, value);
    }

    // The player's locale changes nothing: a decimal comma is not a number
    // and a decimal point is, whatever the system says.
    void parseIgnoresTheLocale()
    {
        // Both Qt's default locale and the C library locale are switched to German, so a parser
        // reading either would see a decimal comma. Qt's locale is restored afterwards and the C
        // locale reset to "C".
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // setlocale returns null when the locale is not installed. The checks still run, with only
        // Qt's default locale changed.
        const bool systemGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QCOMPARE(parseNumber(QStringLiteral("2.5")), std::optional<double>(2.5));
        QVERIFY(!parseNumber(QStringLiteral("2,5")));
        QCOMPARE(parseNumber(QStringLiteral("1e3")), std::optional<double>(1000.0));
        QLocale::setDefault(previous);
        std::setlocale(LC_ALL, "C");
        if (!systemGerman)
            qInfo("de_DE.UTF-8 is not installed; only Qt's default locale was German");
    }

    // clang-format off
    void roundsHalfToEven_data()
    {
        // A tie goes to the even neighbour: 12.5 gives 12, 13.5 gives 14. Negatives are handled
        // alike, so -1.5 gives -2 and -0.5 gives zero.
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("rounded");
        QTest::newRow("12.5") << 12.5 << 12.0;
        QTest::newRow("13.5") << 13.5 << 14.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-0.4") << -0.4 << 0.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-0.6") << -0.6 << -1.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("254.6") << 254.6 << 255.0;
    }
    // clang-format on

    void roundsHalfToEven()
    {
        QFETCH(double, number);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfEven(number), rounded);
    }

    // The result rounds half to even, then clamps. The cut flag follows the number before
    // rounding: 255.4 is cut though it rounds to 255, while 1.4 is not cut. 254.5 rounds to 254,
    // and 99.5 rounds to 100, which clamps to 99.
    void cutToLimitAndRange()
    {
        QCOMPARE(cutToLimit(255.4, 255).value, 255);
        QVERIFY(cutToLimit(255.4, 255).cut);
        QCOMPARE(cutToLimit(254.5, 255).value, 254);
        QVERIFY(!cutToLimit(255, 255).cut);
        QCOMPARE(cutToRange(0.5, 1, 99).value, 1);
        QVERIFY(cutToRange(0.5, 1, 99).cut);
        QCOMPARE(cutToRange(99.5, 1, 99).value, 99);
        QCOMPARE(cutToRange(1.4, 1, 99).value, 1);
        QVERIFY(!cutToRange(1.4, 1, 99).cut);
        // A number far below the range clamps to the lower bound instead of overflowing the int
        // result.
        QCOMPARE(cutToRange(-1e300, 1, 29).value, 1);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
