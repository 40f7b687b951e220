// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The leave-field check: an empty or non-numeric field keeps the focus, and
// the press or key that would have moved it never arrives.

#include "WindowFixture.h"

// Each test opens a fresh data save in its own WindowFixture, so messages and focus start clean.
class TestLeaveField : public QObject {
    Q_OBJECT

    FreshFolders folders;

    QString save() { return folders.newDataSave(); }

private slots:
    // clang-format off
    void tabChecksTheFieldBeingLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");   // empty: the focus moves on
        QTest::newRow("empty") << "" << "数值不能为空";
        QTest::newRow("blanks only") << "   " << "数值不能为空";
        // Full-width blanks are not trimmed like ordinary ones, so they give "只能输入数值", not
        // "数值不能为空".
        QTest::newRow("full-width blanks") << "\u3000\u3000" << "只能输入数值";
        QTest::newRow("12a") << "12a" << "只能输入数值";
        QTest::newRow("abc") << "abc" << "只能输入数值";
        QTest::newRow("0x10") << "0x10" << "只能输入数值";
        QTest::newRow("1,000") << "1,000" << "只能输入数值";
        QTest::newRow("full-width digits") << "\uFF11\uFF12" << "只能输入数值";
        QTest::newRow("inf") << "inf" << "只能输入数值";
        // 1e309 overflows a double and is refused, while 1e3 passes.
        QTest::newRow("1e309") << "1e309" << "只能输入数值";
        QTest::newRow("1e3") << "1e3" << "";
        // Negative and fractional entries pass this check; whether they may be saved is decided
        // only at the save.
        QTest::newRow("-5") << "-5" << "";
        QTest::newRow("3.7") << "3.7" << "";
        // Ordinary blanks around a number are allowed.
        QTest::newRow("42 between blanks") << " 42 " << "";
    }
    // clang-format on

    void tabChecksTheFieldBeingLeft()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        WindowFixture f;
        f.open(save());
        QLineEdit *field = f.field(QStringLiteral("abilityFields[0]"));
        f.enter(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        if (message.isEmpty()) {
            QVERIFY(f.dialogs.messages.isEmpty());
            // Tab from the first ability field lands on the first attribute field.
            QCOMPARE(QApplication::focusWidget(), f.field(QStringLiteral("attributeFields[0]")));
        } else {
            QCOMPARE(f.dialogs.texts(), QStringList{message});
            // The refusal message comes with no title.
            QCOMPARE(f.dialogs.messages[0].title, QString());
            QCOMPARE(QApplication::focusWidget(), field);
        }
        // Neither outcome changes what was typed.
        QCOMPARE(field->text(), text);
    }

    void refusedClickOnSaveWritesNothing()
    {
        WindowFixture f;
        const QString path = save();
        const QByteArray before = readFile(path);
        f.open(path);
        f.enter(f.field(QStringLiteral("abilityFields[0]")), QStringLiteral("12345"));
        QLineEdit *strength = f.field(QStringLiteral("attributeFields[0]"));
        f.enter(strength, QString());
        // The emptied strength field refuses the save press before anything is written.
        f.pressSave();
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("数值不能为空")});
        QCOMPARE(QApplication::focusWidget(), strength);
        QCOMPARE(readFile(path), before);
        // The ability entry was never saved, so it still shows 12345 unchanged.
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("12345"));

        // Corrected, the same click saves.
        strength->setText(QStringLiteral("60"));
        f.pressSave();
        // Still one message: the corrected save adds none of its own.
        QCOMPARE(f.dialogs.messages.size(), 1);
        // The save held 12345 to 9999 and shows the held value.
        QCOMPARE(f.field(QStringLiteral("abilityFields[0]"))->text(), QStringLiteral("9999"));
        // Offset 11 is attribute 0's byte in general 0's record, and it holds 60 whole.
        QCOMPARE(quint8(readFile(path)[GeneralBlockOffset + 11]), quint8(60));
    }

    // clang-format off
    void clicksOnControlsThatTakeFocusAreChecked_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("checked");
        QTest::newRow("another field") << "attributeFields[2]" << true;
        QTest::newRow("general selector") << "generalSelector" << true;
        QTest::newRow("equipment selector") << "equipmentSelectors[1]" << true;
        QTest::newRow("check box") << "enabledCheck" << true;
        // Labels and the notice take no focus and the same field is not left, so these clicks give
        // no message.
        QTest::newRow("a label") << "attributeLabels[0]" << false;
        QTest::newRow("the notice") << "noticeLabel" << false;
        QTest::newRow("the same field") << "abilityFields[3]" << false;
    }
    // clang-format on

    void clicksOnControlsThatTakeFocusAreChecked()
    {
        QFETCH(QString, target);
        QFETCH(bool, checked);
        WindowFixture f;
        f.open(save());
        QLineEdit *field = f.field(QStringLiteral("abilityFields[3]"));
        f.enter(field, QStringLiteral("abc"));
        QCheckBox *box = f.control<QCheckBox>(QStringLiteral("enabledCheck"));
        const Qt::CheckState boxBefore = box->checkState();
        f.click(f.control(target));
        QCOMPARE(f.dialogs.messages.size(), checked ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), field);
        // The box's unchanged state shows the refused click never reached it.
        QCOMPARE(box->checkState(), boxBefore);
    }

    // Presses that arrive together, before the first one's message is
    // shown, are all refused and told once.
    void pressesArrivingTogetherAreToldOnce()
    {
        WindowFixture f;
        f.open(save());
        QLineEdit *field = f.field(QStringLiteral("abilityFields[3]"));
        f.enter(field, QStringLiteral("abc"));
        QWidget *other = f.control(QStringLiteral("attributeFields[2]"));
        QWindow *window = f.window.windowHandle();
        const QPointF at = other->mapTo(&f.window, other->rect().center());
        // Both presses are queued before either is handled, so the second arrives while the
        // first's refusal is still pending.
        for (int press = 0; press < 2; ++press) {
            QCoreApplication::postEvent(window,
                                        new QMouseEvent(QEvent::MouseButtonPress, at, window->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("只能输入数值")});
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void tabAndShiftTabInTheItemGrid()
    {
        WindowFixture f;
        f.open(save());
        f.choose("editItemsAction");
        QLineEdit *third = f.field(QStringLiteral("itemCountFields[3]"));
        f.enter(third, QString());
        QTest::keyClick(third, Qt::Key_Tab);
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("数值不能为空")});
        QCOMPARE(QApplication::focusWidget(), third);
        // Shift+Tab leaves the field as well and is refused the same way, a second message.
        QTest::keyClick(third, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(QApplication::focusWidget(), third);
        third->setText(QStringLiteral("7"));
        QTest::keyClick(third, Qt::Key_Tab);
        // Corrected, Tab moves on to the next item field without any new message.
        QCOMPARE(QApplication::focusWidget(), f.field(QStringLiteral("itemCountFields[4]")));
        QCOMPARE(f.dialogs.messages.size(), 2);
    }

    // Menus do not move the focus, so they are never checked.
    void menusWorkWhileTheFocusedFieldIsInvalid()
    {
        WindowFixture f;
        f.open(save());
        f.enter(f.field(QStringLiteral("levelField")), QStringLiteral("12a"));
        f.choose("instructionsAction");
        f.choose("aboutAction");
        // Each menu adds only its own dialog; the invalid level field adds none.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("使用说明"));
        QCOMPARE(f.dialogs.messages[1].title, QStringLiteral("版本信息"));
        f.choose("editCashAction");
        QCOMPARE(f.dialogs.messages.size(), 2);
        // Choosing another function works too, with the level field still invalid.
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改现金"));
    }
};

QTEST_MAIN(TestLeaveField)
#include "test_leave_field.moc"
