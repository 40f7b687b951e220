// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save file's system calls on Linux and other Unix systems.

#include "SaveFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <unistd.h>

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      file(path)
{
}

SaveFile::~SaveFile()
{
    if (deviceReads >= 0)
        ::close(deviceReads);
}

namespace {

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// The bytes this thread made the kernel fetch from storage so far, as it
// counts them; -1 where it does not.
qint64 bytesFetchedFromStorage()
{
    const int counts = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    if (counts < 0)
        return -1;
    char text[512];
    const ssize_t length = ::read(counts, text, sizeof text - 1);
    ::close(counts);
    if (length <= 0)
        return -1;
    text[length] = '\0';
    const char *field = std::strstr(text, "\nread_bytes: ");
    return field ? std::strtoll(field + 13, nullptr, 10) : -1;
}

// Whether the file system an open descriptor's file lies on keeps a file's
// number and handle for the file's life and gives them to no file made
// anew: not FAT, exFAT (their numbers are places in a folder), SMB shares,
// FUSE file systems or 9P shares.
bool tellsFilesApart(int descriptor)
{
    struct statfs system;
    if (::fstatfs(descriptor, &system) != 0)
        return false;
    switch (quint32(system.f_type)) {
    case 0x4d44:     // FAT
    case 0x2011bab0: // exFAT
    case 0x517b:     // SMB
    case 0xff534d42: // CIFS
    case 0xfe534d42: // SMB2
    case 0x65735546: // FUSE
    case 0x01021997: // 9P
        return false;
    default:
        return true;
    }
}

constexpr unsigned IdentityFields = STATX_INO | STATX_BTIME;

// The file system's handle of the file an open descriptor holds; empty
// where the file system gives none.
QByteArray handleOf(int descriptor)
{
    alignas(file_handle) char room[sizeof(file_handle) + MAX_HANDLE_SZ];
    auto *handle = reinterpret_cast<file_handle *>(room);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mountId;
    if (::name_to_handle_at(descriptor, "", handle, &mountId, AT_EMPTY_PATH) != 0)
        return {};
    return QByteArray::number(handle->handle_type) + ':'
        + QByteArray(reinterpret_cast<const char *>(handle->f_handle), handle->handle_bytes);
}

FileIdentity identityFrom(const struct statx &file, const QByteArray &handle)
{
    const quint64 birth = file.stx_mask & STATX_BTIME
        ? quint64(file.stx_btime.tv_sec) * 1'000'000'000 + file.stx_btime.tv_nsec
        : 0;
    return {quint64(makedev(file.stx_dev_major, file.stx_dev_minor)), quint64(file.stx_ino), birth, handle};
}

} // namespace

FileResult SaveFile::openForReadingAndWriting()
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        // QFile keeps the system's words, not its code: errno still holds it.
        // The file may have gone since open() found it.
        const int error = errno;
        lastReason = file.errorString();
        if (error == ENOENT || error == ENOTDIR)
            return {FileFault::Missing, reason()};
        const bool refused = error == EACCES || error == EPERM;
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
    if (readsFromDevice)
        return readSomeFromDevice(offset, data, length);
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
    return count;
}

bool SaveFile::flush()
{
    lastReason.clear();
    int status;
    do
        status = ::fsync(file.handle());
    while (status != 0 && errno == EINTR);
    readsFromDevice = status == 0;
    if (status != 0) {
        lastReason = systemWords(errno);
        return false;
    }
    return true;
}

// O_DIRECT reads whole blocks into memory aligned to them: the blocks
// around the bytes asked for are read, and those bytes copied out. The
// file is opened anew through its open descriptor, so it is the same file
// whatever its name names now. Where the system refuses to read past its
// cache (a file system without O_DIRECT; tmpfs has no device at all), the
// file is read through the cache, which is all there is.
qint64 SaveFile::readSomeFromDevice(qint64 offset, char *data, qint64 length)
{
    constexpr qint64 Block = 4096; // a page: a multiple of every device's block
    if (deviceReads < 0) {
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.handle());
        deviceReads = ::open(opened.constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
        if (deviceReads < 0) {
            readsFromDevice = false;
            cacheRead = true;
            return readSome(offset, data, length);
        }
    }
    const qint64 first = offset / Block * Block;
    const qint64 size = (offset + length + Block - 1) / Block * Block - first;
    // Memory aligned to the blocks, inside room for one block more. (Out of
    // memory, Qt ends the program here as for any other array.)
    QByteArray memory(size + Block - 1, Qt::Uninitialized);
    char *const blocks = memory.data() + (Block - qint64(quintptr(memory.data()) % Block)) % Block;
    const qint64 fetchedBefore = bytesFetchedFromStorage();
    qint64 count;
    do
        count = ::pread(deviceReads, blocks, size_t(size), first);
    while (count < 0 && errno == EINTR);
    if (count < 0 && errno == EINVAL) {
        // The system refuses this read past its cache: the cache it is.
        readsFromDevice = false;
        cacheRead = true;
        return readSome(offset, data, length);
    }
    if (count < 0) {
        lastReason = systemWords(errno);
        return -1;
    }
    // Taken for a read of the device, but nothing was fetched from it.
    if (count > 0 && fetchedBefore >= 0 && bytesFetchedFromStorage() == fetchedBefore)
        cacheRead = true;
    const qint64 moved = qBound(qint64(0), count - (offset - first), length);
    std::memcpy(data, blocks + (offset - first), size_t(moved));
    return moved;
}

std::optional<FileIdentity> SaveFile::identity() const
{
    lastReason.clear();
    return identityOf(file.handle());
}

// The identity of the file an open descriptor holds. On a network share the
// server is asked, not the attributes this machine keeps of the file.
std::optional<FileIdentity> SaveFile::identityOf(int descriptor) const
{
    struct statx opened;
    if (::statx(descriptor, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, IdentityFields, &opened) != 0) {
        lastReason = systemWords(errno);
        return std::nullopt;
    }
    FileIdentity identity = identityFrom(opened, handleOf(descriptor));
    identity.certain = (!identity.handle.isEmpty() || identity.birth != 0) && tellsFilesApart(descriptor);
    return identity;
}

// The file the path names is looked up once, and asked for its identity
// through that lookup. A folder of the path that is no folder now names no
// file either.
PathNow SaveFile::pathNow() const
{
    lastReason.clear();
    const int named = ::open(QFile::encodeName(filePath).constData(), O_PATH | O_CLOEXEC);
    if (named < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return PathNow::NoFile;
        lastReason = systemWords(errno);
        return PathNow::Unknown;
    }
    const std::optional<FileIdentity> atPath = identityOf(named);
    ::close(named);
    if (!atPath)
        return PathNow::Unknown;
    const std::optional<FileIdentity> opened = identity();
    if (!opened)
        return PathNow::Unknown;
    return *atPath == *opened ? PathNow::ThisFile : PathNow::AnotherFile;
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
