// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system's save file with the test in between at each call a save
// block makes on it: a call can fail or move fewer bytes, and the game can
// write its save in the moment before the call.

#include "save/SaveFile.h"

#include <QHash>
#include <QSet>
#include <array>
#include <functional>

class ScriptedFile : public SaveFile {
public:
    using SaveFile::SaveFile;

    enum class Call { Size, Read, Write, Flush, PathCheck };
    // A call about to be made: its kind, and its number among the calls of
    // that kind and among all calls, each counted from 0.
    struct Next {
        Call call;
        int ofKind;
        int overall;
    };

    std::function<void(const Next &)> beforeCall;
    std::function<bool(const Next &)> fails; // the call fails, moving nothing
    QHash<int, qint64> writeLands;           // write call -> the bytes it moves; 0: it fails
    QSet<int> failingReads;                  // read calls that fail
    QSet<int> failingFlushes;                // flush calls that fail
    QSet<int> failingSizes;                  // length calls that fail
    QSet<int> failingPathChecks;             // path checks that fail: the system cannot tell
    QSet<int> failingIdentities;             // identity calls that fail (counted apart from the calls above)
    bool failuresAreAnotherProgramsLock = false;
    // Set: whether the system tells a file made anew from the old one, in
    // place of what it says itself (false as on FAT or a share, true as on
    // NTFS where the tests run under Wine).
    std::optional<bool> tellsFilesApart;
    int readBytesPerCall = 0;                    // when above 0, each read call moves at most this many bytes
    int writeBytesPerCall = 0;                   // the same for each write call
    QList<std::pair<qint64, QByteArray>> landed; // each write call's bytes that reached the file, with their offset
    // Bytes the device holds apart from the cache, by offset, as after a
    // flush that failed: a read meant for the device finds them, until a
    // flush succeeds after a write landed there.
    QHash<qint64, char> onDevice;

    int count(Call call) const { return counts[int(call)]; }
    int overall() const { return calls; }

    qint64 size() const override
    {
        const Next next = step(Call::Size);
        return (fails && fails(next)) || failingSizes.contains(next.ofKind) ? -1 : SaveFile::size();
    }

    bool flush() override
    {
        const Next next = step(Call::Flush);
        if ((fails && fails(next)) || failingFlushes.contains(next.ofKind))
            return false;
        if (!SaveFile::flush())
            return false;
        for (const auto &[offset, bytes] : std::as_const(landed)) {
            for (qint64 at = offset; at < offset + bytes.size(); ++at)
                onDevice.remove(at);
        }
        return true;
    }

    PathNow pathNow() const override
    {
        const Next next = step(Call::PathCheck);
        if ((fails && fails(next)) || failingPathChecks.contains(next.ofKind))
            return PathNow::Unknown;
        return SaveFile::pathNow();
    }

    bool heldByAnotherProgram() const override { return failuresAreAnotherProgramsLock; }

    std::optional<FileIdentity> identity() const override
    {
        if (failingIdentities.contains(identityCalls++))
            return std::nullopt;
        std::optional<FileIdentity> identity = SaveFile::identity();
        if (identity && tellsFilesApart)
            identity->certain = *tellsFilesApart;
        return identity;
    }

protected:
    qint64 readSome(qint64 offset, char *data, qint64 length) override
    {
        const Next next = step(Call::Read);
        if ((fails && fails(next)) || failingReads.contains(next.ofKind))
            return -1;
        const bool fromDevice = readsTheDevice();
        const qint64 moved = SaveFile::readSome(offset, data, shortened(length, readBytesPerCall));
        for (auto held = onDevice.cbegin(); fromDevice && held != onDevice.cend(); ++held) {
            if (held.key() >= offset && held.key() < offset + moved)
                data[held.key() - offset] = held.value();
        }
        return moved;
    }

    qint64 writeSome(qint64 offset, const char *data, qint64 length) override
    {
        const Next next = step(Call::Write);
        if (fails && fails(next))
            return -1;
        qint64 moving = shortened(length, writeBytesPerCall);
        if (const auto lands = writeLands.constFind(next.ofKind); lands != writeLands.cend()) {
            if (*lands <= 0)
                return -1;
            moving = qMin(moving, *lands);
        }
        const qint64 moved = SaveFile::writeSome(offset, data, moving);
        if (moved > 0)
            landed.append({offset, QByteArray(data, moved)});
        return moved;
    }

private:
    static qint64 shortened(qint64 length, int bytesPerCall)
    {
        return bytesPerCall > 0 ? qMin(length, qint64(bytesPerCall)) : length;
    }

    Next step(Call call) const
    {
        const Next next{call, counts[int(call)]++, calls++};
        if (beforeCall)
            beforeCall(next);
        return next;
    }

    mutable std::array<int, 5> counts{};
    mutable int calls = 0;
    mutable int identityCalls = 0;
};
