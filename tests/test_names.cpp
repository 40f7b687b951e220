// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game tables: names by index and version, equipment codes and the two
// bytes stored after a code.

#include "data/Equipment.h"
#include "data/Items.h"
#include "data/Names.h"

#include <QTest>

namespace {
constexpr Game LB = Game::LB;
constexpr Game CC = Game::CC;
} // namespace

using Lookup = QString (*)(Game, qint16);
// All the name lookups share the signature (Game, qint16), so one column of this pointer type can
// drive every table. Registering it lets QTest store it as row data.
Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(Game)

class TestNames : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void lookups_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<Game>("version");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Assigning the functions to Lookup variables makes each row store a Lookup, the type the
        // column was declared with, rather than a plain function type.
        const Lookup unitClass = unitClassName, general = generalName, weapon = weaponName, armour = armourName,
                     auxiliary = auxiliaryName;
        QTest::newRow("class 2 LB") << unitClass << LB << 2 << "王者";
        QTest::newRow("class 2 CC") << unitClass << CC << 2 << "霸王";
        QTest::newRow("class 17 LB") << unitClass << LB << 17 << "霹雳车";
        QTest::newRow("class 17 CC") << unitClass << CC << 17 << "霹雳车";
        QTest::newRow("class 33 LB") << unitClass << LB << 33 << "咒术士";
        QTest::newRow("class 45 CC") << unitClass << CC << 45 << "咒术士";
        QTest::newRow("class 52 LB") << unitClass << LB << 52 << "百姓";
        QTest::newRow("class 52 CC") << unitClass << CC << 52 << "百姓";
        // Rows at one past the last index and at -1 check that an index out of range gives an
        // empty string instead of reading outside the table. Here 53 is one past class 52.
        QTest::newRow("class 53") << unitClass << LB << 53 << "";
        QTest::newRow("class -1") << unitClass << CC << -1 << "";
        QTest::newRow("general 0 LB") << general << LB << 0 << "刘备";
        QTest::newRow("general 0 CC") << general << CC << 0 << "曹操";
        QTest::newRow("general 35 LB") << general << LB << 35 << "沙摩柯";
        QTest::newRow("general 35 CC") << general << CC << 35 << "诸葛亮";
        QTest::newRow("general 42 LB") << general << LB << 42 << "曹洪";
        // The LB general table ends at 42 while the CC table runs to 54, so 43 and 52 are empty
        // for LB alone.
        QTest::newRow("general 43 LB") << general << LB << 43 << "";
        QTest::newRow("general 52 LB") << general << LB << 52 << "";
        QTest::newRow("general 52 CC") << general << CC << 52 << "沙摩可";
        QTest::newRow("general 54 CC") << general << CC << 54 << "张苞";
        QTest::newRow("general 55 CC") << general << CC << 55 << "";
        QTest::newRow("general -1 LB") << general << LB << -1 << "";
        QTest::newRow("weapon 0 LB") << weapon << LB << 0 << "青铜剑";
        QTest::newRow("weapon 0 CC") << weapon << CC << 0 << "短剑";
        QTest::newRow("weapon 14 LB") << weapon << LB << 14 << "霹雳车";
        QTest::newRow("weapon 20 LB") << weapon << LB << 20 << "玉石刀";
        // The trailing blank is part of the stored name; the lookup does not trim it.
        QTest::newRow("weapon 20 CC keeps its blank") << weapon << CC << 20 << "铁制宝剑 ";
        QTest::newRow("weapon 32 CC keeps its blank") << weapon << CC << 32 << "金火罐炮 ";
        QTest::newRow("weapon 22 CC") << weapon << CC << 22 << "青釭剑";
        QTest::newRow("weapon 37 LB") << weapon << LB << 37 << "古锭刀";
        QTest::newRow("weapon 37 CC") << weapon << CC << 37 << "圣者宝剑";
        QTest::newRow("weapon 38") << weapon << LB << 38 << "";
        QTest::newRow("weapon -1") << weapon << CC << -1 << "";
        QTest::newRow("armour 0 LB") << armour << LB << 0 << "青铜甲";
        QTest::newRow("armour 0 CC") << armour << CC << 0 << "皮铠";
        QTest::newRow("armour 14 CC") << armour << CC << 14 << "凤凰羽衣";
        QTest::newRow("armour 15") << armour << CC << 15 << "";
        QTest::newRow("armour -1") << armour << LB << -1 << "";
        QTest::newRow("auxiliary 0 LB") << auxiliary << LB << 0 << "青釭剑";
        QTest::newRow("auxiliary 0 CC") << auxiliary << CC << 0 << "皮盾";
        QTest::newRow("auxiliary 24 CC") << auxiliary << CC << 24 << "太平要求";
        QTest::newRow("auxiliary 33 LB") << auxiliary << LB << 33 << "白虎玉";
        QTest::newRow("auxiliary 34") << auxiliary << LB << 34 << "";
        QTest::newRow("auxiliary -1") << auxiliary << CC << -1 << "";
    }
    // clang-format on

    void lookups()
    {
        QFETCH(Lookup, lookup);
        QFETCH(Game, version);
        QFETCH(int, index);
        QFETCH(QString, name);
        // Indices are carried as int in the data and narrowed to qint16 here; -1 stays -1.
        QCOMPARE(lookup(version, qint16(index)), name);
    }

    // For each version, every equipment code below NoEquipmentCode and each class 0 to 52 must
    // give a distinct name. A duplicate, or two empty names, would shrink the set below the count.
    void tablesHoldNoNameTwice()
    {
        for (const Game version : {LB, CC}) {
            QSet<QString> equipment;
            for (int code = 0; code < NoEquipmentCode; ++code)
                equipment.insert(equipmentCodeName(version, code));
            QCOMPARE(equipment.size(), NoEquipmentCode);
            QSet<QString> classes;
            // 53 is the class count, matching the empty row for class 53 in lookups.
            for (int i = 0; i < 53; ++i)
                classes.insert(unitClassName(version, qint16(i)));
            QCOMPARE(classes.size(), 53);
        }
    }

    // clang-format off
    void equipmentCodeNames_data()
    {
        QTest::addColumn<Game>("version");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Codes number all equipment in one run: weapons 0 to 37, then armour from 38 (armour 0 is
        // code 38), then auxiliaries from 53. So code 86 is auxiliary 33, and 52 is armour 14.
        QTest::newRow("37 LB") << LB << 37 << "古锭刀";
        QTest::newRow("37 CC") << CC << 37 << "圣者宝剑";
        QTest::newRow("38 LB") << LB << 38 << "青铜甲";
        QTest::newRow("38 CC") << CC << 38 << "皮铠";
        QTest::newRow("52 LB") << LB << 52 << "凤凰羽衣";
        QTest::newRow("53 LB") << LB << 53 << "青釭剑";
        QTest::newRow("53 CC") << CC << 53 << "皮盾";
        QTest::newRow("86 LB") << LB << 86 << "白虎玉";
        QTest::newRow("86 CC") << CC << 86 << "白虎宝玉";
    }
    // clang-format on

    void equipmentCodeNames()
    {
        QFETCH(Game, version);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(equipmentCodeName(version, code), name);
    }

    // clang-format off
    void entryDefaults_data()
    {
        // The category travels as int and is cast back to EquipmentCategory at the call.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("byte2");
        QTest::addColumn<int>("byte3");
        const int weapon = int(EquipmentCategory::Weapon), armour = int(EquipmentCategory::Armour),
                  auxiliary = int(EquipmentCategory::Auxiliary);
        // Weapons at index 20 or below cycle byte2 through 3, 6, 9 by index % 3. For example, 4 %
        // 3 = 1 gives 6, and 18 % 3 = 0 gives 3. From 21 on, byte2 is 9. Byte3 is 99 throughout.
        QTest::newRow("weapon 0") << weapon << 0 << 3 << 99;
        QTest::newRow("weapon 1") << weapon << 1 << 6 << 99;
        QTest::newRow("weapon 2") << weapon << 2 << 9 << 99;
        QTest::newRow("weapon 4") << weapon << 4 << 6 << 99;
        QTest::newRow("weapon 18") << weapon << 18 << 3 << 99;
        QTest::newRow("weapon 20") << weapon << 20 << 9 << 99;
        QTest::newRow("weapon 21") << weapon << 21 << 9 << 99;
        QTest::newRow("weapon 37") << weapon << 37 << 9 << 99;
        QTest::newRow("weapon blank 38") << weapon << 38 << 9 << 99;
        // Armour cycles the same way up to index 5 (3 % 3 = 0 gives 3, 5 gives 9), then stays 9.
        // An index one past the table still gets its category's tail value.
        QTest::newRow("armour 0") << armour << 0 << 3 << 99;
        QTest::newRow("armour 3") << armour << 3 << 3 << 99;
        QTest::newRow("armour 5") << armour << 5 << 9 << 99;
        QTest::newRow("armour 6") << armour << 6 << 9 << 99;
        QTest::newRow("armour blank 15") << armour << 15 << 9 << 99;
        // Auxiliaries always get 255 in both bytes.
        QTest::newRow("auxiliary 0") << auxiliary << 0 << 255 << 255;
        QTest::newRow("auxiliary 33") << auxiliary << 33 << 255 << 255;
        QTest::newRow("auxiliary blank 34") << auxiliary << 34 << 255 << 255;
    }
    // clang-format on

    void entryDefaults()
    {
        QFETCH(int, category);
        QFETCH(int, index);
        QFETCH(int, byte2);
        QFETCH(int, byte3);
        const EntryBytes expected{quint8(byte2), quint8(byte3)};
        QCOMPARE(equipmentEntryDefaults(EquipmentCategory(category), index), expected);
    }

    // On codes, as the stock stores them, the rule is the same.
    void entryDefaultsByCode()
    {
        // Expected bytes for every code 0 to 255. Codes 0 to 20 cycle by code % 3. Codes 38 to 43
        // cycle by (code - 38) % 3, so code 40 gives 3 + 3 * 2 = 9. Codes 21 to 37 and 44 to 52
        // give 9 and 99. Every code from 53 up, including those past the last auxiliary, gives 255
        // and 255.
        for (int code = 0; code < 256; ++code) {
            EntryBytes expected{255, 255};
            if (code <= 20)
                expected = {quint8(3 + 3 * (code % 3)), 99};
            else if (code <= 37)
                expected = {9, 99};
            else if (code <= 43)
                expected = {quint8(3 + 3 * ((code - 38) % 3)), 99};
            else if (code <= 52)
                expected = {9, 99};
            // The failure message names only the failing code.
            QVERIFY2(equipmentEntryDefaultsForCode(code) == expected, qPrintable(QString::number(code)));
        }
    }

    // clang-format off
    void itemNames_data()
    {
        QTest::addColumn<Game>("version");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Kinds 0 to 16 carry names in both versions, and kind 17 is past the end and empty.
        QTest::newRow("0 LB") << LB << 0 << "干粮";
        QTest::newRow("0 CC") << CC << 0 << "恢复豆";
        QTest::newRow("9 LB") << LB << 9 << "蟠桃";
        QTest::newRow("9 CC") << CC << 9 << "万能药";
        QTest::newRow("10 LB") << LB << 10 << "印绶";
        QTest::newRow("10 CC") << CC << 10 << "印绶";
        QTest::newRow("16 CC") << CC << 16 << "经验果";
        QTest::newRow("17") << LB << 17 << "";
    }
    // clang-format on

    void itemNames()
    {
        QFETCH(Game, version);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(itemName(version, kind), name);
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "test_names.moc"
