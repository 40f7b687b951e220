// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every edit field against the entries players really type. The outcome of
// each is the same on every locale: this suite also runs with a German
// locale, whose decimal separator is a comma.

#include "Functions.h"
#include "pages/NumberField.h"

#include <QLocale>

namespace {
// The expected stored value for entries the save refuses; both stored-value tests check for it
// before reading any bytes of the file.
constexpr int Refused = -1; // the save says the value may not be below 0
// The two leave-field messages addInputs expects; a row with an empty gate expects no message and
// the focus to move on.
const QString Empty = QStringLiteral("数值不能为空");
const QString NotANumber = QStringLiteral("只能输入数值");
} // namespace

class TestInputMatrix : public QObject {
    Q_OBJECT

    FreshFolders folders;

    // An "LB" save pair: cash 500, loyalty 40, turn 7 of 30. No entry of
    // eachFunctionStoresTheEntry is a number shown, which a save would
    // leave alone.
    SavePair lbPair()
    {
        // Cash 500 is written as three little-endian bytes, F4 01 00, since 0x01F4 = 500.
        QByteArray data = dataSave(45000);
        putBytes(data, CashOffset, {0xF4, 0x01, 0x00});
        data[LoyaltyOffset] = char(40);
        return folders.newPair(data, companionSave(6, 30));
    }

    // A fresh "CC" data save, the only kind ccAttributeIsStoredHalved opens.
    QString ccSave() { return folders.newDataSave(22000); }

    // A 1 followed by 9999 zeros is 10^9999, past the range of a double, so it is refused as
    // NotANumber, like 1e309.
    static QString tenThousandDigits() { return QStringLiteral("1") + QString(9999, u'0'); }
    // "0." and 9998 ones make 10000 characters with a value of about 0.111, which passes the gate
    // and rounds to 0.
    static QString tenThousandCharacterFraction() { return QStringLiteral("0.") + QString(9998, u'1'); }

    // clang-format off
    static void addInputs()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("gate");   // the leave-field message, empty when the entry passes
        QTest::newRow("empty") << "" << Empty;
        QTest::newRow("blanks") << "   " << Empty;
        QTest::newRow("+5") << "+5" << "";
        QTest::newRow("-0") << "-0" << "";
        QTest::newRow("-0.4") << "-0.4" << "";
        // -0.6 passes the gate; only the save refuses it, as below 0 once rounded to -1.
        QTest::newRow("-0.6") << "-0.6" << "";
        QTest::newRow(".5") << ".5" << "";
        QTest::newRow("5.") << "5." << "";
        QTest::newRow("1e3") << "1e3" << "";
        QTest::newRow("1E+3") << "1E+3" << "";
        // 1e309 overflows a double, so it is not a number even though it has the form of one.
        QTest::newRow("1e309") << "1e309" << NotANumber;
        QTest::newRow("0x10") << "0x10" << NotANumber;
        // The comma is refused on every locale, the German one included, so 2,5 never reads as two
        // and a half.
        QTest::newRow("1,000") << "1,000" << NotANumber;
        QTest::newRow("2,5") << "2,5" << NotANumber;
        QTest::newRow("full-width 12") << "\uFF11\uFF12" << NotANumber;
        QTest::newRow("12a") << "12a" << NotANumber;
        QTest::newRow("NaN") << "NaN" << NotANumber;
        QTest::newRow("inf") << "inf" << NotANumber;
        QTest::newRow("10000 digits") << tenThousandDigits() << NotANumber;
        QTest::newRow("10000-character fraction") << tenThousandCharacterFraction() << "";
        // A fraction four times as long as the other still passes the gate.
        QTest::newRow("40000-character fraction") << QStringLiteral("0.") + QString(39998, u'7') << "";
    }
    // clang-format on

    static QList<QLineEdit *> visibleFields(WindowFixture &f)
    {
        // findChildren also returns the hidden fields of other screens, so only the fields of the
        // screen just chosen are kept.
        QList<QLineEdit *> fields;
        for (QLineEdit *field : f.window.findChildren<QLineEdit *>()) {
            if (field->isVisible())
                fields.append(field);
        }
        return fields;
    }

private slots:
    void initTestCase()
    {
        // Checked only under a German LC_ALL, to show the comma rows really met a comma decimal
        // point.
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE")))
            QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }

    void everyFieldHasTheSameGate_data() { addInputs(); }

    void everyFieldHasTheSameGate()
    {
        QFETCH(QString, input);
        QFETCH(QString, gate);
        WindowFixture f;
        f.open(lbPair().data);
        // A set, so a field seen on several screens counts once.
        QSet<QLineEdit *> checked;
        for (const QString &menu : Menus) {
            f.choose(qPrintable(menu));
            for (QLineEdit *field : visibleFields(f)) {
                // Cleared for each field, so each field's messages are compared alone.
                f.dialogs.messages.clear();
                f.enter(field, input);
                QTest::keyClick(field, Qt::Key_Tab);
                QCOMPARE(f.dialogs.texts(), gate.isEmpty() ? QStringList() : QStringList{gate});
                // The focus stays in the field only when the entry is refused.
                QCOMPARE(QApplication::focusWidget() == field, !gate.isEmpty());
                // Refused or not, the text is left exactly as typed.
                QCOMPARE(field->text(), input);
                // A passing value, so the refused entry cannot block leaving this field for the
                // next one.
                field->setText(QStringLiteral("1"));
                checked.insert(field);
            }
        }
        // Every number field of every screen had its turn.
        const QList<NumberField *> numberFields = f.window.findChildren<NumberField *>();
        // Every number field in the window must have been reached from some screen's visible
        // fields.
        QCOMPARE(checked, QSet<QLineEdit *>(numberFields.cbegin(), numberFields.cend()));
    }

    // clang-format off
    void eachFunctionStoresTheEntry_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("stored"); // Refused when the save is refused
        // Each input, and the whole number it is, rounded half to even (-0
        // is no negative number).
        const QList<std::tuple<const char *, QString, int>> inputs{
            {"+5", QStringLiteral("+5"), 5},
            {"-0", QStringLiteral("-0"), 0},
            {"-0.4", QStringLiteral("-0.4"), 0},
            {"-0.6", QStringLiteral("-0.6"), -1},
            {".5", QStringLiteral(".5"), 0},
            {"5.", QStringLiteral("5."), 5},
            {"1e3", QStringLiteral("1e3"), 1000},
            {"1E+3", QStringLiteral("1E+3"), 1000},
            {"10000-character fraction", tenThousandCharacterFraction(), 0}};
        // Each function's number field keeps it in its range.
        for (const FunctionRow &row : functionRows()) {
            if (!row.numberField)
                continue;
            for (const auto &[name, input, number] : inputs) {
                // -0.6 rounds to -1: a row with no lowest expects Refused, a row whose lowest is 0
                // expects 0; value_or(number) leaves only highest to cap a row without lowest, so
                // 1e3 gives 1000 or highest if that is smaller.
                const int stored = number < 0 && !row.lowest ? Refused
                                                               : std::clamp(number, row.lowest.value_or(number), row.highest);
                QTest::addRow("%s, %s", name, row.menuEntry) << input << QString(row.menuEntry) << stored;
            }
        }
    }
    // clang-format on

    void eachFunctionStoresTheEntry()
    {
        QFETCH(QString, input);
        QFETCH(QString, menu);
        QFETCH(int, stored);
        const FunctionRow &row = functionRow(menu);
        WindowFixture f;
        const SavePair pair = lbPair();
        f.open(pair.data);
        f.choose(row.menuEntry);
        // Read before the save, to show a refused save leaves the file unchanged.
        const QByteArray before = readFile(row.fileOf(pair));
        f.enter(f.field(QLatin1String(row.numberField)), input);
        f.pressSave();
        const QByteArray after = readFile(row.fileOf(pair));
        if (stored == Refused) {
            QCOMPARE(f.dialogs.messages.size(), 1);
            QVERIFY(f.dialogs.messages[0].text.contains(QStringLiteral("”：数值不能小于0。")));
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(f.dialogs.messages.size(), 0);
        int value = 0;
        // Little-endian, from the highest byte down: F4 01 00 gives (0 × 256 + 1) × 256 + 0xF4 =
        // 500.
        for (int i = row.storedAt.length - 1; i >= 0; --i)
            value = value * 256 + quint8(after[row.storedAt.offset + i]);
        QCOMPARE(value, stored);
    }

    // A "CC" record keeps an attribute halved in its byte.
    // clang-format off
    void ccAttributeIsStoredHalved_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("byte");
        // 5 halved keeps only 2, so an odd value loses its half.
        QTest::newRow("+5") << "+5" << 2;
        QTest::newRow("-0") << "-0" << 0;
        QTest::newRow("-0.4") << "-0.4" << 0;
        QTest::newRow("-0.6") << "-0.6" << Refused;
        QTest::newRow(".5") << ".5" << 0;
        QTest::newRow("5.") << "5." << 2;
        // 1000 is held to the range as well as halved: its byte is 100, not 500.
        QTest::newRow("1e3") << "1e3" << 100;
        QTest::newRow("1E+3") << "1E+3" << 100;
        QTest::newRow("10000-character fraction") << tenThousandCharacterFraction() << 0;
    }
    // clang-format on

    void ccAttributeIsStoredHalved()
    {
        QFETCH(QString, input);
        QFETCH(int, byte);
        WindowFixture f;
        const QString data = ccSave();
        f.open(data);
        const QByteArray before = readFile(data);
        f.enter(f.field(QStringLiteral("attributeFields[0]")), input);
        f.pressSave();
        const QByteArray after = readFile(data);
        if (byte == Refused) {
            QCOMPARE(f.dialogs.messages.size(), 1);
            QVERIFY(f.dialogs.messages[0].text.contains(QStringLiteral("”：数值不能小于0。")));
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(f.dialogs.messages.size(), 0);
        // Attribute 0 of general 0 sits at record position 7, offset 6 from the block's start.
        QCOMPARE(quint8(after[GeneralBlockOffset + 6]), quint8(byte));
    }
};

QTEST_MAIN(TestInputMatrix)
#include "test_input_matrix.moc"
