// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFile.h"

#include <QFileInfo>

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

} // namespace

FileResult SaveFile::open()
{
    if (const FileResult checked = checkIsWritableSave(filePath); !checked.succeeded())
        return checked;
    return openForReadingAndWriting();
}

std::optional<QByteArray> SaveFile::read(qint64 offset, qint64 length)
{
    QByteArray bytes(length, '\0');
    for (qint64 done = 0; done < length;) {
        const qint64 count = readSome(offset + done, bytes.data() + done, length - done);
        if (count < 0)
            return std::nullopt;
        if (count == 0) {
            bytes.truncate(done);
            break;
        }
        done += count;
    }
    return bytes;
}

qint64 SaveFile::write(qint64 offset, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = writeSome(offset + written, bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    return written;
}
