// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a save without the window: from the file chosen to the save the
// functions edit, or a message; and which copy, where Windows keeps the
// game's own in the VirtualStore (folders of a test's making here).

#include "SaveFiles.h"
#include "ScriptedDialogs.h"
#include "app/PlayerMessages.h"
#include "app/SaveOpener.h"
#include "save/SaveVersion.h"

#include <QTest>

class TestSaveOpener : public QObject {
    Q_OBJECT

    FreshFolders folders;
    OpenDialogFolders dialogFolders{[] { return QList<SavePlace>{}; }};

    // Opening, and what it came to told as the window tells it.
    std::optional<OpenedSave> openTold(ScriptedDialogs &dialogs, const VirtualizedFolders &in, const QString &chosen)
    {
        QList<Outcome> told;
        std::optional<OpenedSave> opened = SaveOpener(dialogs, in, dialogFolders).open(chosen, told);
        PlayerMessages(dialogs).tell(told);
        return opened;
    }
    std::optional<QString> dropTold(ScriptedDialogs &dialogs, const QList<QUrl> &urls)
    {
        QList<Outcome> told;
        std::optional<QString> dropped = SaveOpener(dialogs, {}, dialogFolders).droppedFile(urls, told);
        PlayerMessages(dialogs).tell(told);
        return dropped;
    }

private slots:
    // The open dialog offers every file and the saves, the saves chosen;
    // once a file is chosen it starts in that file's folder.
    void openDialogChoosesAFile()
    {
        ScriptedDialogs dialogs;
        SaveOpener opener(dialogs, {}, dialogFolders);
        QCOMPARE(opener.chooseFile(), std::nullopt);
        QCOMPARE(dialogs.shownFilters,
                 (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")}));
        QCOMPARE(dialogs.shownSelectedFilter, QStringLiteral("Saved Files (*d.e5s)"));
        const QString save = folders.newDataSave();
        dialogs.answers = {save};
        QCOMPARE(opener.chooseFile(), std::optional(save));
        QCOMPARE(opener.chooseFile(), std::nullopt);
        QCOMPARE(dialogs.openDialogs, 3);
        QCOMPARE(dialogs.shownStarts.last().folder, QFileInfo(save).absolutePath());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // clang-format off
    void dropHoldsOneFileOfThisComputer_data()
    {
        QTest::addColumn<QString>("drop"); // file, folder, files, remote, none
        QTest::addColumn<QString>("told"); // empty: nothing said
        QTest::newRow("a file") << "file" << "";
        QTest::newRow("nothing") << "none" << "";
        QTest::newRow("two files") << "files" << "拖入的文件没有打开。一次只能打开一个存档。请只拖入一个存档文件（Sv0?d.e5s）。";
        QTest::newRow("a file elsewhere") << "remote" << "拖入的文件没有打开。修改器只能打开本机上的文件。"
                                                 "请先把存档文件（Sv0?d.e5s）保存到本机，再拖入修改器。";
        QTest::newRow("a folder") << "folder" << "拖入的文件夹没有打开。修改器只能打开存档文件。请拖入文件夹中的存档文件（Sv0?d.e5s）。";
    }
    // clang-format on

    void dropHoldsOneFileOfThisComputer()
    {
        QFETCH(QString, drop);
        QFETCH(QString, told);
        const QString save = folders.newDataSave();
        const QUrl file = QUrl::fromLocalFile(save);
        const QHash<QString, QList<QUrl>> drops{
            {QStringLiteral("file"), {file}},
            {QStringLiteral("folder"), {QUrl::fromLocalFile(QFileInfo(save).absolutePath())}},
            {QStringLiteral("files"), {file, file}},
            {QStringLiteral("remote"), {QUrl(QStringLiteral("https://example.org/Sv01d.e5s"))}},
            {QStringLiteral("none"), {}},
        };
        ScriptedDialogs dialogs;
        const std::optional<QString> dropped = dropTold(dialogs, drops[drop]);
        QCOMPARE(dropped, drop == QLatin1String("file") ? std::optional(save) : std::nullopt);
        QCOMPARE(dialogs.texts(), told.isEmpty() ? QStringList() : QStringList{told});
    }

    // clang-format off
    void chosenFileOpensAsItsGameOrIsRefused_data()
    {
        QTest::addColumn<int>("length"); // 0: a folder, not a file
        QTest::addColumn<QString>("game"); // empty: not opened
        QTest::addColumn<bool>("told");
        QTest::newRow("LB") << 45000 << "LB" << false;
        QTest::newRow("CC") << 22000 << "CC" << false;
        QTest::newRow("a length no game's save has") << 30000 << "" << true;
        QTest::newRow("empty") << -1 << "" << true;
        QTest::newRow("a folder") << 0 << "" << false;
    }
    // clang-format on

    void chosenFileOpensAsItsGameOrIsRefused()
    {
        QFETCH(int, length);
        QFETCH(QString, game);
        QFETCH(bool, told);
        const QString path = folders.next() + QStringLiteral("/Sv01d.e5s");
        if (length == 0)
            QVERIFY(QDir().mkpath(path));
        else
            writeFile(path, length < 0 ? QByteArray() : dataSave(length));
        ScriptedDialogs dialogs;
        const std::optional<OpenedSave> opened = openTold(dialogs, {}, path);
        QCOMPARE(opened.has_value(), !game.isEmpty());
        if (opened) {
            QCOMPARE(opened->version.game, game == QLatin1String("LB") ? Game::LB : Game::CC);
            QCOMPARE(opened->path, path);
            QCOMPARE(opened->companionPath, QFileInfo(path).path() + QStringLiteral("/Sv01s.e5s"));
        }
        QCOMPARE(dialogs.messages.size(), told ? 1 : 0);
        QVERIFY(dialogs.questions.isEmpty());
    }

    // clang-format off
    void copiesInTheVirtualStoreAreAskedFor_data()
    {
        QTest::addColumn<int>("copyLength");
        QTest::addColumn<int>("originalLength");
        QTest::addColumn<bool>("copyNewer");
        QTest::addColumn<int>("offered");   // 0: the copy the game reads; 1: the original
        QTest::addColumn<int>("notASave");  // which is said to have a length no save has: -1 none
        QTest::newRow("the copy is newer") << 45000 << 45000 << true << 0 << -1;
        QTest::newRow("the original is newer") << 45000 << 45000 << false << 1 << -1;
        QTest::newRow("the newer copy is cut short") << 30000 << 45000 << true << 1 << 0;
        QTest::newRow("the newer copy is empty") << 0 << 45000 << true << 1 << 0;
        QTest::newRow("the newer original is no save") << 45000 << 10 << false << 0 << 1;
        QTest::newRow("neither is a save: the newer") << 10 << 20 << true << 0 << 2;
    }
    // clang-format on

    // The player is asked which copy to edit; the one offered first is the
    // one changed last, unless its length is no game save's, and the
    // question says which copy's length is none.
    void copiesInTheVirtualStoreAreAskedFor()
    {
        QFETCH(int, copyLength);
        QFETCH(int, originalLength);
        QFETCH(bool, copyNewer);
        QFETCH(int, offered);
        QFETCH(int, notASave);
        const QString root = folders.next();
        const VirtualizedFolders folders{{root + QStringLiteral("/Program Files")},
                                         root + QStringLiteral("/VirtualStore")};
        const QString original = writeFile(root + QStringLiteral("/Program Files/Game/Sv01d.e5s"),
                                           dataSave(originalLength));
        const QString copy = writeFile(*virtualStorePathOf(original, folders), dataSave(copyLength));
        const QDateTime earlier = QDateTime::currentDateTime().addDays(-2);
        setLastChange(copyNewer ? original : copy, earlier);

        for (const int answer : {0, 1}) {
            ScriptedDialogs dialogs;
            dialogs.choices = {answer};
            const std::optional<OpenedSave> opened = openTold(dialogs, folders, original);
            QCOMPARE(dialogs.questions.size(), 1);
            const ShownQuestion &question = dialogs.questions[0];
            QCOMPARE(question.defaultOption, offered);
            const QString noSave = QStringLiteral("这个文件的大小不对，不是游戏的存档，无法修改。");
            const QStringList parts = question.text.split(QStringLiteral("原来的存档，在游戏文件夹中："));
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts[0].contains(noSave), notASave == 0 || notASave == 2);
            QCOMPARE(parts[1].contains(noSave), notASave == 1 || notASave == 2);
            const int chosenLength = answer == 0 ? copyLength : originalLength;
            QCOMPARE(opened.has_value(), classifySaveLength(chosenLength).has_value());
            if (opened)
                QCOMPARE(opened->path, answer == 0 ? copy : original);
            QCOMPARE(dialogs.messages.size(), opened ? 0 : 1);
        }
    }

    // The game finishes its save of the copy while the player is asked: the
    // copy chosen is judged by its length once chosen.
    void copyIsJudgedOnceChosen()
    {
        const QString root = folders.next();
        const VirtualizedFolders folders{{root + QStringLiteral("/Program Files")},
                                         root + QStringLiteral("/VirtualStore")};
        const QString original = writeFile(root + QStringLiteral("/Program Files/Game/Sv01d.e5s"), dataSave(45000));
        const QString copy = writeFile(*virtualStorePathOf(original, folders), dataSave(100));
        for (const bool finished : {true, false}) {
            writeFile(copy, dataSave(finished ? 100 : 45000));
            ScriptedDialogs dialogs;
            dialogs.choices = {0}; // the copy the game reads
            dialogs.whileAsked = [&] { writeFile(copy, dataSave(finished ? 45000 : 100)); };
            const std::optional<OpenedSave> opened = openTold(dialogs, folders, original);
            QCOMPARE(opened.has_value(), finished);
            QCOMPARE(dialogs.messages.size(), finished ? 0 : 1);
        }
    }

    // clang-format off
    void copyChosenInTheVirtualStoreOpensAsItsOriginal_data()
    {
        QTest::addColumn<bool>("originalExists");
        QTest::addColumn<bool>("copyNewer");
        QTest::addColumn<bool>("companionCopy");
        QTest::addColumn<int>("answer");       // the option the player takes; -1: the default
        QTest::addColumn<int>("defaultOption"); // -1: nothing is asked
        QTest::addColumn<bool>("editsDataCopy");
        QTest::addColumn<bool>("editsCompanionCopy");
        QTest::newRow("the only copy, its companion the original") << false << true << false << -1 << -1 << true << false;
        QTest::newRow("the only copy, its companion a copy too") << false << true << true << -1 << -1 << true << true;
        QTest::newRow("the original older") << true << true << false << -1 << 0 << true << false;
        QTest::newRow("the original newer") << true << false << true << -1 << 1 << false << false;
        QTest::newRow("the original newer, the copies taken") << true << false << true << 0 << 1 << true << true;
    }
    // clang-format on

    // A copy chosen in the VirtualStore directly is the game's copy of the
    // original: the companion is the one the game reads (its copy, else the
    // original), and the player is asked just as when the original is
    // chosen, with the same answer.
    void copyChosenInTheVirtualStoreOpensAsItsOriginal()
    {
        QFETCH(bool, originalExists);
        QFETCH(bool, copyNewer);
        QFETCH(bool, companionCopy);
        QFETCH(int, answer);
        QFETCH(int, defaultOption);
        QFETCH(bool, editsDataCopy);
        QFETCH(bool, editsCompanionCopy);
        const QString root = folders.next();
        const VirtualizedFolders folders{{root + QStringLiteral("/Program Files (x86)")},
                                         root + QStringLiteral("/VirtualStore")};
        const SavePaths originals{root + QStringLiteral("/Program Files (x86)/Game/Sv01d.e5s"),
                                  root + QStringLiteral("/Program Files (x86)/Game/Sv01s.e5s")};
        const SavePaths copies{*virtualStorePathOf(originals.data, folders),
                               *virtualStorePathOf(originals.companion, folders)};
        writeFile(copies.data, dataSave(45000));
        writeFile(originals.companion, companionSave());
        if (companionCopy)
            writeFile(copies.companion, companionSave());
        if (originalExists)
            writeFile(originals.data, dataSave(45000));
        const SavePaths &older = copyNewer ? originals : copies;
        for (const QString &path : {older.data, older.companion}) {
            if (QFileInfo::exists(path))
                setLastChange(path, QDateTime::currentDateTime().addDays(-2));
        }

        ScriptedDialogs dialogs;
        if (answer >= 0)
            dialogs.choices = {answer};
        const std::optional<OpenedSave> opened = openTold(dialogs, folders, copies.data);
        QVERIFY(opened.has_value());
        QCOMPARE(opened->path, editsDataCopy ? copies.data : originals.data);
        QCOMPARE(opened->companionPath, editsCompanionCopy ? copies.companion : originals.companion);
        QCOMPARE(dialogs.questions.size(), defaultOption < 0 ? 0 : 1);
        if (defaultOption < 0)
            return;
        QCOMPARE(dialogs.questions[0].defaultOption, defaultOption);

        ScriptedDialogs originalChosen;
        if (answer >= 0)
            originalChosen.choices = {answer};
        const std::optional<OpenedSave> fromOriginal = openTold(originalChosen, folders, originals.data);
        QVERIFY(fromOriginal.has_value());
        QCOMPARE(fromOriginal->path, opened->path);
        QCOMPARE(fromOriginal->companionPath, opened->companionPath);
        QCOMPARE(originalChosen.questions.size(), 1);
        QCOMPARE(originalChosen.questions[0].text, dialogs.questions[0].text);
        QCOMPARE(originalChosen.questions[0].defaultOption, defaultOption);
    }
};

QTEST_MAIN(TestSaveOpener)
#include "test_save_opener.moc"
