// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game is decided by the data save's length when the save is opened.
// When the file at that path later has another length (another game's save
// copied over it, or a file that is no save), nothing of it is shown as the
// opened game's data and nothing is written into it, whenever the editor
// would read or write: coming back from the game, choosing the function
// again, saving. The player is told to open the save again, and opening it
// decides the game anew.

#include "PlatformFocus.h"
#include "PlayerTexts.h"
#include "Screens.h"

namespace {

const int ChosenGeneral = 3;

enum class Moment { ComingBack, ChoosingAgain, Saving };

const QString NotTheOpenedSave = QStringLiteral("存档位置上的文件大小变了，已经不是当初打开的存档，"
                                                "可能换成了另一个游戏的存档或别的文件。存档没有改动。");

// What showing the function's data, and saving it, tell.
// On coming back, the page may keep entries the player has not saved.
QString notShownAsNotTheOpenedSave(const FunctionRow &row, const QString &path, bool entriesKept)
{
    return atPath(QStringLiteral("无法显示%1。").arg(row.dataShown()) + NotTheOpenedSave
                      + (entriesKept ? QStringLiteral("窗口中仍是你还没有保存的修改。") : QString())
                      + QStringLiteral("请从“文件”菜单重新打开存档。"),
                  path);
}

QString notSavedAsNotTheOpenedSave(const FunctionRow &row, const QString &path)
{
    return atPath(QStringLiteral("%1没有保存。").arg(row.dataNamed(ChosenGeneral)) + NotTheOpenedSave
                      + QStringLiteral("请从“文件”菜单重新打开存档。"),
                  path);
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class TestOpenedGame : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    // clang-format off
    void anotherLengthIsNeitherShownNorWritten_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("pending");
        const QList<std::pair<const char *, QByteArray>> replacements{
            {"the other game's save", dataSave(22000, 5)}, {"a file of no game's length", patternBytes(30000, 5)}};
        const QList<std::pair<const char *, Moment>> moments{
            {"coming back", Moment::ComingBack}, {"choosing again", Moment::ChoosingAgain}, {"saving", Moment::Saving}};
        for (const FunctionRow &row : functionRows()) {
            for (const auto &[replacementName, replacement] : replacements) {
                for (const auto &[momentName, moment] : moments) {
                    for (const bool pending : {false, true}) {
                        // A save with no entry changed has nothing to write.
                        if (moment == Moment::Saving && !pending)
                            continue;
                        QTest::addRow("%s, %s, %s%s", row.menuEntry, replacementName, momentName,
                                      pending ? ", entries pending" : "")
                            << QString(row.menuEntry) << replacement << moment << pending;
                    }
                }
            }
        }
    }
    // clang-format on

    // The player is told once for each try, and the screen stays as it was:
    // a save pressed afterwards writes nothing either (and, with no entry
    // pending, has nothing to write and says nothing).
    void anotherLengthIsNeitherShownNorWritten()
    {
        QFETCH(QString, menu);
        QFETCH(QByteArray, replacement);
        QFETCH(Moment, moment);
        QFETCH(bool, pending);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QByteArray companion = readFile(pair.companion);

        WindowFixture f;
        f.open(pair.data);
        chooseFunction(f, row, ChosenGeneral);
        if (pending)
            row.makeEdit(f);
        const QStringList shown = screenShows(f);

        if (moment == Moment::ComingBack) {
            leaveForAnotherProgram();
            writeFile(pair.data, replacement);
            activate(&f.window);
        } else {
            writeFile(pair.data, replacement);
            if (moment == Moment::ChoosingAgain)
                f.choose(row.menuEntry);
            else
                f.pressSave();
        }
        const QString saving = notSavedAsNotTheOpenedSave(row, pair.data);
        const QString told = moment == Moment::Saving
            ? saving
            : notShownAsNotTheOpenedSave(row, pair.data, pending && moment == Moment::ComingBack);
        QCOMPARE(f.dialogs.texts(), QStringList{told});
        QCOMPARE(screenShows(f), shown);

        f.pressSave();
        QCOMPARE(f.dialogs.texts(), pending ? (QStringList{told, saving}) : QStringList{told});
        QCOMPARE(screenShows(f), shown);
        QCOMPARE(readFile(pair.data), replacement);
        QCOMPARE(readFile(pair.companion), companion);
    }

    // The other game's save in the place of the one opened: opening it again
    // takes it for what it is, and it saves as that game's.
    void openingAgainDecidesTheGameAnew()
    {
        const SavePair pair(folders.next());
        WindowFixture f;
        f.open(pair.data);
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 43);
        writeFile(pair.data, dataSave(22000));
        f.choose("editGeneralsAction");
        QCOMPARE(f.dialogs.messages.size(), 1);

        f.open(pair.data);
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 56);
        f.enter(f.field(QStringLiteral("abilityFields[0]")), QStringLiteral("300"));
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(quint8(readFile(pair.data)[GeneralBlockOffset + 1]), quint8(255));
    }

    // clang-format off
    void fileGoneWhenSavingIsNamedAsGone_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("folderInItsPlace");
        for (const char *menu : {"editCashAction", "editTurnCountAction"}) {
            QTest::addRow("%s, deleted", menu) << QString(menu) << false;
            QTest::addRow("%s, a folder in its place", menu) << QString(menu) << true;
        }
    }
    // clang-format on

    // Nothing is said to be left as it was of a file that is not there.
    void fileGoneWhenSavingIsNamedAsGone()
    {
        QFETCH(QString, menu);
        QFETCH(bool, folderInItsPlace);
        const FunctionRow &row = functionRow(menu);
        const SavePair pair(folders.next());
        const QString path = row.fileOf(pair);
        WindowFixture f;
        openAndEdit(f, pair, menu);
        QVERIFY(QFile::remove(path));
        if (folderInItsPlace)
            QVERIFY(QDir().mkdir(path));
        f.pressSave();
        // The game makes a companion save anew when it saves; opening
        // again finds the data save.
        QString failed = folderInItsPlace ? QStringLiteral("存档的位置上现在不是文件，而是文件夹或别的东西")
                                          : QStringLiteral("找不到存档文件，可能已被删除或移走");
        QString whatToDo = QStringLiteral("请从“文件”菜单重新打开存档");
        if (row.inCompanion) {
            failed = QStringLiteral("未找到相应的Sv0?s.e5s存档文件");
            whatToDo = QStringLiteral("请在游戏中重新存档，再从“功能”菜单选择“修改回合数”");
        }
        QCOMPARE(
            f.dialogs.texts(),
            QStringList{atPath(
                QStringLiteral("%1没有保存。%2。%3。").arg(row.dataNamed(ChosenGeneral), failed, whatToDo), path)});
        QCOMPARE(QFileInfo(path).isDir(), folderInItsPlace);
        QCOMPARE(QFileInfo::exists(path), folderInItsPlace);
    }
};

QTEST_MAIN(TestOpenedGame)
#include "test_opened_game.moc"
