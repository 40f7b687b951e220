// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File systems of the test's making: an image file formatted by mkfs and
// mounted through a loop device, as a USB stick or a second disk is, and a
// file system in memory whose room runs out as a full disk's does (an
// image kept there fails to take what is written back to it). Each is
// unmounted when its object goes. Only root may make them, and only where
// the kernel has loop devices; where one cannot be made, `problem()` says
// why, for the test to skip with.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

// Runs a program to its end; false, with its words in `problem`, when it
// failed.
inline bool runProgram(const QString &program, const QStringList &arguments, QString *problem)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *problem = program + QStringLiteral(": ")
            + (process.error() == QProcess::FailedToStart
                   ? process.errorString()
                   : QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// A file system in memory of `megabytes` (tmpfs), which fills up as a full
// disk does; unmounted when the object goes.
class MemoryDisk {
public:
    explicit MemoryDisk(int megabytes)
    {
        if (::geteuid() != 0) {
            why = QStringLiteral("only root may mount a file system of the test's making");
            return;
        }
        mounted = runProgram(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              QStringLiteral("size=%1m").arg(megabytes), QStringLiteral("tmpfs"), path()},
                             &why);
    }
    ~MemoryDisk()
    {
        if (mounted)
            runProgram(QStringLiteral("umount"), {path()}, &why);
    }
    MemoryDisk(const MemoryDisk &) = delete;
    MemoryDisk &operator=(const MemoryDisk &) = delete;

    QString problem() const { return why; }
    QString path() const { return temporary.path(); }

private:
    QTemporaryDir temporary;
    QString why;
    bool mounted = false;
};

class LoopMount {
public:
    // An image of `megabytes`, made with `mkfs` and its arguments and
    // mounted with the options; in `imageFolder` where given; as `type`
    // where given (a file system the kernel mounts through FUSE).
    LoopMount(const QString &mkfs, const QStringList &mkfsArguments, const QString &options = QString(),
              int megabytes = 16, const QString &imageFolder = QString(), const QString &type = QString())
        : options(options),
          imageFolder(imageFolder),
          type(type)
    {
        if (!mayMount())
            return;
        QFile image(imagePath());
        if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(megabytes) * 1024 * 1024)) {
            why = QStringLiteral("cannot make the image: ") + image.errorString();
            return;
        }
        image.close();
        if (run(mkfs, mkfsArguments + QStringList{imagePath()}))
            mount();
    }
    // A copy of another's image, byte for byte (as a second stick written
    // from the same one), mounted.
    explicit LoopMount(const QString &imageToCopy)
    {
        if (!mayMount())
            return;
        if (!QFile::copy(imageToCopy, imagePath())) {
            why = QStringLiteral("cannot copy the image");
            return;
        }
        mount();
    }
    ~LoopMount() { unmount(); }
    LoopMount(const LoopMount &) = delete;
    LoopMount &operator=(const LoopMount &) = delete;

    // Empty once mounted.
    QString problem() const { return why; }
    // Where the file system is mounted.
    QString path() const { return temporary.filePath(QStringLiteral("mounted")); }
    QString imagePath() const
    {
        return imageFolder.isEmpty() ? temporary.filePath(QStringLiteral("image"))
                                     : imageFolder + QStringLiteral("/image");
    }

    bool mount()
    {
        QDir().mkpath(path());
        QStringList arguments{QStringLiteral("-o"),
                              QStringLiteral("loop") + (options.isEmpty() ? QString() : QLatin1Char(',') + options),
                              imagePath(), path()};
        if (!type.isEmpty())
            arguments = QStringList{QStringLiteral("-t"), type} + arguments;
        mounted = run(QStringLiteral("mount"), arguments);
        return mounted;
    }

    void unmount()
    {
        if (mounted)
            run(QStringLiteral("umount"), {path()});
        mounted = false;
    }

private:
    bool mayMount()
    {
        if (!temporary.isValid())
            why = QStringLiteral("no temporary folder");
        else if (::geteuid() != 0)
            why = QStringLiteral("only root may mount a file system of the test's making");
        return why.isEmpty();
    }

    bool run(const QString &program, const QStringList &arguments) { return runProgram(program, arguments, &why); }

    QTemporaryDir temporary;
    QString options;
    QString imageFolder;
    QString type;
    QString why;
    bool mounted = false;
};
