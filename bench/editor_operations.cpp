// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the editor's own work inside one process, in microseconds: opening
// a save and showing general 0, switching to each function, coming back to
// it from another program with the save unchanged, and saving each:
// once with the entries as they are, which writes nothing, and, for a
// function with a number field, once with its first field changed each
// time, which writes a byte and puts it on the device. Prints one line per
// operation: name, median, fastest, slowest.

#include "PlatformFocus.h"
#include "SaveFiles.h"
#include "app/EditorWindow.h"
#include "editors/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class AnswerWithPath : public Dialogs {
public:
    void showMessage(const QString &text, const QString &) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    std::optional<QString> chooseFileToOpen(const QStringList &, const QString &, const OpenDialogStart &) override
    {
        return path;
    }
    int choose(const QString &text, const QStringList &, int defaultOption) override
    {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        return defaultOption;
    }
    QString path;
};

QAction *menuEntry(EditorWindow &window, const char *name)
{
    for (QAction *action : window.findChildren<QAction *>(QLatin1String(name))) {
        if (!action->menu())
            return action;
    }
    qFatal("no menu entry %s", name);
}

void report(const char *name, QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto micro = [](qint64 ns) { return ns / 1000.0; };
    std::printf("%-40s %10.1f %10.1f %10.1f\n", name, micro(nanoseconds[nanoseconds.size() / 2]),
                micro(nanoseconds.first()), micro(nanoseconds.last()));
}

template <typename Step>
QList<qint64> timeRuns(int runs, Step step, const std::function<void(int)> &before = {})
{
    QList<qint64> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before(i);
        timer.start();
        step();
        times.append(timer.nsecsElapsed());
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 101;
    // The tests' save pair.
    QTemporaryDir dir;
    const SavePair pair(dir.path());
    AnswerWithPath dialogs;
    dialogs.path = pair.data;
    EditorWindow window(&dialogs);
    window.show();
    QCoreApplication::processEvents();
    auto *save = window.findChild<QPushButton *>(QStringLiteral("saveButton"));

    std::printf("%-40s %10s %10s %10s\n", "operation (microseconds)", "median", "fastest", "slowest");
    report("open save, show general 0", timeRuns(runs, [&] { menuEntry(window, "openAction")->trigger(); }));
    // Every function of the window's function menu, by its entry's name.
    const auto *functionMenu = window.findChild<QMenu *>(QStringLiteral("functionMenu"));
    for (QAction *entry : functionMenu->actions()) {
        const QString name = entry->objectName();
        report(qPrintable(QStringLiteral("switch: %1").arg(name)), timeRuns(runs, [&] { entry->trigger(); }));
        report(qPrintable(QStringLiteral("come back: %1").arg(name)),
               timeRuns(
                   runs, [&] { focusMovesTo(window.windowHandle()); }, [](int) { focusMovesTo(nullptr); }));
        report(qPrintable(QStringLiteral("save: %1").arg(name)), timeRuns(runs, [&] { save->click(); }));
        QLineEdit *field = nullptr;
        for (QLineEdit *shown : window.findChildren<QLineEdit *>()) {
            if (!field && shown->isVisible())
                field = shown;
        }
        if (field) {
            const auto change = [&](int run) { field->setText(QString::number(1 + run % 2)); };
            report(qPrintable(QStringLiteral("save changed: %1").arg(name)),
                   timeRuns(
                       runs, [&] { save->click(); }, change));
        }
    }
    return 0;
}
