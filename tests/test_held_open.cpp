// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program holding the save open without sharing, as the game does
// while it saves (Windows only): choosing a function or "保存修改" gets one
// message in plain words, with Windows' own reason; nothing is written; the
// entry stays on screen; and once the program lets go, the same action
// works. The other program is hold_open.exe, started beside the test.

#include "Functions.h"
#include "PlatformFocus.h"
#include "PlayerTexts.h"

#include <QProcess>
#include <windows.h>

namespace {

// Windows' own words for an error, in the system's language, without the
// closing stop.
QString windowsWords(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    if (words.endsWith(QLatin1Char('.')) || words.endsWith(QChar(0x3002)))
        words.chop(1);
    return words;
}

enum class Moment { Choosing, Saving };

// What the player is told while another program holds the function's file.
QString heldOpenMessage(const FunctionRow &row, const QString &path, Moment moment)
{
    const QString cause = QStringLiteral("游戏或其他程序正在使用存档文件");
    const QString reason = windowsWords(ERROR_SHARING_VIOLATION);
    const QString close = QStringLiteral("请关闭游戏或正在使用存档的其他程序，再");
    if (moment == Moment::Choosing)
        return notShown(row, cause, close + QStringLiteral("从“功能”菜单选择“%1”"), path, reason);
    return notSaved(row, cause, close + QStringLiteral("按“保存修改”"), path, reason);
}

// hold_open.exe holding a file from the moment it says so until released.
class OtherProgram {
public:
    explicit OtherProgram(const QString &path)
    {
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/hold_open.exe"),
                      {QDir::toNativeSeparators(path)});
        while (!program.canReadLine() && program.waitForReadyRead(60000)) { }
        holds = program.readLine().trimmed() == "holding";
    }
    ~OtherProgram() { release(); }

    void release()
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.write("\n");
        program.closeWriteChannel();
        if (!program.waitForFinished(60000))
            qFatal("hold_open.exe did not let go of the file");
    }

    QProcess program;
    bool holds = false;
};

} // namespace

class TestHeldOpen : public QObject {
    Q_OBJECT

    FreshFolders folders;
    QHash<QString, QByteArray> savedFiles; // by function: its file after a save nobody was in the way of

    // Another function than this one, to be on screen before it.
    static const char *anotherMenu(const QString &menu)
    {
        return menu == QLatin1String("editCashAction") ? "editLoyaltyAction" : "editCashAction";
    }

    static void everyFunction()
    {
        QTest::addColumn<QString>("menu");
        for (const QString &menu : Menus)
            QTest::newRow(qPrintable(menu)) << menu;
    }

private slots:
    // Each function's edit saved with no other program about: what the
    // retries must give.
    void initTestCase()
    {
        for (const QString &menu : Menus)
            savedFiles[menu] = saveEditAlone(functionRow(menu), folders.newPair()).file;
    }

    void saveWhileAnotherProgramHoldsTheSave_data() { everyFunction(); }

    void saveWhileAnotherProgramHoldsTheSave()
    {
        QFETCH(QString, menu);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        const QByteArray before = readFile(file);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        const QString shown = functionRow(menu).editShown(f);
        {
            OtherProgram other(file);
            QVERIFY(other.holds);
            f.pressSave();
            QCOMPARE(f.dialogs.texts(), QStringList{heldOpenMessage(functionRow(menu), file, Moment::Saving)});
            QCOMPARE(functionRow(menu).editShown(f), shown);
        }
        QCOMPARE(readFile(file), before);

        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(file), savedFiles[menu]);
    }

    void chooseWhileAnotherProgramHoldsTheSave_data() { everyFunction(); }

    // The function's read is refused: the screen before it stays, and
    // choosing it again once the program let go shows it.
    void chooseWhileAnotherProgramHoldsTheSave()
    {
        QFETCH(QString, menu);
        const SavePair pair = folders.newPair();
        const QString file = functionRow(menu).fileOf(pair);
        const QByteArray before = readFile(file);
        WindowFixture f;
        f.open(pair.data);
        f.choose(anotherMenu(menu));
        const QString otherTitle = f.label(QStringLiteral("titleLabel"))->text();
        {
            OtherProgram other(file);
            QVERIFY(other.holds);
            f.choose(qPrintable(menu));
            QCOMPARE(f.dialogs.texts(), QStringList{heldOpenMessage(functionRow(menu), file, Moment::Choosing)});
            QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), otherTitle);
        }
        f.choose(qPrintable(menu));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.label(QStringLiteral("titleLabel"))->text() != otherTitle);
        QCOMPARE(readFile(file), before);
        functionRow(menu).makeEdit(f);
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(readFile(file), savedFiles[menu]);
    }

    void comeBackWhileAnotherProgramHoldsTheSave_data() { everyFunction(); }

    // Coming back from the game while it holds the save it has just
    // written: nothing is said and the screen stays; coming back once it let
    // go shows what it wrote.
    void comeBackWhileAnotherProgramHoldsTheSave()
    {
        QFETCH(QString, menu);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair = folders.newPair();
        const QString file = row.fileOf(pair);
        WindowFixture f;
        f.open(pair.data);
        f.choose(qPrintable(menu));
        const QString shown = row.editShown(f);

        leaveForAnotherProgram();
        writeFile(file, savedFiles[menu]);
        {
            OtherProgram other(file);
            QVERIFY(other.holds);
            activate(&f.window);
            QCOMPARE(f.dialogs.texts(), QStringList());
            QCOMPARE(row.editShown(f), shown);
            leaveForAnotherProgram();
        }
        activate(&f.window);
        QCOMPARE(f.dialogs.texts(), QStringList());
        QVERIFY(row.editShown(f) != shown);
    }
};

QTEST_MAIN(TestHeldOpen)
#include "test_held_open.moc"
