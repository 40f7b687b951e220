// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFile.h"

#include <QFileInfo>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
struct FileIdentity {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}
#endif

} // namespace

SaveFile::SaveFile(const QString &path)
    : file(path)
{
}

FileResult SaveFile::open()
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return {FileFault::Missing};
    if (!info.isFile())
        return {FileFault::NotAFile};
    // A file whose mode grants nobody write permission is read-only, as the
    // player marked it; respect that even where the process could write
    // anyway (root). WriteUser is left out: it asks the system, not the mode.
    // On Windows the read-only attribute clears all three.
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(info.permissions() & anyWrite))
        return {FileFault::ReadOnly};
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return {FileFault::CannotOpen, reason()};
    return {};
}

qint64 SaveFile::size() const
{
    return file.size();
}

std::optional<QByteArray> SaveFile::read(qint64 offset, qint64 length)
{
    QByteArray bytes;
    bool moving = file.seek(offset);
    while (moving && bytes.size() < length) {
        const QByteArray more = file.read(length - bytes.size());
        bytes += more;
        moving = !more.isEmpty();
    }
    return moving ? std::optional(bytes) : std::nullopt;
}

qint64 SaveFile::write(qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    bool moving = file.seek(offset);
    while (moving && written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        written += qMax(count, qint64(0));
        moving = count > 0;
    }
    return written;
}

bool SaveFile::flush()
{
    flushReason.clear();
#ifdef Q_OS_WIN
    // Windows reads back through its cache; there is no call that drops a
    // file's cached pages.
    const bool flushed = _commit(file.handle()) == 0;
#else
    int status;
    do
        status = ::fsync(file.handle());
    while (status != 0 && errno == EINTR);
    const bool flushed = status == 0;
    // Clean pages can be dropped: the read-back then comes from the device,
    // not from the cache that has just been written.
    if (flushed)
        ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
#endif
    if (!flushed)
        flushReason = QString::fromLocal8Bit(std::generic_category().message(errno));
    return flushed;
}

bool SaveFile::isStillNamedByPath() const
{
#ifdef Q_OS_WIN
    const std::optional<FileIdentity> opened = identityOf(HANDLE(_get_osfhandle(file.handle())));
    const HANDLE named = CreateFileW(reinterpret_cast<const wchar_t *>(file.fileName().utf16()), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileIdentity> now = identityOf(named);
    if (named != INVALID_HANDLE_VALUE)
        CloseHandle(named);
    return opened && now && *opened == *now;
#else
    struct stat opened, named;
    return ::fstat(file.handle(), &opened) == 0 && ::stat(QFile::encodeName(file.fileName()).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#endif
}

QString SaveFile::reason() const
{
    if (!flushReason.isEmpty())
        return flushReason;
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}
