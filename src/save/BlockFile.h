// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Block access to a save file: every call opens the file, moves one block's
// bytes and closes it again, so the game may open the file between two
// editor actions. A write changes exactly the block's bytes (and an optional
// header byte) and never the file's length; when anything fails the caller
// is told why and what the file holds now.

enum class FileFault {
    None,
    Missing,          // no such file
    NotAFile,         // a folder or something else that is not a regular file
    ReadOnly,         // the file is marked read-only
    CannotOpen,       // locked, no permission, a failing disk, ...
    TooShort,         // the block lies beyond the end of the file
    ReadFailed,       // seek or read failed
    ChangedSinceRead, // another program (the game) wrote the block; nothing was written
    WriteFailed,      // seek or write failed
    FlushFailed,      // the system could not put the written bytes on the device
    ReadBackFailed,   // the written bytes could not be read back, or differ from those written
};

struct FileResult {
    FileResult(FileFault fault = FileFault::None, const QString &reason = QString())
        : fault(fault),
          reason(reason)
    {
    }

    FileFault fault;
    QString reason; // the system's own words for the failure, where it gave any
    // After a failed write: false when the file holds exactly what it held
    // before (nothing was written, or what was written has been undone);
    // true when undoing failed too, so each byte of the block and the header
    // byte may hold its old or its new value.
    bool mayBeDamaged = false;

    bool succeeded() const { return fault == FileFault::None; }
};

// Saves are opened for reading and writing even to read a block, so a save
// that could not be written back is found out before the player edits it.
FileResult readBlock(const QString &path, qint64 offset, qsizetype length, QByteArray *bytes);

struct ByteAt {
    qint64 offset;
    quint8 value;
};

struct BlockWrite {
    qint64 offset = 0;
    QByteArray bytes;    // the new bytes
    QByteArray expected; // what the editor last read or wrote there
    // The bytes of earlier writes there that failed and could not be undone:
    // each byte of the block may also hold the byte one of them put there.
    QList<QByteArray> unsettled;
    std::optional<ByteAt> headerByte; // written after the block
};

// Writes the block, then the optional header byte, on one opening, provided
// the block still holds what the editor last read or wrote there; otherwise
// another program saved in the meantime and nothing is written. Nothing is
// written unless every byte lands inside the file. A write is on the device
// and read back before the call returns; one that fails is undone by
// writing back the bytes found there before.
FileResult writeBlock(const QString &path, const BlockWrite &write);

// Whether each byte of `found` equals the byte at its place in one of the
// candidates: what a block holds after writes of those candidates that may
// each have stopped part-way.
bool isByteWiseMixOf(const QByteArray &found, const QList<QByteArray> &candidates);
