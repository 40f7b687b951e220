// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BlockFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Puts what was written to the file on the device, past the system's cache.
bool flushToDevice(int descriptor)
{
#ifdef Q_OS_WIN
    return _commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

// Opens an existing save for reading and writing without truncating it.
FileFault openSaveFile(QFile &file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return FileFault::Missing;
    if (!info.isFile())
        return FileFault::NotAFile;
    // A file whose mode grants nobody write permission is read-only, as the
    // player marked it; respect that even where the process could write
    // anyway (root). WriteUser is left out: it asks the system, not the mode.
    // On Windows the read-only attribute clears all three.
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(info.permissions() & anyWrite))
        return FileFault::ReadOnly;
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return FileFault::CannotOpen;
    return FileFault::None;
}

bool reaches(const QFile &file, qint64 offset, qint64 length)
{
    return offset >= 0 && length >= 0 && offset + length <= file.size();
}

std::optional<QByteArray> readAt(QFile &file, qint64 offset, qint64 length)
{
    if (!file.seek(offset))
        return std::nullopt;
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return std::nullopt;
    return bytes;
}

bool writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

} // namespace

FileFault readBlock(const QString &path, qint64 offset, qsizetype length, QByteArray *bytes)
{
    QFile file(path);
    if (const FileFault fault = openSaveFile(file); fault != FileFault::None)
        return fault;
    if (!reaches(file, offset, length))
        return FileFault::TooShort;
    const std::optional<QByteArray> read = readAt(file, offset, length);
    if (!read)
        return FileFault::ReadFailed;
    *bytes = *read;
    return FileFault::None;
}

FileFault writeBlock(const QString &path, qint64 offset, const QByteArray &expected, const QByteArray &bytes,
                     std::optional<ByteAt> headerByte)
{
    Q_ASSERT(expected.size() == bytes.size());
    QFile file(path);
    if (const FileFault fault = openSaveFile(file); fault != FileFault::None)
        return fault;
    if (!reaches(file, offset, bytes.size()) || (headerByte && !reaches(file, headerByte->offset, 1)))
        return FileFault::TooShort;

    const std::optional<QByteArray> found = readAt(file, offset, bytes.size());
    if (!found)
        return FileFault::ReadFailed;
    if (*found != expected)
        return FileFault::ChangedSinceRead;

    const QByteArray header = headerByte ? QByteArray(1, char(headerByte->value)) : QByteArray();
    if (!writeAt(file, offset, bytes) || (headerByte && !writeAt(file, headerByte->offset, header)))
        return FileFault::WriteFailed;
    if (!flushToDevice(file.handle()))
        return FileFault::FlushFailed;
    if (readAt(file, offset, bytes.size()) != bytes
        || (headerByte && readAt(file, headerByte->offset, 1) != header))
        return FileFault::ReadBackDiffers;
    file.close();
    return file.error() == QFileDevice::NoError ? FileFault::None : FileFault::WriteFailed;
}
