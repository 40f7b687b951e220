// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// No Simplified character is left in the Traditional texts: OpenCC's three
// Traditional standards (s2t, Taiwan's s2tw, Hong Kong's s2hk) each leave
// a Traditional text as it is, up to their own choice among variants
// (Taiwan writes 群 where s2t writes 羣). A text that all three change still
// holds a Simplified character.

#include "Translations.h"

#include <QProcess>
#include <QTest>

namespace {

// The texts converted by OpenCC, one a line; the line breaks inside a text
// travel as characters of the private use area.
QStringList converted(const QStringList &texts, const QString &configuration)
{
    QStringList lines;
    for (QString text : texts)
        lines.append(text.replace(QLatin1Char('\r'), QChar(0xE000)).replace(QLatin1Char('\n'), QChar(0xE001)));
    const QString input = lines.join(QLatin1Char('\n'));
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), configuration + QStringLiteral(".json")});
    if (!opencc.waitForStarted())
        qFatal("opencc cannot be started");
    opencc.write(input.toUtf8() + '\n');
    opencc.closeWriteChannel();
    opencc.waitForFinished();
    QString output = QString::fromUtf8(opencc.readAllStandardOutput());
    output.chop(1);
    QStringList converted = output.split(QLatin1Char('\n'));
    for (QString &text : converted)
        text.replace(QChar(0xE000), QLatin1Char('\r')).replace(QChar(0xE001), QLatin1Char('\n'));
    return converted;
}

// The texts that every standard changes.
QStringList stillSimplified(const QStringList &texts)
{
    const QStringList s2t = converted(texts, QStringLiteral("s2t"));
    const QStringList s2tw = converted(texts, QStringLiteral("s2tw"));
    const QStringList s2hk = converted(texts, QStringLiteral("s2hk"));
    if (s2t.size() != texts.size() || s2tw.size() != texts.size() || s2hk.size() != texts.size())
        qFatal("opencc gave a different number of lines");
    QStringList left;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (s2t[i] != texts[i] && s2tw[i] != texts[i] && s2hk[i] != texts[i])
            left.append(QStringLiteral("\"%1\" (s2tw: \"%2\")").arg(texts[i], s2tw[i]));
    }
    return left;
}

} // namespace

class TestTraditionalCharacters : public QObject {
    Q_OBJECT

    QList<Message> messages = readTranslations(QStringLiteral(TRANSLATIONS_DIR "/e5s-editor_zh_Hant.ts"));

private slots:
    void noTranslationHoldsASimplifiedCharacter()
    {
        QStringList texts;
        for (const Message &message : messages)
            texts.append(message.translation);
        QVERIFY(texts.size() > 100);
        const QStringList left = stillSimplified(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    }

    // The check itself: what it finds and what it leaves.
    void theCheckTellsSimplifiedFromTraditional_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("simplified");
        QTest::newRow("a Simplified name") << QStringLiteral("刘备") << true;
        QTest::newRow("a Simplified sentence") << QStringLiteral("请先从文件菜单打开相应存档") << true;
        QTest::newRow("one Simplified character") << QStringLiteral("存檔修改器 档") << true;
        QTest::newRow("a Traditional name") << QStringLiteral("劉備") << false;
        QTest::newRow("Taiwan's variant") << QStringLiteral("群雄") << false;
        QTest::newRow("Hong Kong's variant") << QStringLiteral("羣雄") << false;
        QTest::newRow("the same in both") << QStringLiteral("曹操") << false;
        QTest::newRow("lines") << QStringLiteral("劉備\r\n关羽") << true;
    }

    void theCheckTellsSimplifiedFromTraditional()
    {
        QFETCH(QString, text);
        QFETCH(bool, simplified);
        QCOMPARE(stillSimplified({QStringLiteral("劉備"), text, QStringLiteral("曹操")}).size(), simplified ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestTraditionalCharacters)
#include "test_traditional_characters.moc"
