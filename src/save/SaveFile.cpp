// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#endif

namespace {

// A file whose mode grants nobody write permission is read-only, as the
// player marked it; respect that even where the process could write anyway
// (root). WriteUser is left out: it asks the system, not the mode. On
// Windows the read-only attribute clears all three.
FileResult checkIsWritableSave(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {FileFault::Missing};
    if (!info.isFile())
        return {FileFault::NotAFile};
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(info.permissions() & anyWrite))
        return {FileFault::ReadOnly};
    return {};
}

#ifdef Q_OS_WIN
// The name the system's calls take: absolute, with backslashes, and marked
// with "\\?\" so that a path longer than 260 characters works on every
// Windows, whatever the system's long-path setting.
std::wstring systemPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}

// Windows' own words for an error code, in the system's language.
QString windowsWords(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    // The editor puts the reason in brackets inside its own sentence.
    if (words.endsWith(QLatin1Char('.')) || words.endsWith(QChar(0x3002))) // 。
        words.chop(1);
    return words;
}

FileFault openFault(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileFault::HeldOpen;
    case ERROR_ACCESS_DENIED:
        return FileFault::AccessDenied;
    default:
        return FileFault::CannotOpen;
    }
}

OVERLAPPED at(qint64 offset)
{
    OVERLAPPED overlapped = {};
    overlapped.Offset = DWORD(offset);
    overlapped.OffsetHigh = DWORD(offset >> 32);
    return overlapped;
}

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

#ifdef Q_OS_WIN

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      handle(INVALID_HANDLE_VALUE)
{
}

SaveFile::~SaveFile()
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}

FileResult SaveFile::open()
{
    if (const FileResult checked = checkIsWritableSave(filePath); !checked.succeeded())
        return checked;
    // Shared for reading and writing, as the game opens its saves.
    handle = CreateFileW(systemPath(filePath).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        lastError = GetLastError();
        return {openFault(lastError), reason()};
    }
    return {};
}

qint64 SaveFile::size() const
{
    LARGE_INTEGER size;
    return GetFileSizeEx(handle, &size) ? size.QuadPart : 0;
}

std::optional<QByteArray> SaveFile::read(qint64 offset, qint64 length)
{
    QByteArray bytes(length, '\0');
    qint64 done = 0;
    while (done < length) {
        OVERLAPPED position = at(offset + done);
        DWORD count = 0;
        if (!ReadFile(handle, bytes.data() + done, DWORD(length - done), &count, &position)) {
            lastError = GetLastError();
            return std::nullopt;
        }
        if (count == 0) {
            lastError = ERROR_HANDLE_EOF;
            return std::nullopt;
        }
        done += count;
    }
    return bytes;
}

qint64 SaveFile::write(qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        OVERLAPPED position = at(offset + written);
        DWORD count = 0;
        if (!WriteFile(handle, bytes.constData() + written, DWORD(bytes.size() - written), &count, &position)) {
            lastError = GetLastError();
            break;
        }
        written += count;
        if (count == 0)
            break;
    }
    return written;
}

bool SaveFile::flush()
{
    // Windows reads back through its cache; there is no call that drops a
    // file's cached pages.
    if (FlushFileBuffers(handle))
        return true;
    lastError = GetLastError();
    return false;
}

bool SaveFile::isStillNamedByPath() const
{
    const std::optional<FileIdentity> opened = identityOf(handle);
    const HANDLE named = CreateFileW(systemPath(filePath).c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileIdentity> now = identityOf(named);
    if (named != INVALID_HANDLE_VALUE)
        CloseHandle(named);
    return opened && now && *opened == *now;
}

QString SaveFile::reason() const
{
    return lastError ? windowsWords(lastError) : QString();
}

bool SaveFile::heldByAnotherProgram() const
{
    return lastError == ERROR_SHARING_VIOLATION || lastError == ERROR_LOCK_VIOLATION;
}

#else

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      file(path)
{
}

SaveFile::~SaveFile() = default;

FileResult SaveFile::open()
{
    if (const FileResult checked = checkIsWritableSave(filePath); !checked.succeeded())
        return checked;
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

bool SaveFile::isStillNamedByPath() const
{
    struct stat opened, named;
    return ::fstat(file.handle(), &opened) == 0 && ::stat(QFile::encodeName(filePath).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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

#endif
