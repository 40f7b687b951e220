// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the Traditional face, as the system's language chooses it
// (the test runs with a Taiwanese UI language): every text on every screen,
// in every name list, menu and box is one of the translations of
// translations/e5s-editor_zh_Hant.ts, and none keeps a character only the
// Simplified texts have. Qt's own dialogs follow.

#include "Screens.h"
#include "Translations.h"
#include "app/Face.h"
#include "app/HelpTexts.h"
#include "editors/FunctionList.h"

#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

namespace {

bool hasHan(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("\\p{Han}")));
}

} // namespace

class TestTraditionalFace : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QList<Message> messages;
    QList<QRegularExpression> translations; // each translation, %1 standing for any text
    QSet<QChar> simplifiedOnly;             // in a source text, in no translation

    // Why the text is not a text of the Traditional face, or nothing.
    QString fault(const QString &text) const
    {
        for (const Message &message : messages) {
            if (text == message.source && message.source != message.translation)
                return QStringLiteral("shown untranslated");
        }
        for (const QChar c : text) {
            if (simplifiedOnly.contains(c))
                return QStringLiteral("holds the Simplified character %1").arg(c);
        }
        for (const QRegularExpression &translation : translations) {
            if (translation.match(text).hasMatch())
                return QString();
        }
        return QStringLiteral("is no translation");
    }

    void verifyTraditional(const QString &text, const QString &where)
    {
        if (!hasHan(text))
            return;
        const QString problem = fault(text);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: \"%2\" %3").arg(where, text, problem)));
    }

private slots:
    void initTestCase()
    {
        const Face face = installSystemFace();
        QVERIFY2(face == Face::Traditional,
                 qPrintable(QStringLiteral("the system's UI languages %1 gave the Simplified face")
                                .arg(QLocale::system().uiLanguages().join(QLatin1Char(' ')))));
        messages = readTranslations(QStringLiteral(":/ts/e5s-editor_zh_Hant.ts"));
        QVERIFY(messages.size() > 100);
        QSet<QChar> inTranslations;
        for (const Message &message : messages) {
            QStringList pieces = message.translation.split(QRegularExpression(QStringLiteral("%\\d")));
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral(".+"));
            translations.append(QRegularExpression(QStringLiteral("\\A%1\\z").arg(pattern),
                                                   QRegularExpression::DotMatchesEverythingOption));
            for (const QChar c : message.translation)
                inTranslations.insert(c);
        }
        for (const Message &message : messages) {
            for (const QChar c : message.source) {
                if (!inTranslations.contains(c) && hasHan(c))
                    simplifiedOnly.insert(c);
            }
        }
        // The check has something to find: the Simplified texts are made of
        // many characters the Traditional ones replace.
        QVERIFY(simplifiedOnly.contains(u'刘') && simplifiedOnly.contains(u'档'));
    }

    void everyScreenShowsTraditionalTexts_data() { addScreenRows(); }

    void everyScreenShowsTraditionalTexts()
    {
        QFETCH(int, saveLength);
        QFETCH(QString, menu);
        WindowFixture f;
        showScreen(f, dir, saveLength, menu);
        QVERIFY(f.dialogs.messages.isEmpty());
        const QList<ShownText> texts = shownTexts(f);
        QVERIFY(!texts.isEmpty());
        for (const ShownText &shown : texts)
            verifyTraditional(shown.text, shown.control->objectName());
        verifyTraditional(f.window.windowTitle(), QStringLiteral("the caption"));
        for (QAction *entry : f.window.menuBar()->findChildren<QAction *>())
            verifyTraditional(entry->text(), entry->objectName());
    }

    // A few texts as a reader in Taiwan sees them.
    void knownTextsAreTraditional()
    {
        WindowFixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("存檔修改器 A02 by tallowmere"));
        QCOMPARE(f.control<QMenu>(QStringLiteral("fileMenu"))->title(), QStringLiteral("檔案(&F)"));
        showScreen(f, dir, 45000, QStringLiteral("editGeneralsAction"));
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->itemText(0), QStringLiteral("劉備"));
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->itemText(1), QStringLiteral("關羽"));
        QCOMPARE(f.control<QPushButton>(QStringLiteral("saveButton"))->text(), QStringLiteral("儲存修改"));
        QCOMPARE(f.control<QCheckBox>(QStringLiteral("enabledCheck"))->text(), QStringLiteral("啟用該武將"));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("選擇武將"));
    }

    void helpAndAboutAreTraditional()
    {
        WindowFixture f;
        f.choose("instructionsAction");
        f.choose("aboutAction");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("使用說明"));
        QCOMPARE(f.dialogs.messages[1].title, QStringLiteral("版本資訊"));
        for (const ShownMessage &message : f.dialogs.messages) {
            const QStringList lines = message.text.split(QStringLiteral("\r\n"));
            QVERIFY(lines.size() > 2);
            for (const QString &line : lines)
                verifyTraditional(line.trimmed(), message.title);
        }
        // The line naming every function, in the Traditional face's words.
        const QStringList six{QStringLiteral("修改武將"), QStringLiteral("修改裝備"),   QStringLiteral("修改道具"),
                              QStringLiteral("修改現金"), QStringLiteral("修改回合數"), QStringLiteral("修改忠奸值")};
        QCOMPARE(functionsLine(six),
                 QStringLiteral("六大功能：修改武將、修改裝備、修改道具、修改現金、修改回合數和修改忠奸值。"));
        QStringList captions;
        for (const EditingFunction &function : editingFunctions())
            captions.append(functionText(function.caption));
        QVERIFY(buildHelpText().split(QStringLiteral("\r\n")).contains(functionsLine(captions)));
    }

    void messagesAreTraditional()
    {
        WindowFixture f;
        f.open(writeFile(dir.filePath(QStringLiteral("short.e5s")), patternBytes(100)));
        QCOMPARE(f.dialogs.messages.size(), 1);
        verifyTraditional(f.dialogs.messages[0].text, QStringLiteral("a rejected save"));
        // The game named as the help text names it.
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("本修改器目前只支援《新三國志英傑傳》")));
    }

    // Qt's own texts follow the face: the message box's button.
    void qtDialogsFollow()
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("確定"));
    }
};

QTEST_MAIN(TestTraditionalFace)
#include "test_traditional_face.moc"
