#pragma once

// Save files for tests, built from bytes the test chooses.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Bytes that differ from their neighbours, so a byte written in the wrong
// place shows up.
inline QByteArray PatternBytes(int length, int seed = 0)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + seed * 13 + 3) & 0xFF);
    return bytes;
}

inline QString WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The offsets at which two byte arrays of the same length differ.
inline QList<int> DifferingOffsets(const QByteArray &before, const QByteArray &after)
{
    QList<int> offsets;
    for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
        if (before[i] != after[i])
            offsets.append(i);
    }
    return offsets;
}

inline void PutBytes(QByteArray &bytes, int offset, std::initializer_list<int> values)
{
    for (int value : values)
        bytes[offset++] = char(value);
}
