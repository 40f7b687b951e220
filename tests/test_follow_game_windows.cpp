// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Coming back from the game as Windows reports it (Windows' own platform):
// game_window.exe, started beside the test, takes the foreground with a
// window of its own while the test saves as the game, then gives the
// foreground back to the editor's window.

#include "Functions.h"
#include "PlayerTexts.h"

#include <QProcess>

namespace {

// The game's window in the foreground from the moment it is made until
// it gives the foreground back. Windows activates the editor's window on
// the editor's own thread, so the test runs its event loop meanwhile.
class GameWindow {
public:
    explicit GameWindow(const QWidget &editor)
    {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/game_window.exe"),
                      {QString::number(quintptr(editor.winId()))});
        while (!program.canReadLine() && program.waitForReadyRead(60000)) { }
        inForeground = program.readLine().trimmed() == "foreground";
    }
    ~GameWindow() { finish(); }

    // Asks it to give the foreground back to the editor's window.
    void giveBack() { program.write("\n"); }

    // Once it ended: whether the editor's window came to the foreground.
    bool finish()
    {
        program.closeWriteChannel();
        return program.waitForFinished(60000) && program.exitCode() == 0;
    }

    bool inForeground = false;

private:
    QProcess program;
};

// The cash as the game saves it.
const int GamesCash = 123456;

void saveCashAsTheGame(const QString &path)
{
    QByteArray bytes = readFile(path);
    putBytes(bytes, CashOffset, {GamesCash & 0xFF, (GamesCash >> 8) & 0xFF, GamesCash >> 16});
    writeFile(path, bytes);
}

// The player goes to the game, which saves the cash, and comes back to
// the editor's window.
void playInTheGame(const WindowFixture &f, const QString &save)
{
    GameWindow game(f.window);
    QVERIFY(game.inForeground);
    QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    saveCashAsTheGame(save);
    game.giveBack();
    QTRY_VERIFY(f.window.isActiveWindow());
    QVERIFY(game.finish());
}

} // namespace

class TestFollowGameWindows : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    // Nothing pending: the field shows the game's cash, without a message.
    void nothingPendingShowsWhatTheGameSaved()
    {
        const SavePair pair(folders.next());
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        QVERIFY(f.field(QStringLiteral("valueField"))->text() != QString::number(GamesCash));

        playInTheGame(f, pair.data);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(f.field(QStringLiteral("valueField"))->text(), QString::number(GamesCash));
        QCOMPARE(f.dialogs.texts(), QStringList());
    }

    // An entry pending: it stays, and the player is told.
    void pendingEntryStays()
    {
        const SavePair pair(folders.next());
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("7"));

        playInTheGame(f, pair.data);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.texts(),
                 QStringList{gameSavedPendingText(QStringLiteral("现金"), QStringLiteral("修改现金"), pair.data)});
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestFollowGameWindows)
#include "test_follow_game_windows.moc"
