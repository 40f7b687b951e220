// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game saving while the editor has a function open: "保存修改" writes
// nothing over bytes the game changed since the function read them, and
// keeps every change the game made elsewhere.

#include "WindowFixture.h"

namespace {

QString changedMessage(const QString &path)
{
    return QStringLiteral("存档文件在读取之后已被其他程序（例如游戏）修改。为保留较新的数据，本次没有写入任何内容；"
                          "请从功能菜单重新选择该功能，重新读取存档后再修改：\r\n")
        + QDir::toNativeSeparators(path);
}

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

    QTemporaryDir dir;
    int pairs = 0;

    struct Pair {
        QString data;
        QString companion;
    };

    Pair makePair()
    {
        const QString folder = dir.filePath(QStringLiteral("p%1/").arg(++pairs));
        QByteArray companion = patternBytes(2000, 5);
        companion[37] = char(4);  // turn 5, counted from 0
        companion[38] = char(30); // turn limit
        return {writeFile(folder + QStringLiteral("Sv02d.e5s"), dataSave(45000)),
                writeFile(folder + QStringLiteral("Sv02s.e5s"), companion)};
    }

private slots:
    // clang-format off
    void saveKeepsWhatAnotherProgramWrote_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("field"); // the entry the player types, if any
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("inCompanion");
        QTest::addColumn<int>("offset"); // the byte the other program changes
        QTest::addColumn<bool>("refused");

        // Inside the bytes the save would replace: nothing is written.
        QTest::newRow("general, its record") << "editGeneralsAction" << "levelField" << "77" << false << 5343 + 5 << true;
        QTest::newRow("equipment stock") << "editEquipmentAction" << "" << "" << false << 87 + 31 << true;
        QTest::newRow("item stock") << "editItemsAction" << "itemCountFields[2]" << "9" << false << 689 << true;
        QTest::newRow("cash") << "editCashAction" << "valueField" << "1234" << false << 51 << true;
        QTest::newRow("turn count, the turn") << "editTurnCountAction" << "valueField" << "7" << true << 37 << true;
        QTest::newRow("loyalty") << "editLoyaltyAction" << "valueField" << "50" << false << 86 << true;
        // Bytes the entry was cut against, and the header copies a save
        // writes: nothing is written either.
        QTest::newRow("turn count, its limit") << "editTurnCountAction" << "valueField" << "7" << true << 38 << true;
        QTest::newRow("turn count, the header's copy of the turn")
            << "editTurnCountAction" << "valueField" << "7" << true << 2 << true;
        QTest::newRow("general 0, the header's copy of its level")
            << "editGeneralsAction" << "levelField" << "77" << false << 1 << true;

        // Elsewhere: the save goes ahead and the other change stays.
        QTest::newRow("general, another general's record")
            << "editGeneralsAction" << "levelField" << "77" << false << 5343 + 37 + 5 << false;
        QTest::newRow("before the equipment stock") << "editEquipmentAction" << "" << "" << false << 86 << false;
        QTest::newRow("after the item stock") << "editItemsAction" << "itemCountFields[2]" << "9" << false << 704 << false;
        QTest::newRow("after the cash") << "editCashAction" << "valueField" << "1234" << false << 53 << false;
        QTest::newRow("turn count, before its header copy")
            << "editTurnCountAction" << "valueField" << "7" << true << 1 << false;
        QTest::newRow("before the loyalty") << "editLoyaltyAction" << "valueField" << "50" << false << 85 << false;
    }
    // clang-format on

    void saveKeepsWhatAnotherProgramWrote()
    {
        QFETCH(QString, menu);
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(bool, inCompanion);
        QFETCH(int, offset);
        QFETCH(bool, refused);

        // Opens the pair, types the entry, lets `meanwhile` act, then saves;
        // the fields keep the entry whatever happens. Returns the messages.
        const auto edit = [&](const Pair &pair, const std::function<void()> &meanwhile) {
            WindowFixture f;
            f.open(pair.data);
            f.choose(qPrintable(menu));
            if (!field.isEmpty())
                f.enter(f.field(field), entry);
            meanwhile();
            f.pressSave();
            QStringList messages = f.dialogs.texts();
            if (!field.isEmpty() && f.field(field)->text() != entry)
                messages.append(QStringLiteral("the field lost the entry"));
            return messages;
        };
        // The same edit on a save nobody else touches shows what a save writes.
        const Pair untouched = makePair();
        const QString untouchedFile = inCompanion ? untouched.companion : untouched.data;
        const QByteArray before = readFile(untouchedFile);
        QCOMPARE(edit(untouched, [] {}), QStringList());
        const QByteArray saved = readFile(untouchedFile);
        QVERIFY(saved != before);

        const Pair pair = makePair();
        const QString file = inCompanion ? pair.companion : pair.data;
        const QString otherFile = inCompanion ? pair.data : pair.companion;
        const QByteArray otherFileBefore = readFile(otherFile);
        QByteArray otherWrote;
        const QStringList messages = edit(pair, [&] {
            changeByte(file, offset);
            otherWrote = readFile(file);
        });
        if (refused) {
            QCOMPARE(messages, QStringList{changedMessage(file)});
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
        const Pair pair = makePair();
        WindowFixture f;
        f.open(pair.data);
        f.choose("editCashAction");
        changeByte(pair.data, 50);
        const QByteArray otherWrote = readFile(pair.data);
        f.pressSave();
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(readFile(pair.data), otherWrote);

        f.choose("editCashAction");
        const int cash = quint8(otherWrote[50]) + 256 * quint8(otherWrote[51]) + 65536 * quint8(otherWrote[52]);
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QString::number(cash));
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("4321"));
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(readFile(pair.data).mid(50, 3), QByteArray("\xE1\x10\x00", 3));
    }
};

QTEST_MAIN(TestOtherWriter)
#include "test_other_writer.moc"
