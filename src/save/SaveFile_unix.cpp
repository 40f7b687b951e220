// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save file's system calls on Linux and other Unix systems.

#include "SaveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      file(path)
{
}

SaveFile::~SaveFile() = default;

FileResult SaveFile::openForReadingAndWriting()
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        // QFile keeps the system's words, not its code: errno still holds it.
        const bool refused = errno == EACCES || errno == EPERM;
        return {refused ? FileFault::AccessDenied : FileFault::CannotOpen, reason()};
    }
    return {};
}

qint64 SaveFile::size() const
{
    return file.size();
}

qint64 SaveFile::readSome(qint64 offset, char *data, qint64 length)
{
    return file.seek(offset) ? file.read(data, length) : -1;
}

qint64 SaveFile::writeSome(qint64 offset, const char *data, qint64 length)
{
    return file.seek(offset) ? file.write(data, length) : -1;
}

bool SaveFile::flush()
{
    flushReason.clear();
    int status;
    do
        status = ::fsync(file.handle());
    while (status != 0 && errno == EINTR);
    if (status != 0) {
        flushReason = QString::fromLocal8Bit(std::generic_category().message(errno));
        return false;
    }
    // Clean pages can be dropped: the read-back then comes from the device,
    // not from the cache that has just been written.
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    return true;
}

// A file the system cannot describe has no identity: {0, 0}.
FileIdentity SaveFile::identity() const
{
    struct stat opened = {};
    ::fstat(file.handle(), &opened);
    return {quint64(opened.st_dev), quint64(opened.st_ino)};
}

PathNow SaveFile::pathNow() const
{
    struct stat named;
    if (::stat(QFile::encodeName(filePath).constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathNow::NoFile : PathNow::AnotherFile;
    const FileIdentity now{quint64(named.st_dev), quint64(named.st_ino)};
    return now == identity() ? PathNow::ThisFile : PathNow::AnotherFile;
}

QString SaveFile::reason() const
{
    if (!flushReason.isEmpty())
        return flushReason;
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// Linux has no locks that keep another program out of a file.
bool SaveFile::heldByAnotherProgram() const
{
    return false;
}
