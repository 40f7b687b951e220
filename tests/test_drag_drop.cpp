// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A save dropped on the window opens as if chosen in the open dialog; a drop
// the editor cannot open says so and changes nothing.

#include "Functions.h"

#include <QMimeData>
#include <QUrl>

// Each test builds its own WindowFixture, so no window state carries from one test to the next.
class TestDragDrop : public QObject {
    Q_OBJECT

    FreshFolders dir;

    // Drags urls over the window and drops them; true when the window took
    // the drag.
    static bool drop(WindowFixture &f, const QList<QUrl> &urls)
    {
        // The mime data lives on the stack, and both events are sent synchronously, so it outlives
        // every use the window makes of it.
        QMimeData data;
        data.setUrls(urls);
        // Enter and drop use the same point, so the drop lands where the window accepted the drag.
        const QPoint at(200, 150);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &enter);
        // A refused drag sends no drop, as a real drag would end there, and the false return fails
        // the caller's QVERIFY.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &dropped);
        return true;
    }

private slots:
    void droppedSaveOpensWithoutTheDialog()
    {
        WindowFixture f;
        // The folder name holds non-Latin characters and a space, so the test covers turning the
        // dropped URL back into the exact local path.
        const QString path = writeFile(dir.filePath(QStringLiteral("我的 存档/Sv01d.e5s")), dataSave(45000));
        QVERIFY(drop(f, {QUrl::fromLocalFile(path)}));
        QCOMPARE(f.dialogs.openDialogs, 0);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.window.openedSave()->path, path);
        // The companion is the file beside the dropped one, with s in place of d in its name.
        QCOMPARE(f.window.openedSave()->companionPath, dir.filePath(QStringLiteral("我的 存档/Sv01s.e5s")));
        QVERIFY(f.functionMenuEnabled());
        QCOMPARE(f.combo(QStringLiteral("generalSelector"))->count(), 43);
        QCOMPARE(f.field(QStringLiteral("maxHpField"))->text(), QStringLiteral("1234"));
    }

    void droppedFileOfAnotherLengthIsRejectedAsFromTheDialog()
    {
        WindowFixture f;
        // A 30000-byte file is not a length the editor opens, so it must answer with the same
        // message the open dialog gives.
        const QString path = writeFile(dir.filePath(QStringLiteral("other.e5s")), patternBytes(30000));
        QVERIFY(drop(f, {QUrl::fromLocalFile(path)}));
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                            "请选择重新一个正确的存档文件（Sv0?d.e5s）")});
        QVERIFY(!f.window.openedSave());
        QVERIFY(!f.functionMenuEnabled());
    }

    // clang-format off
    void dropsThatCannotBeOpenedChangeNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("two files") << "two" << "拖入的文件没有打开。一次只能打开一个存档。请只拖入一个存档文件（Sv0?d.e5s）。";
        QTest::newRow("a folder") << "folder" << "拖入的文件夹没有打开。修改器只能打开存档文件。请拖入文件夹中的存档文件（Sv0?d.e5s）。";
        QTest::newRow("a web address") << "web" << "拖入的文件没有打开。修改器只能打开本机上的文件。"
                                                 "请先把存档文件（Sv0?d.e5s）保存到本机，再拖入修改器。";
    }
    // clang-format on

    void dropsThatCannotBeOpenedChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        WindowFixture f;
        const QString first = writeFile(dir.filePath(QStringLiteral("first/Sv01d.e5s")), dataSave(22000));
        const QString second = writeFile(dir.filePath(QStringLiteral("second/Sv02d.e5s")), dataSave(45000));
        // The first save is opened and an item count is typed but not saved, so each row can check
        // that a refused drop neither reopens the save nor redraws the page.
        f.open(first);
        f.choose("editItemsAction");
        f.enter(f.field(QStringLiteral("itemCountFields[2]")), QStringLiteral("77"));

        QList<QUrl> urls;
        // Two files are dropped with the second one first. A window that opened just the first URL
        // would switch saves, and the path check below would catch it.
        if (kind == QLatin1String("two"))
            urls = {QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)};
        else if (kind == QLatin1String("folder"))
            urls = {QUrl::fromLocalFile(dir.filePath(QStringLiteral("second")))};
        else
            urls = {QUrl(QStringLiteral("https://example.com/Sv01d.e5s"))};
        // In every row the drag itself is accepted, and the refusal comes only at the drop, as a
        // message.
        QVERIFY(drop(f, urls));

        QCOMPARE(f.dialogs.texts(), QStringList{message});
        QCOMPARE(f.window.openedSave()->path, first);
        QCOMPARE(f.window.openedSave()->version.game, Game::CC);
        QCOMPARE(f.label(QStringLiteral("titleLabel"))->text(), QStringLiteral("修改道具"));
        QCOMPARE(f.field(QStringLiteral("itemCountFields[2]"))->text(), QStringLiteral("77"));
        QVERIFY(f.functionMenuEnabled());
    }

    void textIsNotTakenAsADrop()
    {
        WindowFixture f;
        QMimeData data;
        data.setText(QStringLiteral("Sv01d.e5s"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &enter);
        QVERIFY(!enter.isAccepted());
    }

    // A file dropped on an edit field reaches the window: the field does
    // not take the path as its text.
    void editFieldsLeaveDropsToTheWindow()
    {
        WindowFixture f;
        f.open(writeFile(dir.filePath(QStringLiteral("fields/Sv01d.e5s")), dataSave(45000)));
        // Choosing every menu entry shows each page first, so the search below meets the fields of
        // all of them.
        for (const QString &menu : Menus)
            f.choose(qPrintable(menu));
        for (QLineEdit *field : f.window.findChildren<QLineEdit *>())
            QVERIFY(!field->acceptDrops());
        QVERIFY(f.window.acceptDrops());
    }
};

QTEST_MAIN(TestDragDrop)
#include "test_drag_drop.moc"
