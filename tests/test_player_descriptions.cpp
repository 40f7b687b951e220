// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player reads about the editor before running it (README, the
// manual page, the AppStream and Debian descriptions, the Windows zip's
// README) names every editing function, in the menu's order, and no other:
// a function added to the menu fails here until every description has it.

#include "Functions.h"
#include "app/Face.h"
#include "editors/FunctionList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

enum class Language { English, Chinese, Traditional };
// Which functions a list names: all of them, or those of one save file.
enum class Saves { Either, DataSave, Companion };

QStringList functionsNamed(Language language, Saves saves)
{
    QStringList names;
    for (const FunctionRow &row : functionRows()) {
        if ((saves == Saves::DataSave && row.inCompanion) || (saves == Saves::Companion && !row.inCompanion))
            continue;
        // The Chinese descriptions call the data as the editor's messages do,
        // in the face they are written in (the test installs the Traditional
        // face's translation).
        if (language == Language::English)
            names.append(QString::fromUtf8(row.describedAs));
        else if (language == Language::Traditional)
            names.append(functionText(row.dataName));
        else
            names.append(QString::fromUtf8(row.dataName));
    }
    return names;
}

// "a, b and c"; "a、b和c".
QString listed(const QStringList &names, Language language)
{
    const bool english = language == Language::English;
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(english ? QStringLiteral(", ") : QStringLiteral("、"))
        + (english ? QStringLiteral(" and ") : QStringLiteral("和")) + names.last();
}

} // namespace

class TestPlayerDescriptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installFace(Face::Traditional)); }

    // Each list stands whole after its verb and ends its sentence, so that a
    // function missing, added at either end or out of order fails. Lines are
    // wrapped anywhere: English is compared with its blanks made single,
    // Chinese with none.
    void namesEveryFunction_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Language>("language");
        QTest::addColumn<Saves>("saves");
        QTest::addColumn<QString>("verb");
        const auto row = [](const char *name, const char *file, Language language, Saves saves, const char *verb) {
            QTest::newRow(name) << QStringLiteral(":/descriptions/%1").arg(QLatin1String(file)) << language << saves
                                << QString::fromUtf8(verb);
        };
        row("README", "README.md", Language::English, Saves::Either, "change");
        row("manual page", "resources/e5s-editor.1", Language::English, Saves::Either, "changes");
        row("manual page, data save", "resources/e5s-editor.1", Language::English, Saves::DataSave, "holds");
        row("manual page, companion save", "resources/e5s-editor.1", Language::English, Saves::Companion, "holds");
        row("AppStream", "resources/io.github.e5s_editor.E5sEditor.metainfo.xml", Language::English, Saves::Either,
            "change");
        row("AppStream, Chinese", "resources/io.github.e5s_editor.E5sEditor.metainfo.xml", Language::Chinese,
            Saves::Either, "修改");
        row("Debian package", "cmake/Packaging.cmake", Language::English, Saves::Either, "changes");
        row("Windows zip", "resources/windows/README.txt.in", Language::English, Saves::Either, "changes");
        row("Windows zip, Chinese", "resources/windows/README.txt.in", Language::Chinese, Saves::Either, "修改");
        row("Windows zip, Traditional", "resources/windows/README.txt.in", Language::Traditional, Saves::Either,
            "修改");
    }
    void namesEveryFunction()
    {
        QFETCH(QString, file);
        QFETCH(Language, language);
        QFETCH(Saves, saves);
        QFETCH(QString, verb);
        QFile description(file);
        QVERIFY2(description.open(QIODevice::ReadOnly), qPrintable(file));
        QString text = QString::fromUtf8(description.readAll());
        const bool english = language == Language::English;
        text = english ? text.simplified() : text.remove(QRegularExpression(QStringLiteral("\\s")));
        const QString list = listed(functionsNamed(language, saves), language);
        const QString sentence = verb + (english ? QStringLiteral(" ") : QString()) + list
            + (english ? QStringLiteral(".") : QStringLiteral("。"));
        QVERIFY2(text.contains(sentence), qPrintable(QStringLiteral("%1 does not say \"%2\"").arg(file, sentence)));
    }
};

QTEST_MAIN(TestPlayerDescriptions)
#include "test_player_descriptions.moc"
