// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save file's system calls on Linux and other Unix systems.

#include "SaveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <unistd.h>

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      file(path)
{
}

SaveFile::~SaveFile() = default;

namespace {

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

constexpr unsigned IdentityFields = STATX_INO | STATX_BTIME;

FileIdentity identityOf(const struct statx &file)
{
    const quint64 birth = file.stx_mask & STATX_BTIME
        ? quint64(file.stx_btime.tv_sec) * 1'000'000'000 + file.stx_btime.tv_nsec
        : 0;
    return {quint64(makedev(file.stx_dev_major, file.stx_dev_minor)), quint64(file.stx_ino), birth};
}

} // namespace

FileResult SaveFile::openForReadingAndWriting()
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        // QFile keeps the system's words, not its code: errno still holds it.
        const bool refused = errno == EACCES || errno == EPERM;
        lastReason = file.errorString();
        return {refused ? FileFault::AccessDenied : FileFault::CannotOpen, reason()};
    }
    return {};
}

qint64 SaveFile::size() const
{
    lastReason.clear();
    struct stat opened;
    if (::fstat(file.handle(), &opened) != 0) {
        lastReason = systemWords(errno);
        return -1;
    }
    return opened.st_size;
}

qint64 SaveFile::readSome(qint64 offset, char *data, qint64 length)
{
    lastReason.clear();
    const qint64 count = file.seek(offset) ? file.read(data, length) : -1;
    if (count < 0)
        lastReason = file.errorString();
    return count;
}

qint64 SaveFile::writeSome(qint64 offset, const char *data, qint64 length)
{
    lastReason.clear();
    const qint64 count = file.seek(offset) ? file.write(data, length) : -1;
    if (count < 0)
        lastReason = file.errorString();
    if (count > 0)
        writtenSinceFlush.append({offset, count});
    return count;
}

bool SaveFile::flush()
{
    lastReason.clear();
    int status;
    do
        status = ::fsync(file.handle());
    while (status != 0 && errno == EINTR);
    if (status != 0) {
        lastReason = systemWords(errno);
        return false;
    }
    // The written pages are clean now and can be dropped: the read-back of
    // what was written then comes from the device, not from the cache that
    // has just been written. Other pages stay cached. The system drops only
    // whole pages, so each range is widened to its pages.
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    for (const auto &[offset, length] : std::as_const(writtenSinceFlush)) {
        const qint64 first = offset / page * page;
        ::posix_fadvise(file.handle(), first, (offset + length + page - 1) / page * page - first, POSIX_FADV_DONTNEED);
    }
    writtenSinceFlush.clear();
    return true;
}

std::optional<FileIdentity> SaveFile::identity() const
{
    lastReason.clear();
    struct statx opened;
    if (::statx(file.handle(), "", AT_EMPTY_PATH, IdentityFields, &opened) != 0) {
        lastReason = systemWords(errno);
        return std::nullopt;
    }
    return identityOf(opened);
}

// A folder of the path that is no folder now names no file either.
PathNow SaveFile::pathNow() const
{
    lastReason.clear();
    struct statx named;
    if (::statx(AT_FDCWD, QFile::encodeName(filePath).constData(), 0, IdentityFields, &named) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return PathNow::NoFile;
        lastReason = systemWords(errno);
        return PathNow::Unknown;
    }
    const std::optional<FileIdentity> opened = identity();
    if (!opened)
        return PathNow::Unknown;
    return identityOf(named) == *opened ? PathNow::ThisFile : PathNow::AnotherFile;
}

QString SaveFile::reason() const
{
    return lastReason;
}

// Linux has no locks that keep another program out of a file.
bool SaveFile::heldByAnotherProgram() const
{
    return false;
}
