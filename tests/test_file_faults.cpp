// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When the file system fails under the editor: the player is told in a
// message, every file stays byte for byte as it was, fields and buffers keep
// what they held, and the window stays usable.

#include "Functions.h"

// Each test breaks a save on disk, by deleting it, putting a folder in its place, cutting it short
// or making it read-only, while a WindowFixture has it open, then checks that the window reports
// it. Every case expects a message in f.dialogs that ends with the file's native path, files left
// byte for byte as they were, and entries and the page title kept. Each test takes a fresh folder
// from FreshFolders so that no case sees another's files. Permissions are changed only after the
// fixture has opened the save, so the read succeeds and only the later write or re-read fails.
class TestFileFaults : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // Appends a slash so that callers can add a file name straight after the new folder.
    QString folder() { return folders.next() + QLatin1Char('/'); }

    // Clears every write bit and keeps the read bits; a save needs write access, so it then fails
    // while reads still work.
    static void makeReadOnly(const QString &path)
    {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }

private slots:
    void readOnlySaveRefusesTheWriteAndKeepsTheFields()
    {
        WindowFixture f;
        const QString path = folders.newDataSave();
        f.open(path);
        // The save is made read-only only after opening, so reading it succeeds and only the write
        // is refused.
        makeReadOnly(path);
        const QByteArray before = readFile(path);
        f.enter(f.field(QStringLiteral("abilityFields[0]")), QStringLiteral("12345"));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral("武将刘备的数据没有保存。存档文件被设成了只读。存档没有改动。"
                                            "请在存档文件上按右键，选择“属性”，取消勾选“只读”，再按“保存修改”。"
                                            "\r\n\r\n存档文件：")
                             + QDir::toNativeSeparators(path)});
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("12345"));
        QCOMPARE(readFile(path), before);

        // The buffer kept the record as read: another general and back shows it.
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(1);
        // Leaving general 0 and coming back reloads the field from the buffer, which still holds
        // 100 and not the refused 12345.
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(0);
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("100"));

        // Giving the owner write access again lets the same session's next save succeed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        f.enter(f.field(QStringLiteral("abilityFields[0]")), QStringLiteral("12345"));
        f.pressSave();
        // The count stays at the first message, so the successful save adds none.
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The entry 12345 is shown as 9999 after the save.
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("9999"));
    }

    // clang-format off
    void everyFunctionReportsAVanishedSave_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("how");
        // The data save's functions; the companion's cases follow below.
        for (const FunctionRow &row : functionRows()) {
            // Rows whose block lies in the companion file are skipped; the companion cases have
            // their own tests below.
            if (row.inCompanion)
                continue;
            const char *menu = row.menuEntry;
            QTest::addRow("%s deleted", menu) << menu << "deleted";
            QTest::addRow("%s folder", menu) << menu << "folder";
            QTest::addRow("%s cut short", menu) << menu << "short";
            QTest::addRow("%s read-only", menu) << menu << "read-only";
        }
    }
    // clang-format on

    // The function's read fails: the message comes and the window keeps the
    // function that was on screen. Its save fails the same way.
    void everyFunctionReportsAVanishedSave()
    {
        QFETCH(QString, menu);
        QFETCH(QString, how);
        WindowFixture f;
        const QString path = folders.newDataSave(22000);
        f.open(path);
        f.choose(qPrintable(menu));
        QVERIFY(f.dialogs.messages.isEmpty());
        const QString title = f.label(QStringLiteral("titleLabel"))->text();
        // Another function is taken so that its title can be compared: loyalty, or cash when the
        // function under test is loyalty itself.
        f.choose(menu == QLatin1String("editLoyaltyAction") ? "editCashAction" : "editLoyaltyAction");
        const QString otherTitle = f.label(QStringLiteral("titleLabel"))->text();
        // Choosing the function again makes it the page on screen before the file is broken.
        f.choose(qPrintable(menu));

        QByteArray expected;
        if (how == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(path));
        } else if (how == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
        } else if (how == QLatin1String("short")) {
            // Cut inside the function's block, wherever that lies.
            expected = readFile(path).first(functionRow(menu).block.offset + 1);
            writeFile(path, expected);
        } else {
            expected = readFile(path);
            makeReadOnly(path);
        }

        // The edit is made after the file broke, so the save is the first thing to touch the
        // broken file.
        functionRow(menu).makeEdit(f);
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.endsWith(QDir::toNativeSeparators(path)));
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), title);

        // Choosing another function has to read the same broken file, so it fails with a second
        // message and the page stays.
        f.choose(menu == QLatin1String("editLoyaltyAction") ? "editCashAction" : "editLoyaltyAction");
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), title);
        // This shows that the kept title proves something, since the two functions' titles differ.
        QVERIFY(otherTitle != title);

        // Each case leaves the file as it made it: still a folder, still gone, or the bytes
        // written before the edit.
        if (how == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else if (how == QLatin1String("deleted"))
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(readFile(path), expected);

        // Opening another save afterwards works as ever.
        const QString other = writeFile(folder() + QStringLiteral("Sv02d.e5s"), dataSave(45000));
        f.open(other);
        // Opening the other save brings no new message and the function menu is usable again.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(f.functionMenuEnabled());
        QCOMPARE(f.field(QStringLiteral("maxHpField"))->text(), QStringLiteral("1234"));
    }

    // clang-format off
    void unreadableOrShortCompanionIsReported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
#ifndef Q_OS_WIN // Windows has no mode without any permission
        QTest::newRow("no permissions") << "unreadable"
                                        << "无法显示回合数。存档文件被设成了只读。存档没有改动。"
                                           "请在存档文件上按右键，选择“属性”，取消勾选“只读”，"
                                           "再从“功能”菜单选择“修改回合数”。";
#endif
        QTest::newRow("too short") << "short"
                                   << "无法显示回合数。存档文件不完整，比正常的存档短。存档没有改动。"
                                      "请在游戏中重新存档，再从“功能”菜单选择“修改回合数”。";
    }
    // clang-format on

    void unreadableOrShortCompanionIsReported()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        WindowFixture f;
        const QString base = folder();
        const QString data = writeFile(base + QStringLiteral("Sv01d.e5s"), dataSave(45000));
        // 38 bytes makes the too-short case; 100 bytes is long enough, so it fails only through
        // its permissions.
        const QString companion = writeFile(base + QStringLiteral("Sv01s.e5s"),
                                            patternBytes(how == QLatin1String("short") ? 38 : 100));
        if (how == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(companion, {}));
        const QByteArray before = readFile(companion);
        f.open(data);
        f.choose("editTurnCountAction");
        QCOMPARE(f.dialogs.texts(),
                 QStringList{message + QStringLiteral("\r\n\r\n存档文件：") + QDir::toNativeSeparators(companion)});
        // The failed read leaves the page that was shown when the save was opened.
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("选择武将"));
        // The owner's rights must come back before readFile can compare the bytes.
        QVERIFY(QFile::setPermissions(companion, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readFile(companion), before);
    }

    // The companion turns read-only between reading and saving the turn.
    void companionMadeReadOnlyAfterReading()
    {
        WindowFixture f;
        const QString base = folder();
        const QString data = writeFile(base + QStringLiteral("Sv01d.e5s"), dataSave(45000));
        const QByteArray companionBytes = companionSave(4, 20);
        const QString companion = writeFile(base + QStringLiteral("Sv01s.e5s"), companionBytes);
        f.open(data);
        f.choose("editTurnCountAction");
        // The permissions change after the turn count was read, so only the save meets the
        // read-only file.
        makeReadOnly(companion);
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("50"));
        f.pressSave();
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The refused save keeps the typed 50 in the field.
        QCOMPARE(f.field(QStringLiteral("valueField"))->text(), QStringLiteral("50"));
        QCOMPARE(readFile(companion), companionBytes);
    }

    void saveOnAVeryLongPathWorks()
    {
        WindowFixture f;
        QString base = folders.filePath(QStringLiteral("long"));
        // Segments are appended until the folder path alone has at least 300 characters, mixing
        // Chinese characters and blanks.
        while (base.size() < 300)
            base += QStringLiteral("/一个很长的文件夹名 with blanks");
        const QString data = writeFile(base + QStringLiteral("/Sv01d.e5s"), dataSave(22000));
        // The full path is over 260 characters, the classic Windows path-length limit.
        QVERIFY(data.size() > 260);
        f.open(data);
        f.choose("editLoyaltyAction");
        f.enter(f.field(QStringLiteral("valueField")), QStringLiteral("42"));
        f.pressSave();
        QVERIFY(f.dialogs.messages.isEmpty());
        // The single byte at LoyaltyOffset holds the saved 42.
        QCOMPARE(quint8(readFile(data)[LoyaltyOffset]), quint8(42));
    }
};

// QTEST_MAIN is used because the tests build widget windows and so need a full application object.
QTEST_MAIN(TestFileFaults)
#include "test_file_faults.moc"
