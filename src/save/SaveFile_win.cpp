// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save file's system calls on Windows.

#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <cwchar>
#include <memory>
#include <windows.h>

namespace {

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
    case ERROR_FILE_NOT_FOUND: // gone since open() found it
    case ERROR_PATH_NOT_FOUND:
        return FileFault::Missing;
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

// NTFS and ReFS keep a file's number for its life and change its sequence
// part when they give the number again; FAT and exFAT number a file by its
// place in its folder. Under Wine the number is the Linux inode number,
// which ext4 gives to the next new file at once.
bool tellsFilesApart(HANDLE handle)
{
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return false;
    wchar_t system[MAX_PATH + 1] = {};
    if (!GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr, nullptr, system, MAX_PATH + 1))
        return false;
    return std::wcscmp(system, L"NTFS") == 0 || std::wcscmp(system, L"ReFS") == 0;
}

std::optional<FileIdentity> identityOf(HANDLE handle)
{
    if (handle == INVALID_HANDLE_VALUE) {
        // No file was opened: the system's own words for a handle that is none.
        SetLastError(ERROR_INVALID_HANDLE);
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    FileIdentity identity{info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    identity.certain = tellsFilesApart(handle);
    return identity;
}

// NTFS's file number holds the number of times its record was used in its
// top 16 bits, so a file given a freed number has another identity; no
// birth time goes with it (Windows keeps a deleted file's creation time for
// a new one of the same name).

// Deleted while open: the name goes once the last handle is closed, and no
// one can open the file by it meanwhile.
bool isDeletePending(HANDLE handle)
{
    FILE_STANDARD_INFO info;
    return GetFileInformationByHandleEx(handle, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

} // namespace

SaveFile::SaveFile(const QString &path)
    : filePath(path),
      handle(INVALID_HANDLE_VALUE),
      deviceReads(INVALID_HANDLE_VALUE)
{
}

SaveFile::~SaveFile()
{
    if (deviceReads != INVALID_HANDLE_VALUE)
        CloseHandle(deviceReads);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}

FileResult SaveFile::openForReadingAndWriting()
{
    // Shared for reading, writing and deleting, so that nothing the game
    // does with its save (writing it, renaming a new file over it, deleting
    // it first) is refused while the editor holds it.
    handle = CreateFileW(systemPath(filePath).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        lastError = GetLastError();
        return {openFault(lastError), reason()};
    }
    return {};
}

qint64 SaveFile::size() const
{
    lastError = 0;
    LARGE_INTEGER size;
    if (GetFileSizeEx(handle, &size))
        return size.QuadPart;
    lastError = GetLastError();
    return -1;
}

qint64 SaveFile::readSome(qint64 offset, char *data, qint64 length)
{
    lastError = 0;
    if (readsFromDevice)
        return readSomeFromDevice(offset, data, length);
    OVERLAPPED position = at(offset);
    DWORD count = 0;
    if (!ReadFile(handle, data, DWORD(length), &count, &position)) {
        if (GetLastError() == ERROR_HANDLE_EOF)
            return 0; // the end of the file, no failure
        lastError = GetLastError();
        return -1;
    }
    return count;
}

qint64 SaveFile::writeSome(qint64 offset, const char *data, qint64 length)
{
    lastError = 0;
    OVERLAPPED position = at(offset);
    DWORD count = 0;
    if (!WriteFile(handle, data, DWORD(length), &count, &position)) {
        lastError = GetLastError();
        return -1;
    }
    return count;
}

bool SaveFile::flush()
{
    lastError = 0;
    readsFromDevice = FlushFileBuffers(handle);
    if (!readsFromDevice) {
        lastError = GetLastError();
        return false;
    }
    return true;
}

// An unbuffered handle reads whole sectors into memory aligned to them,
// past the system's cache: the sectors around the bytes asked for are
// read, and those bytes copied out. The handle is the same file's, whatever
// its name names now. Where the system refuses such a read, the file is
// read through the cache.
qint64 SaveFile::readSomeFromDevice(qint64 offset, char *data, qint64 length)
{
    constexpr qint64 Block = 4096; // a page: a multiple of every device's sector
    if (deviceReads == INVALID_HANDLE_VALUE) {
        deviceReads = ReOpenFile(handle, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 FILE_FLAG_NO_BUFFERING);
        if (deviceReads == INVALID_HANDLE_VALUE) {
            readsFromDevice = false;
            cacheRead = true;
            return readSome(offset, data, length);
        }
    }
    const qint64 first = offset / Block * Block;
    const qint64 size = (offset + length + Block - 1) / Block * Block - first;
    // Page-aligned memory, as unbuffered reads need.
    const auto release = [](void *memory) { VirtualFree(memory, 0, MEM_RELEASE); };
    const std::unique_ptr<void, decltype(release)> blocks(
        VirtualAlloc(nullptr, SIZE_T(size), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), release);
    if (!blocks) {
        lastError = GetLastError();
        return -1;
    }
    OVERLAPPED position = at(first);
    DWORD count = 0;
    if (!ReadFile(deviceReads, blocks.get(), DWORD(size), &count, &position)) {
        const DWORD error = GetLastError();
        if (error == ERROR_INVALID_PARAMETER) {
            readsFromDevice = false;
            cacheRead = true;
            return readSome(offset, data, length);
        }
        if (error != ERROR_HANDLE_EOF) {
            lastError = error;
            return -1;
        }
        count = 0;
    }
    const qint64 moved = qBound(qint64(0), qint64(count) - (offset - first), length);
    std::memcpy(data, static_cast<char *>(blocks.get()) + (offset - first), size_t(moved));
    return moved;
}

std::optional<FileIdentity> SaveFile::identity() const
{
    lastError = 0;
    const std::optional<FileIdentity> identity = identityOf(handle);
    if (!identity)
        lastError = GetLastError();
    return identity;
}

PathNow SaveFile::pathNow() const
{
    lastError = 0;
    if (isDeletePending(handle))
        return PathNow::NoFile;
    const HANDLE named = CreateFileW(systemPath(filePath).c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return PathNow::NoFile;
        lastError = error;
        return PathNow::Unknown;
    }
    const std::optional<FileIdentity> now = identityOf(named);
    const DWORD namedError = now ? 0 : GetLastError();
    CloseHandle(named);
    if (!now) {
        lastError = namedError;
        return PathNow::Unknown;
    }
    const std::optional<FileIdentity> opened = identity();
    if (!opened)
        return PathNow::Unknown;
    return *opened == *now ? PathNow::ThisFile : PathNow::AnotherFile;
}

QString SaveFile::reason() const
{
    return lastError ? windowsWords(lastError) : QString();
}

bool SaveFile::heldByAnotherProgram() const
{
    return lastError == ERROR_SHARING_VIOLATION || lastError == ERROR_LOCK_VIOLATION;
}
