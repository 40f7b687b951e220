#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Block access to a save file: every call opens the file, moves one block's
// bytes and closes it again, so the game may open the file between two
// editor actions. A write changes exactly the block's bytes (and an optional
// header byte) and never the file's length; when anything fails the caller
// is told why.

enum class FileFault {
    None,
    Missing,       // no such file
    NotAFile,      // a folder or something else that is not a regular file
    ReadOnly,      // the file is marked read-only
    CannotOpen,    // locked, no permission, ...
    TooShort,      // the block lies beyond the end of the file
    ReadFailed,    // seek or read failed
    WriteFailed,   // seek or write failed
};

// Saves are opened for reading and writing even to read a block, so a save
// that could not be written back is found out before the player edits it.
FileFault readBlock(const QString &path, qint64 offset, qsizetype length, QByteArray *bytes);

struct ByteAt {
    qint64 offset;
    quint8 value;
};

// Writes bytes at offset, then the optional header byte, on one opening.
// Nothing is written unless every byte lands inside the file.
FileFault writeBlock(const QString &path, qint64 offset, const QByteArray &bytes,
                     std::optional<ByteAt> headerByte = std::nullopt);
