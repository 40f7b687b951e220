#include "BlockFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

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
    if (!file.seek(offset))
        return FileFault::ReadFailed;
    QByteArray read = file.read(length);
    if (read.size() != length)
        return FileFault::ReadFailed;
    *bytes = read;
    return FileFault::None;
}

FileFault writeBlock(const QString &path, qint64 offset, const QByteArray &bytes, std::optional<ByteAt> headerByte)
{
    QFile file(path);
    if (const FileFault fault = openSaveFile(file); fault != FileFault::None)
        return fault;
    if (!reaches(file, offset, bytes.size()) || (headerByte && !reaches(file, headerByte->offset, 1)))
        return FileFault::TooShort;
    if (!writeAt(file, offset, bytes))
        return FileFault::WriteFailed;
    if (headerByte && !writeAt(file, headerByte->offset, QByteArray(1, char(headerByte->value))))
        return FileFault::WriteFailed;
    file.close();
    return file.error() == QFileDevice::NoError ? FileFault::None : FileFault::WriteFailed;
}
