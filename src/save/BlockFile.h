// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    Missing,          // no such file
    NotAFile,         // a folder or something else that is not a regular file
    ReadOnly,         // the file is marked read-only
    CannotOpen,       // locked, no permission, ...
    TooShort,         // the block lies beyond the end of the file
    ReadFailed,       // seek or read failed
    ChangedSinceRead, // another program (the game) wrote the block; nothing was written
    WriteFailed,      // seek or write failed
    FlushFailed,      // the system could not put the written bytes on the device
    ReadBackDiffers,  // the bytes read back after writing are not the ones written
};

// Saves are opened for reading and writing even to read a block, so a save
// that could not be written back is found out before the player edits it.
FileFault readBlock(const QString &path, qint64 offset, qsizetype length, QByteArray *bytes);

struct ByteAt {
    qint64 offset;
    quint8 value;
};

// Writes bytes at offset, then the optional header byte, on one opening,
// provided the bytes there are still `expected`, what the editor last read
// or wrote there; otherwise another program saved in the meantime and
// nothing is written. Nothing is written unless every byte lands inside the
// file. A write is on the device and read back before the call returns.
FileFault writeBlock(const QString &path, qint64 offset, const QByteArray &expected, const QByteArray &bytes,
                     std::optional<ByteAt> headerByte = std::nullopt);
