// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game saving while the editor has a function open: "保存修改" writes
// nothing over bytes the game changed since the function read them, and
// keeps every change the game made elsewhere.

#include "Functions.h"
#include "PlayerTexts.h"

namespace {

// What another program does to one byte of a file.
void changeByte(const QString &path, int offset)
{
    QByteArray bytes = readFile(path);
    bytes[offset] = char(bytes[offset] ^ 0x5A);
    writeFile(path, bytes);
}

} // namespace

class TestOtherWriter : public QObject {
    Q_OBJECT

    FreshFolders folders;

private slots:
    // Every function, with the byte another program changes: inside the
    // bytes its save is decided on or in the header copy it writes, nothing
    // is written; just outside them, the save goes ahead and the other
    // change stays.
    void saveKeepsWhatAnotherProgramWrote_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("refused");
        for (const FunctionRow &row : functionRows()) {
            const Block block = row.block;
            const auto add = [&](const char *where, int offset, bool refused) {
                QTest::addRow("%s, %s (%d)", row.menuEntry, where, offset)
                    << QString(row.menuEntry) << offset << refused;
            };
            add("first byte", block.offset, true);
            if (block.length > 1)
                add("last byte", block.offset + block.length - 1, true);
            add("byte before", block.offset - 1, false);
            add("byte after", block.offset + block.length, false);
            if (row.headerCopy >= 0) {
                add("header copy", row.headerCopy, true);
                add("byte before the header copy", row.headerCopy - 1, false);
            }
        }
    }

    void saveKeepsWhatAnotherProgramWrote()
    {
        QFETCH(QString, menu);
        QFETCH(int, offset);
        QFETCH(bool, refused);
        const FunctionRow &row = functionRow(menu);

        // Opens the pair, makes the function's edit, lets `meanwhile` act,
        // then saves; the screen keeps the edit whatever happens. Returns the
        // messages.
        const auto edit = [&](const SavePair &pair, const std::function<void()> &meanwhile) {
            WindowFixture f;
            f.open(pair.data);
            f.choose(row.menuEntry);
            row.makeEdit(f);
            const QString shown = row.editShown(f);
            meanwhile();
            f.pressSave();
            QStringList messages = f.dialogs.texts();
            if (row.editShown(f) != shown)
                messages.append(QStringLiteral("the screen lost the edit"));
            return messages;
        };
        // The same edit on a save nobody else touches shows what a save writes.
        const QByteArray saved = saveEditAlone(row, folders.newPair()).file;

        const SavePair pair = folders.newPair();
        const QString file = row.fileOf(pair);
        const QString otherFile = row.otherFileOf(pair);
        const QByteArray otherFileBefore = readFile(otherFile);
        QByteArray otherWrote;
        const QStringList messages = edit(pair, [&] {
            changeByte(file, offset);
            otherWrote = readFile(file);
        });
        if (refused) {
            QCOMPARE(messages,
                     QStringList{changedSinceReadText(row.dataNamed(0), QString::fromUtf8(row.caption), file)});
            QCOMPARE(readFile(file), otherWrote);
        } else {
            QCOMPARE(messages, QStringList());
            QByteArray expected = saved;
            expected[offset] = otherWrote[offset];
            QCOMPARE(readFile(file), expected);
        }
        QCOMPARE(readFile(otherFile), otherFileBefore);
    }

    // A refused save leaves the buffer alone: pressing again is refused
    // again, and choosing the function anew reads the newer bytes.
    void choosingTheFunctionAgainReadsTheNewerSave()
    {
        const SavePair pair = folders.newPair();
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("1234"));
        changeByte(pair.data, CashOffset);
        const QByteArray otherWrote = readFile(pair.data);
        f.pressSave();
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(readFile(pair.data), otherWrote);

        f.choose("editCashAction");
        const int cash = quint8(otherWrote[CashOffset]) + 256 * quint8(otherWrote[CashOffset + 1])
            + 65536 * quint8(otherWrote[CashOffset + 2]);
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QString::number(cash));
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("4321"));
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(readFile(pair.data).mid(CashOffset, 3), QByteArray("\xE1\x10\x00", 3));
    }
};

QTEST_MAIN(TestOtherWriter)
#include "test_other_writer.moc"
