// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the editor's own work inside one process, in microseconds: opening
// a save and showing general 0, switching to each function, coming back to
// it from another program with the save unchanged, and saving each:
// once with the entries as they are, which writes nothing, and, for a
// function with a number field, once with its first field changed each
// time, which writes a byte and puts it on the device. Beside that save,
// its floor: the same bytes written at the same offsets, flushed to the
// device, and as many bytes read back from the device as the kernel
// counted for the editor's save, with no check (Linux's calls, as the
// editor makes them). Prints one line per operation: name, median,
// fastest, slowest; for a changed save the bytes its look fetched from
// storage, and its ratio to its floor.

#include "PlatformFocus.h"
#include "SaveFiles.h"
#include "app/Dialogs.h"
#include "app/EditorWindow.h"
#include "editors/FunctionList.h"
#include "save/StockAndValueBytes.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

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

// The bytes in which two versions of a file differ: (offset, byte of the
// second).
QList<std::pair<qint64, char>> changedBytes(const QByteArray &before, const QByteArray &after)
{
    QList<std::pair<qint64, char>> changed;
    for (qsizetype i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            changed.append({i, after[i]});
    }
    return changed;
}

// The unit O_DIRECT reads in.
constexpr qint64 DirectBlock = 4096;

// The bytes the kernel has fetched from storage for this process so far
// (0 where it does not count them).
qint64 fetchedFromStorage()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("read_bytes:"))
            return line.mid(11).trimmed().toLongLong();
    }
    return 0;
}

// The floor of a save: opens the file, writes each byte at its offset,
// flushes it to the device, reads back from the device (O_DIRECT, as the
// editor's look does) as many whole blocks as the editor's look fetched,
// ending with the block of the last byte written, and closes the file.
void bareSave(const QString &path, const QList<std::pair<qint64, char>> &bytes, qint64 blocksToRead)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    for (const auto &[offset, byte] : bytes)
        (void)::pwrite(fd, &byte, 1, offset);
    ::fsync(fd);
    const int direct = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECT);
    const qint64 length = blocksToRead * DirectBlock;
    void *blocks = std::aligned_alloc(DirectBlock, length);
    const qint64 lastBlock = bytes.last().first / DirectBlock;
    (void)::pread(direct, blocks, length, qMax<qint64>(0, lastBlock - blocksToRead + 1) * DirectBlock);
    std::free(blocks);
    ::close(direct);
    ::close(fd);
}

// Whether the function of this menu entry saves to the companion save, as
// its row says.
bool savesToTheCompanion(const QString &menuEntryName)
{
    for (const EditingFunction &function : editingFunctions()) {
        if (menuEntryName == QLatin1String(function.menuEntryName)) {
            const auto *number = std::get_if<NumberFunction>(&function.editing);
            return number && number->block.inCompanionSave;
        }
    }
    return false;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
        report(qPrintable(QStringLiteral("save, unchanged: %1").arg(name)), timeRuns(runs, [&] { save->click(); }));
        QLineEdit *field = nullptr;
        for (QLineEdit *shown : window.findChildren<QLineEdit *>()) {
            if (!field && shown->isVisible())
                field = shown;
        }
        if (field) {
            const auto change = [&](int run) { field->setText(QString::number(1 + run % 2)); };
            const QString file = savesToTheCompanion(name) ? pair.companion : pair.data;
            // The bytes a changed save writes, each way round.
            change(0);
            save->click();
            const QByteArray one = readFile(file);
            change(1);
            const qint64 fetchedBefore = fetchedFromStorage();
            save->click();
            const qint64 fetchedBySave = fetchedFromStorage() - fetchedBefore;
            const QByteArray two = readFile(file);
            const qint64 blocksToRead = qMax<qint64>(1, fetchedBySave / DirectBlock);
            const QList<std::pair<qint64, char>> toOne = changedBytes(two, one);
            const QList<std::pair<qint64, char>> toTwo = changedBytes(one, two);
            // Interleaved, so that both meet the device in the same state;
            // the floor writes again the bytes the editor has just written,
            // so the editor's next save finds the file as it left it.
            QList<qint64> saves;
            QList<qint64> floors;
            QElapsedTimer timer;
            for (int run = 0; run < runs; ++run) {
                change(run);
                timer.start();
                save->click();
                saves.append(timer.nsecsElapsed());
                timer.start();
                bareSave(file, run % 2 == 0 ? toOne : toTwo, blocksToRead);
                floors.append(timer.nsecsElapsed());
            }
            std::printf("%-40s %10lld\n", qPrintable(QStringLiteral("bytes its look fetched: %1").arg(name)),
                        fetchedBySave);
            report(qPrintable(QStringLiteral("save changed: %1").arg(name)), saves);
            report(qPrintable(QStringLiteral("floor of that save: %1").arg(name)), floors);
            std::printf("%-40s %10.2f\n", qPrintable(QStringLiteral("ratio to its floor: %1").arg(name)),
                        double(median(saves)) / double(median(floors)));
        }
    }
    return 0;
}
