// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor leaves nothing of its own on the player's machine. A player's
// use of it, with Qt's own open dialog and message boxes: a save opened
// through the dialog, a change saved, the dialog opened again and
// cancelled, the window closed. Afterwards, and again once the program has
// ended, the player's home and its desktop folders (Linux) or the
// registry's software keys (Windows) hold nothing new, and the save's
// folder holds the save pair alone.

#include "ModalDialogs.h"
#include "SaveFiles.h"
#include "app/EditorWindow.h"
#include "app/SettingsFiles.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Every entry of a folder, hidden ones included.
constexpr QDir::Filters EveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

#ifdef Q_OS_WIN
const QStringList SoftwareKeys{QStringLiteral("HKEY_CURRENT_USER\\Software"),
                               QStringLiteral("HKEY_LOCAL_MACHINE\\Software")};

// The keys a program could add under the user's and the machine's software
// keys. (Qt's registry settings make the first key they read from, so only
// these keys, which every system has, are read.)
QStringList registryEntries()
{
    QStringList entries;
    for (const QString &software : SoftwareKeys) {
        for (const QString &key : QSettings(software, QSettings::NativeFormat).childGroups())
            entries.append(software + u'\\' + key);
    }
    return entries;
}
#else
// Every file and folder under a folder, but the cache fontconfig keeps for
// any program that draws text.
QStringList entriesUnder(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, EveryEntry, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = QDir(folder).relativeFilePath(it.next());
        if (entry != QLatin1String(".cache") && !entry.startsWith(QLatin1String(".cache/fontconfig")))
            entries.append(entry);
    }
    entries.sort();
    return entries;
}
#endif

// A machine as a player's is before the editor first runs: on Linux a home
// of its own, empty, whose desktop folders are the default ones inside it
// and whose runtime folder is empty too; on Windows no key of Qt's (the
// tests' Wine prefix may hold one from other programs' dialogs).
class PlayersMachine {
public:
    PlayersMachine()
    {
#ifdef Q_OS_WIN
        for (const QString &software : SoftwareKeys)
            QSettings(software, QSettings::NativeFormat).remove(QStringLiteral("QtProject"));
        before = registryEntries();
#else
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(folder);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qunsetenv("WINEPREFIX");
#endif
    }

    // What the machine holds now that it did not before.
    QStringList newEntries() const
    {
#ifdef Q_OS_WIN
        QStringList added;
        for (const QString &entry : registryEntries()) {
            if (!before.contains(entry))
                added.append(entry);
        }
        return added;
#else
        return entriesUnder(home.path()) + entriesUnder(runtime.path());
#endif
    }

private:
#ifdef Q_OS_WIN
    QStringList before;
#else
    QTemporaryDir home;
    QTemporaryDir runtime;
#endif
};

// Closes a message box, should one open, and keeps its text.
void closeAnyMessage(QStringList &messages)
{
    QTimer::singleShot(0, [&messages] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages.append(box->text());
            box->accept();
        }
    });
}

} // namespace

class TestNothingLeft : public QObject {
    Q_OBJECT

    const PlayersMachine &machine;
    QTemporaryDir gameFolder;

public:
    explicit TestNothingLeft(const PlayersMachine &machine)
        : machine(machine)
    {
    }

private slots:
    void aPlayersUseLeavesNothingButTheSave()
    {
        const SavePair pair(gameFolder.path());
        const QByteArray saveBefore = readFile(pair.data);
        QStringList messages;
        {
            EditorWindow window(nullptr, [this] {
                return QList<SavePlace>{{QStringLiteral("三国志曹操传"), gameFolder.path(), 0}};
            });
            window.show();

            whenShown<QFileDialog>([&pair](QFileDialog *dialog) {
                dialog->selectFile(QFileInfo(pair.data).fileName());
                static_cast<QDialog *>(dialog)->accept(); // as the Open button does
            });
            closeAnyMessage(messages);
            window.findChild<QAction *>(QStringLiteral("openAction"))->trigger();
            QVERIFY(window.openedSave());

            window.findChild<QAction *>(QStringLiteral("editCashAction"))->trigger();
            auto *cash = window.findChild<QLineEdit *>(QStringLiteral("valueField"));
            cash->setFocus();
            cash->setText(QStringLiteral("7"));
            closeAnyMessage(messages);
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
            QVERIFY(readFile(pair.data) != saveBefore);

            whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
            window.findChild<QAction *>(QStringLiteral("openAction"))->trigger();
            window.close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(messages, QStringList());
        QCOMPARE(machine.newEntries(), QStringList());
        QCOMPARE(QDir(gameFolder.path()).entryList(EveryEntry),
                 (QStringList{QStringLiteral("Sv01d.e5s"), QStringLiteral("Sv01s.e5s")}));
    }
};

// The machine is made before the application starts, and looked at again
// once it has ended: Qt may write as it goes.
int main(int argc, char *argv[])
{
    const PlayersMachine machine;
    int failed = 0;
    {
        QApplication app(argc, argv);
        keepNoSettingsFiles(); // as the program's start does
        TestNothingLeft test(machine);
        failed = QTest::qExec(&test, argc, argv);
    }
    const QStringList left = machine.newEntries();
    if (!left.isEmpty()) {
        qCritical("Left on the machine once the application had ended: %s", qPrintable(left.join(u", ")));
        return failed + 1;
    }
    return failed;
}

#include "test_nothing_left.moc"
