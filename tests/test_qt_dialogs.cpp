// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs a player sees: Qt's open dialog and message box, answered by
// the test as a player would, on every platform the suite runs on.

#include "ModalDialogs.h"
#include "SaveFiles.h"
#include "app/EditorWindow.h"
#include "app/QtDialogs.h"
#include "app/SettingsFiles.h"
#include "save/SaveLocations.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

class TestQtDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // As the program's start does: Qt's dialogs keep nothing.
    void initTestCase() { keepNoSettingsFiles(); }

    // Names with Chinese characters and blanks come back as they are.
    // clang-format off
    void openDialogReturnsTheChosenSave_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "saves";
        QTest::newRow("Chinese and blanks") << "我的 存档/曹操 传";
    }
    // clang-format on

    void openDialogReturnsTheChosenSave()
    {
        QFETCH(QString, folder);
        const QString save = writeFile(dir.filePath(folder + QStringLiteral("/Sv01d.e5s")), dataSave(45000));
        QWidget window;
        QtDialogs dialogs(&window);
        QStringList filters;
        QString selectedFilter;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            dialog->setDirectory(QFileInfo(save).absolutePath());
            dialog->selectFile(QFileInfo(save).fileName());
            static_cast<QDialog *>(dialog)->accept(); // as the Open button does
        });
        const std::optional<QString> chosen = dialogs.chooseFileToOpen(
            {QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")},
            QStringLiteral("Saved Files (*d.e5s)"), {});
        QCOMPARE(filters, (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Saved Files (*d.e5s)")}));
        QCOMPARE(selectedFilter, QStringLiteral("Saved Files (*d.e5s)"));
        QVERIFY(chosen.has_value());
        QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(save).canonicalFilePath());
    }

    void cancellingTheOpenDialogChoosesNothing()
    {
        QWidget window;
        QtDialogs dialogs(&window);
        whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QVERIFY(!dialogs.chooseFileToOpen({QStringLiteral("All Files (*.*)")}, QString(), {}).has_value());
    }

    // The dialog starts in the folder given, and its sidebar keeps the
    // system's places and lists each folder given under its own name, even
    // where two share their last part, as a game's folder does in two Wine
    // prefixes, and after the folders change.
    void openDialogStartsInTheFolderAndListsTheSaveFolders()
    {
        const QString inWine = dir.filePath(QStringLiteral(".wine/drive_c/Program Files (x86)/三国志曹操传"));
        const QString inBottle = dir.filePath(QStringLiteral("bottles/Sanguo/drive_c/Program Files/三国志曹操传"));
        writeFile(inWine + QStringLiteral("/Sv01d.e5s"), dataSave(22000));
        writeFile(inBottle + QStringLiteral("/Sv01d.e5s"), dataSave(22000));
        const OpenDialogStart start{
            inBottle,
            {{QStringLiteral("三国志曹操传（Sanguo）"), inBottle}, {QStringLiteral("三国志曹操传（.wine）"), inWine}}};
        QWidget window;
        QtDialogs dialogs(&window);
        QString startFolder;
        QList<QUrl> defaultPlaces;
        QList<QUrl> places;
        QStringList names;
        int sidebarWidth = 0;
        int namesWidth = 0;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            startFolder = dialog->directory().absolutePath();
            places = dialog->sidebarUrls();
            defaultPlaces = QFileDialog(nullptr).sidebarUrls();
            // The folders change: Qt names its entries anew.
            writeFile(inWine + QStringLiteral("/Sv02d.e5s"), dataSave(22000));
            dialog->setDirectory(inWine);
            QTest::qWait(50);
            const auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
            for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                names.append(sidebar->model()->index(row, 0).data().toString());
            // Each name is shown whole: they differ only at their ends.
            sidebarWidth = sidebar->viewport()->width();
            namesWidth = sidebar->sizeHintForColumn(0);
            dialog->reject();
        });
        QVERIFY(!dialogs.chooseFileToOpen({QStringLiteral("All Files (*.*)")}, QString(), start).has_value());
        QVERIFY2(sidebarWidth >= namesWidth, qPrintable(QStringLiteral("%1 < %2").arg(sidebarWidth).arg(namesWidth)));
        QCOMPARE(startFolder, inBottle);
        QCOMPARE(places, defaultPlaces + (QList<QUrl>{QUrl::fromLocalFile(inBottle), QUrl::fromLocalFile(inWine)}));
        QCOMPARE(names.mid(defaultPlaces.size()),
                 (QStringList{QStringLiteral("三国志曹操传（Sanguo）"), QStringLiteral("三国志曹操传（.wine）")}));
    }

    // The window opens Qt's dialog where the saves are, with their folders
    // in its sidebar.
    void windowOpensTheDialogWhereTheSavesAre()
    {
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString game = home + QStringLiteral("/.wine/drive_c/Program Files (x86)/三国志曹操传");
        writeFile(game + QStringLiteral("/Sv01d.e5s"), dataSave(22000));
        EditorWindow window(nullptr, [home] { return winePrefixPlaces(home, QString()); });
        window.show();
        QString startFolder;
        QStringList names;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            startFolder = dialog->directory().absolutePath();
            const auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
            for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                names.append(sidebar->model()->index(row, 0).data().toString());
            dialog->reject();
        });
        window.findChild<QAction *>(QStringLiteral("openAction"))->trigger();
        QCOMPARE(startFolder, game);
        QCOMPARE(names.last(), QStringLiteral("三国志曹操传（.wine）"));
        QVERIFY(!window.openedSave());
    }

    // Lines break with CR LF in the texts; the box shows plain lines, and a
    // box without a title of its own shows the program's.
    // clang-format off
    void messageBoxShowsTextAndTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("no title") << "" << "存档修改器";
        QTest::newRow("own title") << "版本信息" << "版本信息";
    }
    // clang-format on

    void messageBoxShowsTextAndTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QWidget window;
        QtDialogs dialogs(&window);
        QString text;
        QString boxTitle;
        int buttons = 0;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            boxTitle = box->windowTitle();
            buttons = box->buttons().size();
            box->accept();
        });
        dialogs.showMessage(QStringLiteral("版本：A02\r\n作者：tallowmere"), title);
        QCOMPARE(text, QStringLiteral("版本：A02\n作者：tallowmere"));
        QCOMPARE(boxTitle, shownTitle);
        QCOMPARE(buttons, 1);
    }

    // A question shows one button for each option, in order, with the
    // default one taking Enter and Escape (closing the box); it returns the
    // option the player took.
    // clang-format off
    void questionReturnsTheChosenOption_data()
    {
        QTest::addColumn<int>("defaultOption");
        QTest::addColumn<QString>("action"); // a button's caption, or a key
        QTest::addColumn<int>("chosen");
        QTest::newRow("the first button") << 1 << "游戏读取的存档" << 0;
        QTest::newRow("the second button") << 0 << "原来的存档" << 1;
        QTest::newRow("Enter, the first default") << 0 << "Enter" << 0;
        QTest::newRow("Enter, the second default") << 1 << "Enter" << 1;
        QTest::newRow("Escape, the first default") << 0 << "Escape" << 0;
        QTest::newRow("Escape, the second default") << 1 << "Escape" << 1;
    }
    // clang-format on

    void questionReturnsTheChosenOption()
    {
        QFETCH(int, defaultOption);
        QFETCH(QString, action);
        QFETCH(int, chosen);
        const QStringList options{QStringLiteral("游戏读取的存档"), QStringLiteral("原来的存档")};
        QWidget window;
        QtDialogs dialogs(&window);
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::Warning;
        QStringList captions;
        QString defaultCaption;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                captions.append(button->text());
            defaultCaption = box->defaultButton()->text();
            if (action == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == action)
                    button->click();
            }
        });
        QCOMPARE(dialogs.choose(QStringLiteral("请选择：\r\n第二行"), options, defaultOption), chosen);
        QCOMPARE(text, QStringLiteral("请选择：\n第二行"));
        QCOMPARE(title, QStringLiteral("存档修改器"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(captions, options);
        QCOMPARE(defaultCaption, options[defaultOption]);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qt_dialogs.moc"
