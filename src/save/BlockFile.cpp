// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BlockFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Puts what was written to the file on the device, past the system's cache;
// on failure errno says why.
bool flushToDevice(int descriptor)
{
#ifdef Q_OS_WIN
    return _commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

QString reasonForErrno()
{
    return QString::fromLocal8Bit(std::generic_category().message(errno));
}

// The system's words for the file's last failure, if it gave any.
QString reasonOf(const QFile &file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// Opens an existing save for reading and writing without truncating it.
FileResult openSaveFile(QFile &file)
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
        return {FileFault::CannotOpen, reasonOf(file)};
    return {};
}

bool reaches(const QFile &file, qint64 offset, qint64 length)
{
    return offset >= 0 && length >= 0 && offset + length <= file.size();
}

// Reads length bytes at offset. A read the system shortens is continued.
std::optional<QByteArray> readAt(QFile &file, qint64 offset, qint64 length)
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

// Writes bytes at offset. A write the system shortens is continued.
bool writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    bool moving = file.seek(offset);
    while (moving && written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        written += qMax(count, qint64(0));
        moving = count > 0;
    }
    return moving;
}

struct BytesAt {
    qint64 offset;
    QByteArray bytes;
};

// Writes each piece, puts them on the device and reads them back.
FileResult putOnDevice(QFile &file, const QList<BytesAt> &pieces)
{
    for (const BytesAt &piece : pieces) {
        if (!writeAt(file, piece.offset, piece.bytes))
            return {FileFault::WriteFailed, reasonOf(file)};
    }
    if (!flushToDevice(file.handle()))
        return {FileFault::FlushFailed, reasonForErrno()};
    for (const BytesAt &piece : pieces) {
        if (readAt(file, piece.offset, piece.bytes.size()) != piece.bytes)
            return {FileFault::ReadBackFailed, reasonOf(file)};
    }
    return {};
}

} // namespace

FileResult readBlock(const QString &path, qint64 offset, qsizetype length, QByteArray *bytes)
{
    QFile file(path);
    if (const FileResult opened = openSaveFile(file); !opened.succeeded())
        return opened;
    if (!reaches(file, offset, length))
        return {FileFault::TooShort};
    const std::optional<QByteArray> read = readAt(file, offset, length);
    if (!read)
        return {FileFault::ReadFailed, reasonOf(file)};
    *bytes = *read;
    return {};
}

FileResult writeBlock(const QString &path, const BlockWrite &write)
{
    Q_ASSERT(write.expected.size() == write.bytes.size());
    QFile file(path);
    if (const FileResult opened = openSaveFile(file); !opened.succeeded())
        return opened;
    QList<BytesAt> saved{{write.offset, write.bytes}};
    if (write.headerByte)
        saved.append({write.headerByte->offset, QByteArray(1, char(write.headerByte->value))});
    for (const BytesAt &piece : saved) {
        if (!reaches(file, piece.offset, piece.bytes.size()))
            return {FileFault::TooShort};
    }
    // What the file holds there now is what a failed write puts back.
    QList<BytesAt> found;
    for (const BytesAt &piece : saved) {
        const std::optional<QByteArray> bytes = readAt(file, piece.offset, piece.bytes.size());
        if (!bytes)
            return {FileFault::ReadFailed, reasonOf(file)};
        found.append({piece.offset, *bytes});
    }
    if (!isByteWiseMixOf(found.first().bytes, QList<QByteArray>{write.expected} + write.unsettled))
        return {FileFault::ChangedSinceRead};

    FileResult result = putOnDevice(file, saved);
    if (!result.succeeded())
        result.mayBeDamaged = !putOnDevice(file, found).succeeded();
    // A close that fails after the bytes were on the device and read back
    // loses nothing: what it might report, the flush has reported already.
    return result;
}

bool isByteWiseMixOf(const QByteArray &found, const QList<QByteArray> &candidates)
{
    for (qsizetype i = 0; i < found.size(); ++i) {
        const auto holdsIt = [&](const QByteArray &candidate) {
            return candidate.size() == found.size() && candidate[i] == found[i];
        };
        if (!std::any_of(candidates.cbegin(), candidates.cend(), holdsIt))
            return false;
    }
    return true;
}
