// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One function's editing below its page, without a window: an editor of
// the item counts stands in for a page, the game writes the save between
// the commands, and the disk fails where a ScriptedFile says. What the
// session tells, what it writes and which steps it asks of the editor.

#include "SaveFiles.h"
#include "ScriptedFile.h"
#include "session/ComingBack.h"
#include "session/EditSession.h"
#include "session/EditingFunction.h"

#include <QSaveFile>
#include <QTest>

namespace {

Editor *noEditor(const EditorContext &, const EditingFunction &, QObject *)
{
    return nullptr;
}

const EditingFunction ItemCountsRow{.menuEntryName = "editItemsAction",
                                    .caption = "修改道具",
                                    .title = "修改道具",
                                    .dataName = "道具数量",
                                    .help = nullptr,
                                    .editing = PageFunction{noEditor}};

constexpr int ItemOffset = 687; // of the item counts in the data save, one byte a kind

// The item counts as an editor moves them: its page is the counts it
// showed and the counts the player entered.
class ItemCountSteps : public SessionSteps {
public:
    explicit ItemCountSteps(EditSession &session)
        : session(session),
          block(session.block(ItemStockPlace))
    {
    }

    bool readAndShow(const OpenedSave &) override
    {
        if (!session.read(block))
            return false;
        showAll();
        return true;
    }

    bool save(const OpenedSave &) override
    {
        ItemCountEdit edit;
        for (auto kind = entered.cbegin(); kind != entered.cend(); ++kind)
            edit[kind.key()] = kind.value();
        if (!session.save(block, itemCountsChange(block.bytes(), edit)))
            return false;
        showAll();
        return true;
    }

    QList<ByteRange> changedBytes(const SaveBlock &shownBlock) override
    {
        QList<ByteRange> bytes;
        for (auto kind = entered.cbegin(); kind != entered.cend(); ++kind) {
            if (kind.value() != shown[kind.key()])
                bytes.append({shownBlock.offset() + kind.key(), 1});
        }
        return bytes;
    }

    void showEntriesLeftAlone() override
    {
        const ItemCounts now = itemCounts(block.bytes());
        for (int kind = 0; kind < ItemKindCount; ++kind) {
            if (!entered.contains(kind))
                shown[kind] = now[kind];
        }
    }

    // The player types a count.
    void enter(int kind, int count)
    {
        entered[kind] = count;
        session.entriesEdited();
    }

    ItemCounts shown{};
    QHash<int, int> entered;

private:
    void showAll()
    {
        shown = itemCounts(block.bytes());
        entered.clear();
    }

    EditSession &session;
    const SaveBlock &block;
};

// A data save of the "LB" game with its session and editor, and the files
// the session opens, each scripted by the next of `scripts`.
struct Fixture {
    Fixture()
    {
        session.openFilesWith([this](const QString &path) {
            auto file = std::make_unique<ScriptedFile>(path);
            file->tellsFilesApart = tellsFilesApart;
            if (!scripts.isEmpty())
                scripts.takeFirst()(*file);
            ++opened;
            return file;
        });
    }

    // The game saves one count.
    void gameWrites(int kind, char count)
    {
        QByteArray bytes = readFile(save.path);
        bytes[ItemOffset + kind] = count;
        writeFile(save.path, bytes);
    }
    char countInFile(int kind) const { return readFile(save.path).at(ItemOffset + kind); }

    FreshFolders folders;
    OpenedSave save{folders.newDataSave(), QString(), SaveVersion{Game::LB}};
    EditSession session{ItemCountsRow, steps};
    ItemCountSteps steps{session};
    QList<std::function<void(ScriptedFile &)>> scripts;
    std::optional<bool> tellsFilesApart; // set: whether the system tells files apart, whatever it says
    int opened = 0;
};

// A save of kind 2 whose byte lands, whose flush fails and whose put-back
// fails: the file may hold the editor's byte there.
void leaveFailedSave(Fixture &f)
{
    f.steps.enter(2, 99);
    f.scripts = {[](ScriptedFile &file) {
        file.failingFlushes = {0};
        file.writeLands = {{1, 0}};
    }};
    const CommandResult failed = f.session.saveChanges(f.save);
    QVERIFY(!failed.done);
    QCOMPARE(failed.told.size(), 1);
    QCOMPARE(failed.told[0].file.mayBeDamaged, (QList<ByteRange>{{ItemOffset + 2, 1}}));
}

QList<Outcome::Kind> kinds(const CommandResult &result)
{
    QList<Outcome::Kind> told;
    for (const Outcome &outcome : result.told)
        told.append(outcome.kind);
    return told;
}

} // namespace

class TestEditSession : public QObject {
    Q_OBJECT

private slots:
    // A field counts as changed when it holds another number than it
    // showed: the same number written otherwise is no change.
    void entriesAreReadAgainstWhatTheyShowed()
    {
        const QStringList entries{QStringLiteral(" 42 "), QStringLiteral("42.0"),  QStringLiteral("4.2e1"),
                                  QStringLiteral("43"),   QStringLiteral("10000"), QString(),
                                  QStringLiteral("abc")};
        QCOMPARE(numbersChanged(entries, QList<qint64>(entries.size(), 42)),
                 (QList<bool>{false, false, false, true, true, true, true}));

        // A field above its limit and left alone stays empty: its bytes
        // are kept. A changed one is cut and rounded; the first that breaks
        // the rule refuses the rest.
        const EnteredNumbers kept = readEntries({QStringLiteral("10000"), QStringLiteral("12.5"), QStringLiteral("-3")},
                                                {{9999}, {9999}, {100, 0}}, {10000, 1, 1});
        QCOMPARE(kept.refused, -1);
        QCOMPARE(kept.values, (QList<std::optional<qint64>>{std::nullopt, 12, 0}));
        QCOMPARE(kept.cut, (QList<bool>{false, false, true}));
        const EnteredNumbers refused = readEntries({QStringLiteral("5"), QStringLiteral("-1"), QString()},
                                                   {{9}, {9}, {9}}, {1, 1, 1});
        QCOMPARE(refused.refused, 1);
        QCOMPARE(refused.problem, NumberProblem::BelowZero);
    }

    // Only the player leaving for another program makes the window's
    // next activation a coming back, and only once.
    void comingBackIsOncePerLeaving()
    {
        ComingBack back;
        QVERIFY(!back.cameBack(true)); // the editor's own dialog closed
        back.leftForAnotherProgram();
        QVERIFY(!back.cameBack(false)); // a dialog of the editor's is still up
        QVERIFY(back.cameBack(true));
        QVERIFY(!back.cameBack(true));
    }

    // "保存修改" with nothing changed opens no file; after a failed save
    // it writes the bytes that save may have left once more, and with that
    // the warning ends.
    void nothingChangedWritesOnlyWhatAFailedSaveLeft()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        const int opened = f.opened;
        QVERIFY(f.session.saveChanges(f.save).told.isEmpty());
        QCOMPARE(f.opened, opened);

        leaveFailedSave(f);
        const CommandResult shown = f.session.show(f.save);
        QCOMPARE(kinds(shown), QList{Outcome::Kind::MayHoldFailedSave});
        QCOMPARE(f.steps.shown[2], 99);
        const CommandResult saved = f.session.saveChanges(f.save);
        QVERIFY(saved.done);
        QVERIFY(saved.told.isEmpty());
        QVERIFY(f.session.show(f.save).told.isEmpty());
    }

    // clang-format off
    void whatAFailedSaveLeftSaysHowItIsKnown_data()
    {
        QTest::addColumn<bool>("tellsFilesApart");
        QTest::newRow("the system tells files apart") << true;
        QTest::newRow("it cannot (FAT, a share)") << false;
    }
    // clang-format on

    // Where the system cannot tell whether the file is the one the failed
    // save went to, what it left is told as known by the bytes alone.
    void whatAFailedSaveLeftSaysHowItIsKnown()
    {
        QFETCH(bool, tellsFilesApart);
        Fixture f;
        f.tellsFilesApart = tellsFilesApart;
        QVERIFY(f.session.show(f.save).done);
        leaveFailedSave(f);
        const CommandResult shown = f.session.show(f.save);
        QCOMPARE(kinds(shown), QList{Outcome::Kind::MayHoldFailedSave});
        QCOMPARE(shown.told[0].sameFileUnknown, !tellsFilesApart);
    }

    // A save that fails before it writes a byte still names what an
    // earlier failed save may have left: the data is no more saved.
    void aFailedSaveNamesWhatAnEarlierOneLeft()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        leaveFailedSave(f);
        f.steps.enter(2, 98);
        f.scripts = {[](ScriptedFile &file) { file.writeLands = {{0, 0}, {1, 0}}; }};
        const CommandResult failed = f.session.saveChanges(f.save);
        QCOMPARE(kinds(failed), QList{Outcome::Kind::NotSaved});
        QCOMPARE(failed.told[0].file.fault, FileFault::WriteFailed);
        QCOMPARE(failed.told[0].file.mayBeDamaged, (QList<ByteRange>{{ItemOffset + 2, 1}}));
        QCOMPARE(failed.told[0].function, &ItemCountsRow);
    }

    // clang-format off
    void comingBackToAnUnreadableFile_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::newRow("entries pending") << true;
        QTest::newRow("nothing pending") << false;
    }
    // clang-format on

    // Coming back to a file that cannot be read tells so, and says whether
    // the page keeps the player's entries.
    void comingBackToAnUnreadableFile()
    {
        QFETCH(bool, pending);
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        if (pending)
            f.steps.enter(4, 7);
        f.scripts = {[](ScriptedFile &file) { file.failingReads = {0}; }};
        const CommandResult back = f.session.followFile(f.save);
        QCOMPARE(kinds(back), QList{Outcome::Kind::NotShown});
        QCOMPARE(back.told[0].file.fault, FileFault::ReadFailed);
        QCOMPARE(back.told[0].entriesKept, pending);
    }

    // The game saving the very bytes a pending entry saves is told once
    // while the file stays so; told anew once the file was as shown, or
    // once the page showed the file again.
    void theGameSavingPendingBytesIsToldOnce()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        const char before = f.countInFile(2);
        f.steps.enter(2, 50);
        f.gameWrites(2, 60);
        QCOMPARE(kinds(f.session.followFile(f.save)), QList{Outcome::Kind::GameSavedPending});
        QVERIFY(f.session.followFile(f.save).told.isEmpty());

        f.gameWrites(2, before); // as the page was shown from
        QVERIFY(f.session.followFile(f.save).told.isEmpty());
        f.gameWrites(2, 60);
        QCOMPARE(kinds(f.session.followFile(f.save)), QList{Outcome::Kind::GameSavedPending});

        // The page shows its block again (another general chosen and
        // back), and the player edits once more over the same file.
        f.session.pageShowsTheFile();
        f.steps.enter(2, 50);
        QCOMPARE(kinds(f.session.followFile(f.save)), QList{Outcome::Kind::GameSavedPending});
        QCOMPARE(f.countInFile(2), char(60));
        QCOMPARE(kinds(f.session.saveChanges(f.save)), QList{Outcome::Kind::NotSaved});
        QCOMPARE(f.countInFile(2), char(60));
    }

    // clang-format off
    void theGameSavingBesidePendingEntriesIsTaken_data()
    {
        QTest::addColumn<int>("kind"); // the count the game saves; the player's entry is kind 2's
        QTest::newRow("further on") << 5;
        QTest::newRow("the byte right after") << 3;
        QTest::newRow("the byte right before") << 1;
    }
    // clang-format on

    // The game saving beside a pending entry is taken without a word: the
    // entries left alone show it at once, and the save keeps it.
    void theGameSavingBesidePendingEntriesIsTaken()
    {
        QFETCH(int, kind);
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        f.steps.enter(2, 50);
        f.gameWrites(kind, 61);
        QVERIFY(f.session.followFile(f.save).told.isEmpty());
        QCOMPARE(f.steps.shown[kind], 61);
        QCOMPARE(f.steps.entered[2], 50);
        const CommandResult saved = f.session.saveChanges(f.save);
        QVERIFY(saved.done);
        QVERIFY(saved.told.isEmpty());
        QCOMPARE(f.countInFile(2), char(50));
        QCOMPARE(f.countInFile(kind), char(61));
    }

    // Coming back takes the game's bytes beside the entries a failed save
    // left pending: what that save left is told, and the page still holds
    // the player's entries, not the file's.
    void takingTheGamesBytesTellsWhatAFailedSaveLeft()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        leaveFailedSave(f);
        f.gameWrites(5, 61);
        const CommandResult back = f.session.followFile(f.save);
        QCOMPARE(kinds(back), QList{Outcome::Kind::MayHoldFailedSave});
        QVERIFY(back.told[0].entriesKept);
        QCOMPARE(f.steps.entered[2], 99);
    }

    // clang-format off
    void whatComingBackToldIsForgottenOnceTheFileIsShown_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::newRow("the game's bytes taken beside pending entries") << true;
        QTest::newRow("the page shows the file again") << false;
    }
    // clang-format on

    // A failure told on coming back, then a coming back that shows what
    // the game saved (taken beside pending entries, or shown again): the
    // same failure after that is told again.
    void whatComingBackToldIsForgottenOnceTheFileIsShown()
    {
        QFETCH(bool, pending);
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        if (pending)
            f.steps.enter(2, 50);
        const auto failingRead = [](ScriptedFile &file) { file.failingReads = {0}; };
        f.scripts = {failingRead};
        QCOMPARE(kinds(f.session.followFile(f.save)), QList{Outcome::Kind::NotShown});
        f.gameWrites(5, 61);
        QVERIFY(f.session.followFile(f.save).told.isEmpty());
        QCOMPARE(f.steps.shown[5], 61);
        f.scripts = {failingRead};
        QCOMPARE(kinds(f.session.followFile(f.save)), QList{Outcome::Kind::NotShown});
    }

    // The game truncates the save and writes a file of another length
    // between the length check and the block's save: nothing is written,
    // and what an earlier failed save left is not charged to that file.
    void aFileOfAnotherLengthHoldsNoFailedSave()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        leaveFailedSave(f);
        const QByteArray other = patternBytes(30000);
        f.scripts = {[&](ScriptedFile &file) {
            file.beforeCall = [&](const ScriptedFile::Next &next) {
                if (next.call == ScriptedFile::Call::Size && next.ofKind == 0)
                    writeFile(f.save.path, other);
            };
        }};
        const CommandResult refused = f.session.saveChanges(f.save);
        QCOMPARE(kinds(refused), QList{Outcome::Kind::NotSaved});
        QCOMPARE(refused.told[0].file.fault, FileFault::NotTheOpenedGame);
        QCOMPARE(refused.told[0].file.mayBeDamaged, QList<ByteRange>());
        QCOMPARE(readFile(f.save.path), other);
    }

    // The game renames a new file over the save holding just the bytes the
    // block knows: coming back still takes it for another file, so what a
    // failed save left in the old one is never charged to it.
    void anotherFileWithTheSameBytesIsTaken()
    {
#ifdef Q_OS_WIN
        QSKIP("Wine lets no program rename over a file another holds open");
#endif
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        const char before = f.countInFile(2);
        leaveFailedSave(f);
        QByteArray known = readFile(f.save.path);
        known[ItemOffset + 2] = before;
        QSaveFile renamed(f.save.path);
        QVERIFY(renamed.open(QIODevice::WriteOnly));
        renamed.write(known);
        QVERIFY(renamed.commit());
        QVERIFY(f.session.followFile(f.save).told.isEmpty());

        // A save that cannot tell which file it holds names what the file
        // the block knows may hold of a failed save: nothing, in this one.
        f.scripts = {[](ScriptedFile &file) { file.failingIdentities = {0}; }};
        const CommandResult failed = f.session.saveChanges(f.save);
        QCOMPARE(kinds(failed), QList{Outcome::Kind::NotSaved});
        QCOMPARE(failed.told[0].file.mayBeDamaged, QList<ByteRange>());
    }

    // Without pending entries the page shows what the game saved.
    void theGameSavingWithNothingPendingIsShown()
    {
        Fixture f;
        QVERIFY(f.session.show(f.save).done);
        f.gameWrites(5, 61);
        QVERIFY(f.session.followFile(f.save).told.isEmpty());
        QCOMPARE(f.steps.shown[5], 61);
    }
};

QTEST_GUILESS_MAIN(TestEditSession)
#include "test_edit_session.moc"
