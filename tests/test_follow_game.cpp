// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player keeps the game running beside the editor: coming back from
// the game, a page with nothing pending shows what the game saved, and a
// page with unsaved entries keeps them and says that the game saved. The
// focus leaves and comes back the way a platform tells Qt of it.

#include "PlatformFocus.h"
#include "PlayerTexts.h"
#include "Screens.h"

#include <QMessageBox>
#include <filesystem>

namespace {

const int ChosenGeneral = 3;

// The bytes of the function's file that the game changes: the block (for
// the generals, the chosen general's record) and its header copy.
QList<Block> gamesBytes(const FunctionRow &row, const SavePair &pair)
{
    if (!row.perGeneral)
        return row.headerCopy < 0 ? QList<Block>{row.block} : QList<Block>{row.block, {row.headerCopy, 1}};
    const int size = generalRecordSize(QFileInfo(pair.data).size());
    return {{row.block.offset + size * ChosenGeneral, size}};
}

// The file as the game saves it: every byte of the function's changed.
QByteArray savedByTheGame(const FunctionRow &row, const SavePair &pair)
{
    QByteArray bytes = readFile(row.fileOf(pair));
    for (const Block &block : gamesBytes(row, pair)) {
        for (int offset = block.offset; offset < block.offset + block.length; ++offset)
            bytes[offset] = char(bytes[offset] + 1);
    }
    return bytes;
}

enum class GameWrites {
    InPlace,     // truncates the file and writes it anew
    RenamedOver, // writes a new file and renames it over the save
};

void writeAsTheGame(const QString &path, const QByteArray &bytes, GameWrites how)
{
    if (how == GameWrites::InPlace) {
        writeFile(path, bytes);
        return;
    }
    const QString newFile = writeFile(path + QStringLiteral(".new"), bytes);
    std::filesystem::rename(newFile.toStdWString(), path.toStdWString());
}

// What a window shows with the function chosen anew on these files.
QStringList shownWhenChosen(const FunctionRow &row, const SavePair &pair)
{
    WindowFixture f;
    f.open(pair.data);
    chooseFunction(f, row, ChosenGeneral);
    return screenShows(f);
}

// What a window shows with the function chosen on a copy of the pair in
// a folder of its own, the function's file holding the game's save.
QStringList shownOnTheGamesSave(const FunctionRow &row, const SavePair &pair, const QByteArray &byTheGame,
                                const QString &folder)
{
    const SavePair gamesPair(folder, readFile(pair.data), readFile(pair.companion));
    writeFile(row.fileOf(gamesPair), byTheGame);
    return shownWhenChosen(row, gamesPair);
}

// What coming back and a save then tell of the function's data, with
// general n on screen.
QString pendingMessage(const FunctionRow &row, const QString &path, int general = ChosenGeneral)
{
    return gameSavedPendingText(row.dataNamed(general), QString::fromUtf8(row.caption), path);
}

QString refusedMessage(const FunctionRow &row, const QString &path, int general = ChosenGeneral)
{
    return changedSinceReadText(row.dataNamed(general), QString::fromUtf8(row.caption), path);
}

// A data save of these bytes after an entry of general n was made and
// saved on it, nothing else touching it.
QByteArray entrySavedAlone(const QByteArray &dataBytes, int general, const QString &field, const QString &entry)
{
    QTemporaryDir dir;
    const SavePair pair(dir.path(), dataBytes);
    WindowFixture f;
    f.open(pair.data);
    f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
    f.enter(f.field(field), entry);
    f.pressSave();
    if (!f.dialogs.messages.isEmpty())
        qFatal("general %d alone: %s", general, qPrintable(f.dialogs.texts().join(u'\n')));
    return readFile(pair.data);
}

QListWidget *stockList(const WindowFixture &f)
{
    return f.control<QListWidget>(QStringLiteral("stockList"));
}

} // namespace

class TestFollowGame : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // Every function, its file written by the game in place or renamed
    // over.
    static void functionsAndWaysOfSaving()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<GameWrites>("how");
        for (const FunctionRow &row : functionRows()) {
            QTest::addRow("%s, in place", row.menuEntry) << QString(row.menuEntry) << GameWrites::InPlace;
            QTest::addRow("%s, renamed over", row.menuEntry) << QString(row.menuEntry) << GameWrites::RenamedOver;
        }
    }

private slots:
    // Nothing pending: the page shows what the game saved, as choosing the
    // function anew would, on the general or stock row the player chose,
    // without a message; the next save goes through and keeps every byte of
    // the game's.
    void nothingPendingShowsWhatTheGameSaved_data() { functionsAndWaysOfSaving(); }
    void nothingPendingShowsWhatTheGameSaved()
    {
        QFETCH(QString, menu);
        QFETCH(GameWrites, how);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QByteArray byTheGame = savedByTheGame(row, pair);

        const SavePair gamesPair(folders.next(), readFile(pair.data), readFile(pair.companion));
        writeFile(row.fileOf(gamesPair), byTheGame);
        const QStringList gamesScreen = shownWhenChosen(row, gamesPair);
        const QByteArray editSaved = saveEditAlone(row, gamesPair, ChosenGeneral).file;

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row, ChosenGeneral);
        const QStringList editorsScreen = screenShows(f);
        QVERIFY(editorsScreen != gamesScreen);
        const bool stock = row.menuEntry == QLatin1String("editEquipmentAction");
        if (stock)
            f.clickRow(stockList(f), 2);

        leaveForAnotherProgram();
        writeAsTheGame(row.fileOf(pair), byTheGame, how);
        activate(&f.window);

        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(screenShows(f), gamesScreen);
        if (stock)
            QCOMPARE(stockList(f)->currentRow(), 2);
        QCOMPARE(readFile(row.fileOf(pair)), byTheGame);

        row.makeEdit(f);
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(row.fileOf(pair)), editSaved);
    }

    // Something pending: the entries stay as typed, the player is told once
    // that the game saved, and "保存修改" still writes nothing over the
    // game's bytes.
    void pendingEntriesStay_data() { functionsAndWaysOfSaving(); }
    void pendingEntriesStay()
    {
        QFETCH(QString, menu);
        QFETCH(GameWrites, how);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QByteArray byTheGame = savedByTheGame(row, pair);

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row, ChosenGeneral);
        row.makeEdit(f);
        const QStringList typed = screenShows(f);

        leaveForAnotherProgram();
        writeAsTheGame(row.fileOf(pair), byTheGame, how);
        activate(&f.window);
        QCOMPARE(screenShows(f), typed);
        QCOMPARE(f.dialogs.texts(), QStringList{pendingMessage(row, row.fileOf(pair))});

        // Told once: coming back again to the same file says nothing more.
        leaveForAnotherProgram();
        activate(&f.window);
        QCOMPARE(f.dialogs.messages.size(), 1);

        f.pressSave();
        QCOMPARE(f.dialogs.texts().last(), refusedMessage(row, row.fileOf(pair)));
        QCOMPARE(readFile(row.fileOf(pair)), byTheGame);
        QCOMPARE(screenShows(f), typed);

        // The game saves again: told again.
        leaveForAnotherProgram();
        writeAsTheGame(row.fileOf(pair), savedByTheGame(row, pair), how);
        activate(&f.window);
        QCOMPARE(f.dialogs.texts().last(), pendingMessage(row, row.fileOf(pair)));
        QCOMPARE(f.dialogs.messages.size(), 3);
    }

    // Nothing changed, with or without entries pending: nothing on the
    // page changes and nothing is said or written.
    void nothingChanged_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("pending");
        for (const FunctionRow &row : functionRows()) {
            QTest::addRow("%s, nothing pending", row.menuEntry) << QString(row.menuEntry) << false;
            QTest::addRow("%s, entries pending", row.menuEntry) << QString(row.menuEntry) << true;
        }
    }
    void nothingChanged()
    {
        QFETCH(QString, menu);
        QFETCH(bool, pending);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QByteArray data = readFile(pair.data);
        const QByteArray companion = readFile(pair.companion);

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row, ChosenGeneral);
        if (pending)
            row.makeEdit(f);
        else
            f.focus(f.control(QStringLiteral("saveButton")));
        QWidget *focused = QApplication::focusWidget();
        const QStringList shown = screenShows(f);

        leaveForAnotherProgram();
        activate(&f.window);
        QCOMPARE(screenShows(f), shown);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), data);
        QCOMPARE(readFile(pair.companion), companion);
    }

    // The file gone, cut short or a folder in its place: coming back tells
    // what choosing the function anew tells, once, and the page stays.
    void fileGone_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("what");
        for (const char *menu : {"editCashAction", "editTurnCountAction", "editGeneralsAction"}) {
            for (const char *what : {"deleted", "cut short", "a folder"})
                QTest::addRow("%s, %s", menu, what) << QString(menu) << QString(what);
        }
    }
    void fileGone()
    {
        QFETCH(QString, menu);
        QFETCH(QString, what);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QString path = row.fileOf(pair);

        for (const bool pending : {false, true}) {
            WindowFixture f;
            writeFile(pair.data, dataSave(45000));
            writeFile(pair.companion, companionSave());
            f.open(pair.data);
            chooseFunction(f, row, ChosenGeneral);
            if (pending)
                row.makeEdit(f);
            const QStringList shown = screenShows(f);

            leaveForAnotherProgram();
            const QByteArray before = readFile(path);
            QFile::remove(path);
            if (what == QLatin1String("cut short"))
                writeFile(path, before.first(row.block.offset));
            else if (what == QLatin1String("a folder"))
                QDir().mkdir(path);
            activate(&f.window);
            QCOMPARE(screenShows(f), shown);
            QCOMPARE(f.dialogs.messages.size(), 1);

            leaveForAnotherProgram();
            activate(&f.window);
            QCOMPARE(f.dialogs.messages.size(), 1);

            // Told as choosing the function tells it, saying too that the
            // page keeps the entries (a missing companion save has its
            // own one-line message).
            f.choose(row.menuEntry);
            QCOMPARE(f.dialogs.messages.size(), 2);
            QString comingBack = f.dialogs.texts().first();
            const QString kept = QStringLiteral("窗口中仍是你还没有保存的修改。");
            const bool companionMissing = row.inCompanion && what != QLatin1String("cut short");
            QCOMPARE(comingBack.contains(kept), pending && !companionMissing);
            QCOMPARE(comingBack.remove(kept), f.dialogs.texts().last());
            QDir().rmdir(path);
        }
    }

    // A message box of the editor's is open while the game saves. Closing
    // it is no coming back, and reads nothing; but when the player left
    // for the game and came back to the box, the page follows once the box
    // is closed.
    void ownMessageBox_data()
    {
        QTest::addColumn<bool>("leftForTheGame");
        QTest::newRow("the box closed") << false;
        QTest::newRow("left for the game and back to the box") << true;
    }
    void ownMessageBox()
    {
        QFETCH(bool, leftForTheGame);
        const FunctionRow &row = functionRow(QStringLiteral("editCashAction"));
        const SavePair pair(folders.next());
        const QByteArray byTheGame = savedByTheGame(row, pair);
        const QStringList gamesScreen = shownOnTheGamesSave(row, pair, byTheGame, folders.next());

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row);
        const QStringList shown = screenShows(f);

        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("?"), QMessageBox::Ok, &f.window);
        box.open();
        activate(&box);
        if (leftForTheGame)
            leaveForAnotherProgram();
        writeFile(pair.data, byTheGame);
        activate(&box);
        QCOMPARE(screenShows(f), shown);
        box.close();
        activate(&f.window);
        QCOMPARE(screenShows(f), leftForTheGame ? gamesScreen : shown);
        QCOMPARE(f.dialogs.texts(), QStringList());
    }

    // A platform that tells the application's state apart from its windows'
    // focus: the state alone is a coming back.
    void applicationStateAlone()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editLoyaltyAction"));
        const SavePair pair(folders.next());
        const QByteArray byTheGame = savedByTheGame(row, pair);
        const QStringList gamesScreen = shownOnTheGamesSave(row, pair, byTheGame, folders.next());

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row);
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
        deliverPlatformEvents();
        writeFile(pair.data, byTheGame);
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
        deliverPlatformEvents();
        QCOMPARE(screenShows(f), gamesScreen);
    }

    // clang-format off
    void pendingGeneralCoversItsEntries_data()
    {
        QTest::addColumn<int>("pendingGeneral");
        QTest::addColumn<QString>("pendingField"); // the entry the player changed
        QTest::addColumn<int>("changedGeneral");   // whose entry the game changes; -1 none
        QTest::addColumn<QString>("changedField");
        QTest::addColumn<bool>("levelCopyChanged");
        QTest::addColumn<bool>("told");
        const QString attack = QStringLiteral("abilityFields[0]");
        const QString level = QStringLiteral("levelField");
        QTest::newRow("another general changed") << 3 << attack << 5 << attack << false << false;
        QTest::newRow("general 0's level copy changed, general 3 pending") << 3 << attack << -1 << QString() << true << false;
        QTest::newRow("the same entry changed") << 3 << attack << 3 << attack << false << true;
        QTest::newRow("another entry of the same general changed") << 3 << attack << 3 << level << false << false;
        QTest::newRow("general 0 pending, another general changed") << 0 << attack << 5 << attack << false << false;
        QTest::newRow("general 0's attack pending, its level copy changed") << 0 << attack << -1 << QString() << true << false;
        QTest::newRow("general 0's level pending, its level copy changed") << 0 << level << -1 << QString() << true << true;
    }
    // clang-format on

    // An entry pending on one general covers what its save writes: its own
    // bytes, and for general 0's level the header's copy of it. When the
    // game changed other bytes only, they are taken without a word: an
    // entry of the general on screen that the player left alone shows what
    // the game saved at once, the save goes through and keeps it, and the
    // entry the game changed saves anew from what the game saved.
    // Otherwise the player is told and the save refuses.
    void pendingGeneralCoversItsEntries()
    {
        QFETCH(int, pendingGeneral);
        QFETCH(QString, pendingField);
        QFETCH(int, changedGeneral);
        QFETCH(QString, changedField);
        QFETCH(bool, levelCopyChanged);
        QFETCH(bool, told);
        const SavePair pair(folders.next());
        // The game's value in the changed entry ("LB" records), as the field
        // shows it, and what the player enters there afterwards.
        const bool changesLevel = changedField == QLatin1String("levelField");
        const QString gameShows = changesLevel ? QStringLiteral("97") : QStringLiteral("997");
        const QString enteredAfter = changesLevel ? QStringLiteral("98") : QStringLiteral("998");
        QByteArray byTheGame = readFile(pair.data);
        if (changedGeneral >= 0 && changesLevel)
            byTheGame[GeneralBlockOffset + 37 * changedGeneral + 20] = char(97);
        else if (changedGeneral >= 0)
            putBytes(byTheGame, GeneralBlockOffset + 37 * changedGeneral + 1, {997 % 256, 997 / 256});
        if (levelCopyChanged)
            byTheGame[LevelCopyOffset] = char(byTheGame[LevelCopyOffset] + 1);
        const QByteArray saved = entrySavedAlone(byTheGame, pendingGeneral, pendingField, QStringLiteral("12"));
        const QByteArray savedToo = changedGeneral < 0
            ? QByteArray()
            : entrySavedAlone(saved, changedGeneral, changedField, enteredAfter);

        WindowFixture f;
        f.open(pair.data);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(pendingGeneral);
        f.enter(f.field(pendingField), QStringLiteral("12"));
        const QStringList typed = screenShows(f);
        leaveForAnotherProgram();
        writeFile(pair.data, byTheGame);
        activate(&f.window);
        QStringList shownNow = typed;
        if (changedGeneral == pendingGeneral && !told) {
            for (QString &entry : shownNow) {
                if (entry.startsWith(changedField + u'='))
                    entry = changedField + u'=' + gameShows;
            }
        }
        QCOMPARE(screenShows(f), shownNow);

        f.pressSave();
        if (told) {
            QCOMPARE(
                f.dialogs.texts(),
                (QStringList{
                    pendingMessage(functionRow(QStringLiteral("editGeneralsAction")), pair.data, pendingGeneral),
                    refusedMessage(functionRow(QStringLiteral("editGeneralsAction")), pair.data, pendingGeneral)}));
            QCOMPARE(readFile(pair.data), byTheGame);
            QCOMPARE(screenShows(f), typed);
            return;
        }
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), saved);
        if (changedGeneral < 0)
            return;
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(changedGeneral);
        QCOMPARE(f.field(changedField)->text(), gameShows);
        f.enter(f.field(changedField), enteredAfter);
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(readFile(pair.data), savedToo);
    }

    // An item count pending: the game's change to another count is taken
    // and shown at once; the save writes the pending count and keeps the
    // game's.
    void countsLeftAloneFollowTheGame()
    {
        const SavePair pair(folders.next());
        QByteArray byTheGame = readFile(pair.data);
        byTheGame[ItemStockOffset + 5] = char(quint8(byTheGame[ItemStockOffset + 5]) + 1);
        WindowFixture f;
        f.open(pair.data);
        f.choose("editItemsAction");
        QLineEdit *pending = f.field(QStringLiteral("itemCountFields[2]"));
        QLineEdit *other = f.field(QStringLiteral("itemCountFields[5]"));
        f.enter(pending, QStringLiteral("7"));
        leaveForAnotherProgram();
        writeFile(pair.data, byTheGame);
        activate(&f.window);
        QCOMPARE(f.dialogs.texts(), QStringList());
        QCOMPARE(pending->text(), QStringLiteral("7"));
        QCOMPARE(other->text(), QString::number(quint8(byTheGame[ItemStockOffset + 5])));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList());
        QByteArray expected = byTheGame;
        expected[ItemStockOffset + 2] = char(7);
        QCOMPARE(readFile(pair.data), expected);
    }

    // The player removed the last piece from the stock and added it back:
    // the list reads as before, yet the stock is the player's, pending. The
    // game's change to the stock is told, not taken over it.
    void stockReadingAsBeforeIsStillPending()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editEquipmentAction"));
        const SavePair pair(folders.next());
        const QByteArray byTheGame = savedByTheGame(row, pair);
        WindowFixture f;
        f.open(pair.data);
        f.choose(row.menuEntry);
        QListWidget *stock = stockList(f);
        QListWidget *all = f.control<QListWidget>(QStringLiteral("allEquipmentList"));
        const QStringList before = screenShows(f);
        const QString last = stock->item(stock->count() - 1)->text();
        f.clickRow(stock, stock->count() - 1);
        f.click(f.control(QStringLiteral("removeButton")));
        f.clickRow(all, all->row(all->findItems(last, Qt::MatchExactly).constFirst()));
        f.click(f.control(QStringLiteral("addButton")));
        QCOMPARE(screenShows(f), before);

        leaveForAnotherProgram();
        writeFile(pair.data, byTheGame);
        activate(&f.window);
        QCOMPARE(f.dialogs.texts(), QStringList{pendingMessage(row, pair.data)});
        QCOMPARE(screenShows(f), before);
        f.pressSave();
        QCOMPARE(f.dialogs.texts().last(), refusedMessage(row, pair.data));
        QCOMPARE(readFile(pair.data), byTheGame);
    }

    // With nothing pending, the same: the file gone is told once; the
    // function chosen anew once it is back, then the file gone again, is
    // told again, word for word.
    void toldAgainAfterChoosingAnew()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editCashAction"));
        const SavePair pair(folders.next());
        const QByteArray original = readFile(pair.data);
        WindowFixture f;
        f.open(pair.data);
        f.choose(row.menuEntry);
        const auto comeBackWithTheFileGone = [&] {
            leaveForAnotherProgram();
            QVERIFY(QFile::remove(pair.data));
            activate(&f.window);
        };
        comeBackWithTheFileGone();
        QCOMPARE(f.dialogs.messages.size(), 1);
        writeFile(pair.data, original);
        f.choose(row.menuEntry);
        QCOMPARE(f.dialogs.messages.size(), 1);
        comeBackWithTheFileGone();
        QCOMPARE(f.dialogs.texts(), QStringList(2, f.dialogs.texts().first()));
    }

    // What coming back told is told again once something else came
    // between: the file as the page was shown from, or the function chosen
    // anew.
    void toldAgainAfterSomethingElse()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editCashAction"));
        const SavePair pair(folders.next());
        const QByteArray original = readFile(pair.data);
        const QByteArray byTheGame = savedByTheGame(row, pair);
        WindowFixture f;
        openAndEdit(f, pair, row.menuEntry);
        const auto gameSaves = [&](const QByteArray &bytes) {
            leaveForAnotherProgram();
            writeFile(pair.data, bytes);
            activate(&f.window);
        };
        gameSaves(byTheGame);
        QCOMPARE(f.dialogs.messages.size(), 1);
        gameSaves(original); // as the page was shown from: nothing to tell
        QCOMPARE(f.dialogs.messages.size(), 1);
        gameSaves(byTheGame);
        QCOMPARE(f.dialogs.texts(), QStringList(2, pendingMessage(row, pair.data)));

        // The file gone: told once; chosen anew once it is back, then gone
        // again: told again.
        QVERIFY(QFile::remove(pair.data));
        for (int comingBack = 0; comingBack < 2; ++comingBack) {
            leaveForAnotherProgram();
            activate(&f.window);
            QCOMPARE(f.dialogs.messages.size(), 3);
        }
        writeFile(pair.data, original);
        f.choose(row.menuEntry);
        QCOMPARE(f.dialogs.messages.size(), 3);
        QVERIFY(QFile::remove(pair.data));
        leaveForAnotherProgram();
        activate(&f.window);
        QCOMPARE(f.dialogs.messages.size(), 4);
        // The same, but for the entries, which choosing anew dropped.
        QCOMPARE(f.dialogs.texts()[3],
                 QString(f.dialogs.texts()[2]).remove(QStringLiteral("窗口中仍是你还没有保存的修改。")));
    }

    // After coming back, a box of the editor's own opened and closed is no
    // other coming back: what the game saves meanwhile is not shown.
    void ownBoxAfterComingBackIsNoComingBack()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editLoyaltyAction"));
        const SavePair pair(folders.next());
        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row);
        leaveForAnotherProgram();
        activate(&f.window);
        const QStringList shown = screenShows(f);
        writeFile(pair.data, savedByTheGame(row, pair));
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("?"), QMessageBox::Ok, &f.window);
        box.open();
        activate(&box);
        box.close();
        activate(&f.window);
        QCOMPARE(screenShows(f), shown);
        QCOMPARE(f.dialogs.texts(), QStringList());
    }

    // While the editor's window is active the page never changes by itself.
    void activeWindowStaysAsItIs()
    {
        const FunctionRow &row = functionRow(QStringLiteral("editItemsAction"));
        const SavePair pair(folders.next());
        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row);
        const QStringList shown = screenShows(f);
        writeFile(pair.data, savedByTheGame(row, pair));
        QTest::qWait(50);
        activate(&f.window);
        QCOMPARE(screenShows(f), shown);
    }
};

QTEST_MAIN(TestFollowGame)
#include "test_follow_game.moc"
