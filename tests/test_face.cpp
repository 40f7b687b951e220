// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which face the window takes from the system's UI languages.

#include "app/Face.h"

#include <QTest>

// Registering Face lets QTest use it as a data column and lets QFETCH read it back.
Q_DECLARE_METATYPE(Face)

class TestFace : public QObject {
    Q_OBJECT

private slots:
    void firstChineseLanguageDecides_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<Face>("face");
        // Each row gives the language list in the system's order and the face expected from it.
        const auto T = Face::Traditional;
        const auto S = Face::Simplified;
        QTest::newRow("Taiwan") << QStringList{"zh-TW"} << T;
        QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << T;
        QTest::newRow("Macao") << QStringList{"zh-MO"} << T;
        // A Hant script tag makes the face Traditional whatever the region, and Hans below makes
        // it Simplified even in Hong Kong.
        QTest::newRow("Traditional script") << QStringList{"zh-Hant"} << T;
        QTest::newRow("Traditional script in China") << QStringList{"zh-Hant-CN"} << T;
        QTest::newRow("Traditional script and region") << QStringList{"zh-Hant-TW"} << T;
        QTest::newRow("Taiwan, POSIX spelling") << QStringList{"zh_TW"} << T;
        // Not only zh counts: Cantonese in Hong Kong also gives Traditional.
        QTest::newRow("Cantonese in Hong Kong") << QStringList{"yue-HK"} << T;
        QTest::newRow("China") << QStringList{"zh-CN"} << S;
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << S;
        QTest::newRow("Chinese, no region") << QStringList{"zh"} << S;
        QTest::newRow("Simplified script in Hong Kong") << QStringList{"zh-Hans-HK"} << S;
        // Languages that are not Chinese are skipped, and the first Chinese one decides, whatever
        // follows it.
        QTest::newRow("English first, then Taiwan") << QStringList{"en-US", "zh-TW"} << T;
        QTest::newRow("German, China, then Taiwan") << QStringList{"de", "zh-CN", "zh-TW"} << S;
        QTest::newRow("Taiwan, then China") << QStringList{"zh-TW", "zh-CN"} << T;
        // With no Chinese language at all, an empty list or the C locale included, the face falls
        // back to Simplified.
        QTest::newRow("no Chinese") << QStringList{"en-US", "de-DE", "ja-JP"} << S;
        QTest::newRow("Japanese only") << QStringList{"ja"} << S;
        QTest::newRow("nothing") << QStringList{} << S;
        QTest::newRow("C locale") << QStringList{"C"} << S;
    }

    void firstChineseLanguageDecides()
    {
        QFETCH(QStringList, languages);
        QFETCH(Face, face);
        QCOMPARE(faceForLanguages(languages), face);
    }

    // The Simplified face installs nothing: its texts are the code's own.
    void simplifiedFaceLeavesTheSourceTexts()
    {
        QVERIFY(installFace(Face::Simplified));
        // translate returns its source text when no translator supplies one, so the text comes
        // back as written.
        QCOMPARE(QCoreApplication::translate("General", "刘备"), QStringLiteral("刘备"));
    }
};

QTEST_MAIN(TestFace)
#include "test_face.moc"
