// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "修改武将": showing a general's record, storing it within the version's
// limits and writing only that record (and, for general 0, the header copy).

#include "WindowFixture.h"

namespace {

// Describes one save file the tests write: which game (lb) and where it lies. A record is 37 bytes
// for LB and 32 for CC, and offset() maps general n and a 1-based record position to a file
// offset. For example, LB general 1 at position 12 is GeneralBlockOffset + 37 + 11.
struct Save {
    bool lb;
    QString path;
    // Every record size used below comes from this one choice. A negative position p stands for
    // recordSize() + p, so -16 is position 21 for LB and 16 for CC.
    int recordSize() const { return lb ? 37 : 32; }
    // File offset of record position p (1-based) of general n.
    int offset(int n, int position) const { return GeneralBlockOffset + recordSize() * n + position - 1; }
};

} // namespace

// Each test writes its own save, opens it through WindowFixture, acts on the editor's widgets, and
// then checks both the widget text and the exact bytes of the file.
class TestGeneralEditor : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // A save whose general n has record bytes changed as given (1-based
    // record positions; negative positions count back from the end: -16 is R - 16).
    Save makeSave(bool lb, int n = 0, QList<QPair<int, int>> changes = {})
    {
        // The file name is fixed. Only the folder changes, and it comes from folders.next().
        Save save{lb, folders.next() + QStringLiteral("/Sv01d.e5s")};
        // LB saves here are 45000 bytes and CC saves 22000. The game-written CC save used further
        // down is 21724 bytes instead.
        QByteArray bytes = dataSave(lb ? 45000 : 22000);
        // Each change is applied to general n only. Positions of zero or less are turned into
        // positions counted from the start, as the comment above describes.
        for (const auto &[position, value] : changes) {
            const int p = position > 0 ? position : save.recordSize() + position;
            // Only the low 8 bits of the value reach the file, because it is stored through char.
            bytes[save.offset(n, p)] = char(value);
        }
        // The file is written before the Save is returned, so the fixture can open it straight
        // away.
        writeFile(save.path, bytes);
        return save;
    }

private slots:
    // The walk a player takes: open a 45000-byte save, pick general 1, type
    // 120 for 武力, save. The "LB" limit 100 lands in the field and at
    // offset 5380 + 11.
    void playerRaisesAnAttributeAboveTheLimit()
    {
        WindowFixture f;
        const Save save = makeSave(true);
        const QByteArray before = readFile(save.path);
        f.open(save.path);
        // The LB selector lists 43 generals, indices 0 to 42. This matches 42 being the last LB
        // general in the data rows below.
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 43);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(1);
        QLineEdit *strength = f.field(QStringLiteral("attributeFields[0]"));
        // The text is selected after the click so that the typed "120" replaces the old value
        // rather than being added to it.
        f.click(strength);
        strength->selectAll();
        QTest::keyClicks(strength, QStringLiteral("120"));
        f.pressSave();
        QVERIFY(f.dialogs.messages.isEmpty());
        // The field shows the clamped value only after the save, not while the player is typing.
        QCOMPARE(strength->text(), QStringLiteral("100"));
        const QByteArray after = readFile(save.path);
        // Exactly one byte may differ: the attribute's own byte. Nothing else in the record or the
        // header changes.
        QCOMPARE(differingOffsets(before, after), QList<int>{5380 + 11});
        QCOMPARE(quint8(after[5380 + 11]), quint8(100));
    }

    // A general saved with nothing edited leaves the save as the game wrote
    // it, whichever of the four kinds of record the fixture holds: empty
    // slots, pieces with levels, an odd flag, values past the limits.
    // clang-format off
    void savingUnchangedWritesNothing_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<int>("general");
        for (const bool lb : {true, false}) {
            // The rows are generals 0 to 3, which the fixture fills with the different kinds of
            // record, and the last general: 42 for LB and 55 for CC.
            for (const int general : {0, 1, 2, 3, lb ? 42 : 55})
                QTest::addRow("%s general %d", lb ? "LB" : "CC", general) << lb << general;
        }
    }
    // clang-format on

    void savingUnchangedWritesNothing()
    {
        QFETCH(bool, lb);
        QFETCH(int, general);
        WindowFixture f;
        // Both files are as the game writes them. The data file's length depends on the game, and
        // the companion is the same for both games.
        const SavePair pair = folders.newPair(gameWrittenDataSave(lb ? 45000 : 21724), gameWrittenCompanion());
        const QByteArray before = readFile(pair.data);
        f.open(pair.data);
        // A general is selected but no field is edited, so the save has nothing of its own to
        // write.
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
        f.pressSave();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(readFile(pair.data), before);
        // The companion is compared with a freshly built gameWrittenCompanion(), so any write to
        // it would make this check fail.
        QCOMPARE(readFile(pair.companion), gameWrittenCompanion());
    }

    // clang-format off
    void showsTheRecord_data()
    {
        QTest::addColumn<bool>("lb");
        // The expected texts are in the same order as the names list in showsTheRecord. In the CC
        // row every attribute is even, because the field shows the stored byte doubled.
        QTest::addColumn<QStringList>("texts"); // abilities, attributes, HP and MP maximum, level
        QTest::newRow("LB") << true
                            << QStringList{"100", "200", "300", "400", "9999", "50", "51", "52", "53", "100", "1234", "56", "42"};
        QTest::newRow("CC attributes doubled")
            << false << QStringList{"10", "11", "12", "13", "255", "40", "42", "44", "46", "200", "1234", "56", "42"};
    }
    // clang-format on

    void showsTheRecord()
    {
        QFETCH(bool, lb);
        QFETCH(QStringList, texts);
        WindowFixture f;
        // No general is selected here, so the fields show general 0 of the unchanged dataSave.
        f.open(makeSave(lb).path);
        const QStringList names{"abilityFields[0]",   "abilityFields[1]",   "abilityFields[2]",   "abilityFields[3]",
                                "abilityFields[4]",   "attributeFields[0]", "attributeFields[1]", "attributeFields[2]",
                                "attributeFields[3]", "attributeFields[4]", "maxHpField",         "maxMpField",
                                "levelField"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f.field(names[i])->text(), texts[i]);
        // These are the selector entries that general 0's class and equipment bytes map to in
        // dataSave. The enabled box is checked, which goes with a flag byte of 0, as the
        // enableFlag rows show.
        QCOMPARE(f.combo(QStringLiteral("unitClassSelector"))->currentIndex(), 3);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[0]"))->currentIndex(), 4);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[1]"))->currentIndex(), 2);
        QCOMPARE(f.combo(QStringLiteral("equipmentSelectors[2]"))->currentIndex(), 7);
        QCOMPARE(f.control<QCheckBox>(QStringLiteral("enabledCheck"))->checkState(), Qt::Checked);
    }

    // clang-format off
    void limitsApplyInTheFieldAndTheFile_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        // A positive position is 1-based within the record of general 7. The bytes are the
        // expected file bytes from that position onward.
        QTest::addColumn<int>("position");   // negative: counted back from the record's end
        QTest::addColumn<QList<int>>("bytes");
        // 12345 is clamped to 9999, which is 0x270F. It is written low byte first as 0F 27.
        QTest::newRow("LB ability 12345") << true << "abilityFields[0]" << "12345" << "9999" << 2 << QList<int>{0x0F, 0x27};
        // Fractions are rounded before the limit applies, so 9999.4 becomes 9999.
        QTest::newRow("LB ability 9999.4") << true << "abilityFields[1]" << "9999.4" << "9999" << 4 << QList<int>{0x0F, 0x27};
        // Exponent notation is accepted: 1e3 is 1000, or 0x03E8, written as E8 03.
        QTest::newRow("LB ability 1e3") << true << "abilityFields[2]" << "1e3" << "1000" << 6 << QList<int>{0xE8, 0x03};
        QTest::newRow("LB attribute 101") << true << "attributeFields[4]" << "101" << "100" << 16 << QList<int>{100};
        QTest::newRow("CC ability 300") << false << "abilityFields[0]" << "300" << "255" << 2 << QList<int>{255};
        // CC stores attributes halved. 151 is clamped to 150 and written as 75, and in the next
        // row 201 becomes 200, written as 100.
        QTest::newRow("CC attribute 151") << false << "attributeFields[0]" << "151" << "150" << 7 << QList<int>{75};
        QTest::newRow("CC attribute 201") << false << "attributeFields[0]" << "201" << "200" << 7 << QList<int>{100};
        QTest::newRow("HP 10000") << true << "maxHpField" << "10000" << "9999" << -20 << QList<int>{0x0F, 0x27};
        // The same value that LB writes as two bytes here stays at 300 in CC and is written as 2C
        // 01.
        QTest::newRow("CC HP 300") << false << "maxHpField" << "300" << "300" << -20 << QList<int>{0x2C, 0x01};
        // MP is a single byte, so 256 is clamped to 255.
        QTest::newRow("MP 256") << false << "maxMpField" << "256" << "255" << -18 << QList<int>{255};
        QTest::newRow("level 100") << true << "levelField" << "100" << "99" << -16 << QList<int>{99};
        // Halves round to the even number: 12.5 becomes 12 and 13.5 becomes 14.
        QTest::newRow("level 12.5 to even") << false << "levelField" << "12.5" << "12" << -16 << QList<int>{12};
        QTest::newRow("level 13.5 to even") << false << "levelField" << "13.5" << "14" << -16 << QList<int>{14};
        // -0.4 rounds to 0 and is accepted. Compare -0.6, which is refused in
        // negativeEntryIsRefusedBeforeAnythingChanges.
        QTest::newRow("level -0.4") << true << "levelField" << "-0.4" << "0" << -16 << QList<int>{0};
        // Blanks around the number are ignored.
        QTest::newRow("level with blanks") << true << "levelField" << " 43 " << "43" << -16 << QList<int>{43};
    }
    // clang-format on

    void limitsApplyInTheFieldAndTheFile()
    {
        QFETCH(bool, lb);
        QFETCH(QString, field);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(QList<int>, bytes);
        WindowFixture f;
        const Save save = makeSave(lb);
        f.open(save.path);
        // Every row edits general 7, so the offsets below are all taken within that record.
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(7);
        f.enter(f.field(field), entered);
        f.pressSave();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.field(field)->text(), shown);
        const QByteArray after = readFile(save.path);
        // Negative positions are turned around as in makeSave. For example, LB HP at -20 is
        // position 17, the same position valuesPastTheLimitsAreKeptUntilEdited uses.
        const int p = position > 0 ? position : save.recordSize() + position;
        for (int i = 0; i < bytes.size(); ++i)
            QCOMPARE(quint8(after[save.offset(7, p + i)]), quint8(bytes[i]));
    }

    // "CC" stores an attribute halved: the field shows what the file holds
    // once saved, and so does the next read.
    void storedHalfIsShownDoubled()
    {
        WindowFixture f;
        const Save save = makeSave(false);
        f.open(save.path);
        // The field belongs to general 0 of a CC save. 55 is stored halved as 27, so it is shown
        // again as 54 and the odd remainder is lost.
        f.enter(f.field(QStringLiteral("attributeFields[0]")), QStringLiteral("55"));
        f.pressSave();
        QCOMPARE(f.field(QStringLiteral("attributeFields[0]"))->text(), QStringLiteral("54"));
        f.enter(f.field(QStringLiteral("attributeFields[0]")), QStringLiteral("151"));
        f.pressSave();
        // Choosing the function again reads the record back from the file. The 150 shown
        // afterwards is therefore the stored 75 doubled, not the text left in the field.
        f.choose("editGeneralsAction");
        QCOMPARE(f.field(QStringLiteral("attributeFields[0]"))->text(), QStringLiteral("150"));
    }

    // A selector left alone keeps the slot's three bytes, whatever they
    // are, while the general's level is saved; a piece put on the slot
    // gets a new piece's two bytes, and the blank entry empties the slot as
    // the game does.
    // clang-format off
    void equipment_data()
    {
        // Each slot is three bytes starting at R + slot. For example, the weapon starts at
        // position 23 in LB.
        QTest::addColumn<int>("slot");        // R - 14 weapon, R - 11 armour, R - 8 auxiliary
        QTest::addColumn<QList<int>>("stored");  // code, byte 2, byte 3 in the file
        QTest::addColumn<QString>("combo");
        // The blank entry is the last one in each selector: 38 for the weapon, 15 for armour and
        // 34 for the auxiliary. A code with no entry is shown as blank.
        QTest::addColumn<int>("shownEntry");
        QTest::addColumn<int>("pickedEntry"); // -1 leaves the selection alone
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("empty weapon slot shows blank, kept") << -14 << QList<int>{255, 255, 255} << "equipmentSelectors[0]" << 38 << -1 << QList<int>{255, 255, 255};
        QTest::newRow("weapon 255 shows blank, kept") << -14 << QList<int>{255, 1, 2} << "equipmentSelectors[0]" << 38 << -1 << QList<int>{255, 1, 2};
        // A newly chosen piece takes its code from the entry (weapon entry i is code i, armour
        // entry i is code 38 + i, auxiliary entry i is code 53 + i). Its other two bytes come from
        // the piece itself, not from the slot's old bytes: weapon 4 is written as 4, 6, 99.
        QTest::newRow("weapon 0 to 4") << -14 << QList<int>{0, 1, 2} << "equipmentSelectors[0]" << 0 << 4 << QList<int>{4, 6, 99};
        QTest::newRow("weapon 0 to 25") << -14 << QList<int>{0, 1, 2} << "equipmentSelectors[0]" << 0 << 25 << QList<int>{25, 9, 99};
        QTest::newRow("weapon to blank") << -14 << QList<int>{0, 1, 2} << "equipmentSelectors[0]" << 0 << 38 << QList<int>{255, 255, 255};
        QTest::newRow("weapon left alone keeps its level") << -14 << QList<int>{5, 2, 0} << "equipmentSelectors[0]" << 5 << -1 << QList<int>{5, 2, 0};
        // Choosing the entry that is already shown counts as leaving it alone, so the stored 3 and
        // 255 stay.
        QTest::newRow("weapon chosen again keeps its level") << -14 << QList<int>{5, 3, 255} << "equipmentSelectors[0]" << 5 << 5 << QList<int>{5, 3, 255};
        QTest::newRow("armour 0 shows blank, kept") << -11 << QList<int>{0, 1, 2} << "equipmentSelectors[1]" << 15 << -1 << QList<int>{0, 1, 2};
        QTest::newRow("armour 60 shows blank, kept") << -11 << QList<int>{60, 1, 2} << "equipmentSelectors[1]" << 15 << -1 << QList<int>{60, 1, 2};
        QTest::newRow("armour to entry 5") << -11 << QList<int>{38, 1, 2} << "equipmentSelectors[1]" << 0 << 5 << QList<int>{43, 9, 99};
        QTest::newRow("armour to entry 3") << -11 << QList<int>{38, 1, 2} << "equipmentSelectors[1]" << 0 << 3 << QList<int>{41, 3, 99};
        QTest::newRow("armour to blank") << -11 << QList<int>{40, 1, 0} << "equipmentSelectors[1]" << 2 << 15 << QList<int>{255, 255, 255};
        QTest::newRow("auxiliary 10 shows blank, kept") << -8 << QList<int>{10, 1, 2} << "equipmentSelectors[2]" << 34 << -1 << QList<int>{10, 1, 2};
        QTest::newRow("auxiliary left alone keeps 01 00") << -8 << QList<int>{68, 1, 0} << "equipmentSelectors[2]" << 15 << -1 << QList<int>{68, 1, 0};
        // Code 87 works out to the auxiliary blank entry, 34, and it is still kept because the
        // selection is never changed.
        QTest::newRow("auxiliary 87 stays") << -8 << QList<int>{87, 1, 2} << "equipmentSelectors[2]" << 34 << -1 << QList<int>{87, 1, 2};
        // A new auxiliary piece gets FF FF after its code, unlike weapons and armour.
        QTest::newRow("auxiliary to entry 7") << -8 << QList<int>{68, 1, 0} << "equipmentSelectors[2]" << 15 << 7 << QList<int>{60, 255, 255};
        QTest::newRow("auxiliary to blank") << -8 << QList<int>{68, 1, 0} << "equipmentSelectors[2]" << 15 << 34 << QList<int>{255, 255, 255};
    }
    // clang-format on

    void equipment()
    {
        QFETCH(int, slot);
        QFETCH(QList<int>, stored);
        QFETCH(QString, combo);
        QFETCH(int, shownEntry);
        QFETCH(int, pickedEntry);
        QFETCH(QList<int>, written);
        WindowFixture f;
        // The three slot bytes are set on LB general 3. Everything else in that record is left as
        // dataSave wrote it.
        const Save save = makeSave(true, 3, {{slot, stored[0]}, {slot + 1, stored[1]}, {slot + 2, stored[2]}});
        f.open(save.path);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(3);
        QCOMPARE(f.combo(combo)->currentIndex(), shownEntry);
        // When the shown entry is the last one, it must also have empty text, which shows that it
        // is the blank entry.
        if (shownEntry == f.combo(combo)->count() - 1)
            QCOMPARE(f.combo(combo)->currentText(), QString());
        if (pickedEntry >= 0)
            f.combo(combo)->setCurrentIndex(pickedEntry);
        // Editing the level makes the save write general 3's record, so a slot that was left alone
        // still goes through the record write.
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("50"));
        f.pressSave();
        QVERIFY(f.dialogs.messages.isEmpty());
        const QByteArray after = readFile(save.path);
        QCOMPARE(quint8(after[save.offset(3, save.recordSize() - 16)]), quint8(50));
        // p is the slot's first position, counted from the start. For example, an auxiliary slot
        // at -8 in LB gives 37 - 8 = 29.
        const int p = save.recordSize() + slot;
        QCOMPARE((QList<int>{quint8(after[save.offset(3, p)]), quint8(after[save.offset(3, p + 1)]),
                             quint8(after[save.offset(3, p + 2)])}),
                 written);
    }

    // clang-format off
    void enableFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("written");
        // Flag 0 is shown checked and 255 unchecked. Any other value is shown grayed and is
        // written back unchanged while the box is not clicked.
        QTest::newRow("0 checked") << 0 << int(Qt::Checked) << 0 << 0;
        QTest::newRow("255 unchecked") << 255 << int(Qt::Unchecked) << 0 << 255;
        // Clicking a grayed box first checks it. After that, clicks switch between checked
        // (written as 0) and unchecked (written as 255), as the rows with two and three clicks
        // show.
        QTest::newRow("255 clicked") << 255 << int(Qt::Unchecked) << 1 << 0;
        QTest::newRow("0 clicked twice, kept") << 0 << int(Qt::Checked) << 2 << 0;
        QTest::newRow("1 grayed, kept") << 1 << int(Qt::PartiallyChecked) << 0 << 1;
        QTest::newRow("128 grayed, clicked") << 128 << int(Qt::PartiallyChecked) << 1 << 0;
        QTest::newRow("grayed, clicked twice") << 7 << int(Qt::PartiallyChecked) << 2 << 255;
        QTest::newRow("grayed, clicked three times") << 7 << int(Qt::PartiallyChecked) << 3 << 0;
    }
    // clang-format on

    void enableFlag()
    {
        QFETCH(int, flag);
        QFETCH(int, shown);
        QFETCH(int, clicks);
        QFETCH(int, written);
        WindowFixture f;
        // The flag is position 1 of CC general 2. It is the only byte changed from dataSave.
        const Save save = makeSave(false, 2, {{1, flag}});
        f.open(save.path);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(2);
        QCheckBox *box = f.control<QCheckBox>(QStringLiteral("enabledCheck"));
        QCOMPARE(int(box->checkState()), shown);
        for (int i = 0; i < clicks; ++i) {
            f.click(box);
            // Once clicked, the box never goes back to the grayed state.
            QVERIFY(box->checkState() != Qt::PartiallyChecked);
        }
        // The level edit makes sure the record is written, so the flag byte that is written is the
        // one the box decides.
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("50"));
        f.pressSave();
        // The flag is read straight back from the file at general 2, position 1.
        QCOMPARE(quint8(readFile(save.path)[save.offset(2, 1)]), quint8(written));
    }

    // A class byte of 60 at R - 17 matches no selector entry, so the selector shows nothing (-1).
    // A save with nothing edited keeps 60, and picking entry 5 writes code 5.
    void classCodeBeyondTheTableIsKept()
    {
        WindowFixture f;
        const Save save = makeSave(true, 4, {{-17, 60}});
        f.open(save.path);
        QComboBox *unitClass = f.combo(QStringLiteral("unitClassSelector"));
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(4);
        QCOMPARE(unitClass->currentIndex(), -1);
        f.pressSave();
        // R - 17 in LB is position 37 - 17 = 20.
        QCOMPARE(quint8(readFile(save.path)[save.offset(4, 37 - 17)]), quint8(60));
        unitClass->setCurrentIndex(5);
        f.pressSave();
        QCOMPARE(quint8(readFile(save.path)[save.offset(4, 37 - 17)]), quint8(5));
    }

    // Numbers past the field's limit are shown unsigned and kept while the
    // player leaves their fields alone, also when the general is saved;
    // the limit applies to what the player enters.
    void valuesPastTheLimitsAreKeptUntilEdited()
    {
        WindowFixture f;
        // General 0 gets attack bytes FF FF (65535) and HP bytes 00 90 (0x9000, that is 36864),
        // both above the 9999 LB limit.
        const Save save = makeSave(true, 0, {{2, 0xFF}, {3, 0xFF}, {17, 0x00}, {18, 0x90}});
        f.open(save.path);
        QLineEdit *attack = f.field(QStringLiteral("abilityFields[0]"));
        QLineEdit *hp = f.field(QStringLiteral("maxHpField"));
        QCOMPARE(attack->text(), QStringLiteral("65535"));
        QCOMPARE(hp->text(), QStringLiteral("36864"));
        // 65535.0 is the same number as the one stored, so it counts as unchanged and is not
        // clamped.
        f.enter(attack, QStringLiteral("65535.0")); // the same number
        // The MP edit makes the save write general 0's record.
        f.enter(f.field(QStringLiteral("maxMpField")), QStringLiteral("7"));
        f.pressSave();
        QByteArray after = readFile(save.path);
        QCOMPARE(after.mid(save.offset(0, 2), 2), QByteArray("\xFF\xFF"));
        QCOMPARE(after.mid(save.offset(0, 17), 2), QByteArray("\x00\x90", 2));
        QCOMPARE(attack->text(), QStringLiteral("65535"));
        // These values differ from the stored ones, so both are clamped to 9999 and written as 0F
        // 27.
        f.enter(attack, QStringLiteral("65536"));
        f.enter(hp, QStringLiteral("36865"));
        f.pressSave();
        QCOMPARE(attack->text(), QStringLiteral("9999"));
        QCOMPARE(hp->text(), QStringLiteral("9999"));
        after = readFile(save.path);
        QCOMPARE(after.mid(save.offset(0, 2), 2), QByteArray("\x0F\x27"));
        QCOMPARE(after.mid(save.offset(0, 17), 2), QByteArray("\x0F\x27"));
    }

    // clang-format off
    void headerCopyOnlyForGeneralZero_data()
    {
        QTest::addColumn<bool>("lb");
        QTest::newRow("LB") << true;
        QTest::newRow("CC") << false;
    }
    // clang-format on

    // The header keeps a copy of general 0's level, in both games, written
    // with the level.
    void headerCopyOnlyForGeneralZero()
    {
        QFETCH(bool, lb);
        WindowFixture f;
        const Save save = makeSave(lb);
        // This test reads the header's copy of general 0's level at file byte 1.
        const char header = readFile(save.path)[1];
        f.open(save.path);
        // Changing the level of general 9 must leave the header copy alone.
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(9);
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("77"));
        f.pressSave();
        QCOMPARE(readFile(save.path)[1], header);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(0);
        f.enter(f.field(QStringLiteral("maxMpField")), QStringLiteral("5"));
        f.pressSave();
        // Another field of general 0 is saved here, yet the header copy still keeps its old value.
        QCOMPARE(readFile(save.path)[1], header); // the header copies the level alone
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("66"));
        f.pressSave();
        const QByteArray after = readFile(save.path);
        QCOMPARE(quint8(after[1]), quint8(66));
        // The level of 66 goes both into the record at R - 16 and into the header copy.
        QCOMPARE(quint8(after[save.offset(0, save.recordSize() - 16)]), quint8(66));
    }

    // Text typed for general 0 is thrown away when another general is selected. Coming back shows
    // the stored 51, and with no save pressed the file stays as it was.
    void switchingGeneralDropsWhatWasTyped()
    {
        WindowFixture f;
        const Save save = makeSave(true);
        const QByteArray before = readFile(save.path);
        f.open(save.path);
        f.enter(f.field(QStringLiteral("attributeFields[1]")), QStringLiteral("99"));
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(1);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(0);
        QCOMPARE(f.field(QStringLiteral("attributeFields[1]"))->text(), QStringLiteral("51"));
        QCOMPARE(readFile(save.path), before);
    }

    // After general 5 is selected, the file is changed on disk at LB general 0, position 12
    // (attribute 0), to 88. Choosing the function again selects general 0 once more and shows 88,
    // so the block is read from the file again.
    void functionCommandReadsTheBlockAgain()
    {
        WindowFixture f;
        const Save save = makeSave(true);
        f.open(save.path);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(5);
        QByteArray bytes = readFile(save.path);
        bytes[save.offset(0, 12)] = char(88);
        writeFile(save.path, bytes);
        f.choose("editGeneralsAction");
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->currentIndex(), 0);
        QCOMPARE(f.field(QStringLiteral("attributeFields[0]"))->text(), QStringLiteral("88"));
    }

    // A value that rounds below 0 has no byte: the save is refused with a
    // message naming the field, before any field, buffer or file byte changes.
    void negativeEntryIsRefusedBeforeAnythingChanges()
    {
        WindowFixture f;
        const Save save = makeSave(true);
        const QByteArray before = readFile(save.path);
        f.open(save.path);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(2);
        // setText puts 12345 into the field directly. It stays unclamped because the refused save
        // changes no field.
        f.field(QStringLiteral("abilityFields[0]"))->setText(QStringLiteral("12345"));
        // -0.6 rounds to -1, which is below 0. The message names this field's label.
        f.enter(f.field(QStringLiteral("attributeFields[3]")), QStringLiteral("-0.6"));
        f.pressSave();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral(
                     "武将的数据没有保存。“敏捷”：数值不能小于0。请改正“敏捷”中的数值，再按“保存修改”。")});
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("12345"));
        QCOMPARE(f.field(QStringLiteral("attributeFields[3]"))->text(), QStringLiteral("-0.6"));
        QCOMPARE(readFile(save.path), before);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(0);
        f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(2);
        // After leaving the general and coming back, the field shows the stored 100, which
        // confirms that nothing from the refused save was kept.
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("100"));
    }
};

// QTEST_MAIN provides main, which runs every private slot together with its _data rows.
QTEST_MAIN(TestGeneralEditor)
#include "test_general_editor.moc"
