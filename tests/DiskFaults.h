// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A failing disk under the real code, from libfiu: its POSIX preload
// library (fiu_posix_preload.so, in LD_PRELOAD) routes the libc calls open,
// read, write, fsync and close through fault points that fail a call with a
// chosen errno, or shorten a read or a write. A test arms a fault right
// before the one action under test; it is disarmed when the object goes.
//
// A fault fails only calls made from inside the Qt function it names (Qt's
// file device), so the event loop's own reads and writes go on untouched.
//
// The same hook stands in for the game: an action given to DiskFaults runs
// at the first flush, right before the system's fsync, so the game saves in
// the very moment of the editor's save. (libfiu makes the calls of the
// action itself without faults.)

extern "C" {
#include <fiu-control.h>
#include <fiu.h>
}

#include <QByteArray>
#include <QHash>
#include <QList>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <functional>
#include <utility>

// Qt's functions through which the editor's file calls pass.
namespace InQt {
constexpr const char *open = "_ZN5QFile4openE6QFlagsIN13QIODeviceBase12OpenModeFlagEE";
constexpr const char *read = "_ZN11QFileDevice8readDataEPcx";
constexpr const char *write = "_ZN11QFileDevice9writeDataEPKcx";
constexpr const char *close = "_ZN11QFileDevice5closeEv";
} // namespace InQt

struct Fault {
    const char *point;            // libfiu's name for the call, e.g. "posix/io/rw/write"
    const char *within = nullptr; // the Qt function it must come from; null for any caller
    int passFirst = 0;            // calls let through before the first failure
    bool afterFlush = false;      // only calls after the file was flushed count
    int failures = 1;             // how many calls fail; -1 for every one
    // What the game does right before the first call that may fail, which
    // then fails or (with no failures) goes on.
    std::function<void()> before = {};
};

class DiskFaults {
public:
    // Arms the faults, each failing with errno `error`.
    explicit DiskFaults(const QList<Fault> &faults, int error = EIO, const std::function<void()> &atFlush = {})
    {
        fiu_init(0);
        // Loads what backtrace() needs now, not inside a call under test.
        void *frame;
        backtrace(&frame, 1);
        flushSeen() = false;
        firings() = 0;
        actionAtFlush() = atFlush;
        for (const Fault &fault : faults) {
            armed().insert(QByteArray(fault.point), {fault, 0});
            fiu_enable_external(fault.point, 1, reinterpret_cast<void *>(qintptr(error)), 0, &decide);
        }
        // The flush is watched, so a fault can wait for it.
        if (!armed().contains(FlushPoint))
            fiu_enable_external(FlushPoint, 1, nullptr, 0, &decide);
    }

    ~DiskFaults()
    {
        actionAtFlush() = {};
        fiu_disable(FlushPoint);
        for (auto it = armed().cbegin(); it != armed().cend(); ++it)
            fiu_disable(it.key().constData());
        armed().clear();
    }

    DiskFaults(const DiskFaults &) = delete;
    DiskFaults &operator=(const DiskFaults &) = delete;

    // How many calls the faults failed (or shortened) so far.
    int fired() const { return firings(); }

private:
    static constexpr const char *FlushPoint = "posix/io/sync/fsync";

    struct Armed {
        Fault fault;
        int calls; // calls that counted so far
    };
    static QHash<QByteArray, Armed> &armed()
    {
        static QHash<QByteArray, Armed> faults;
        return faults;
    }
    static bool &flushSeen()
    {
        static bool seen = false;
        return seen;
    }
    static int &firings()
    {
        static int count = 0;
        return count;
    }
    static std::function<void()> &actionAtFlush()
    {
        static std::function<void()> action;
        return action;
    }

    static bool calledFrom(const char *function)
    {
        void *frames[64];
        const int depth = backtrace(frames, 64);
        for (int i = 0; i < depth; ++i) {
            Dl_info info;
            if (dladdr(frames[i], &info) && info.dli_sname && std::strcmp(info.dli_sname, function) == 0)
                return true;
        }
        return false;
    }

    // libfiu asks this for every call through an armed point: fail or not.
    static int decide(const char *name, int *, void **, unsigned int *)
    {
        bool fails = false;
        const auto it = armed().find(QByteArray(name));
        if (it != armed().end()) {
            const Fault &fault = it->fault;
            if ((!fault.within || calledFrom(fault.within)) && (!fault.afterFlush || flushSeen())) {
                const int call = it->calls++;
                if (call == fault.passFirst && fault.before)
                    fault.before();
                fails = call >= fault.passFirst && (fault.failures < 0 || call < fault.passFirst + fault.failures);
            }
        }
        if (std::strcmp(name, FlushPoint) == 0 && !flushSeen() && actionAtFlush()) {
            const std::function<void()> action = std::exchange(actionAtFlush(), {});
            action();
        }
        if (std::strcmp(name, FlushPoint) == 0 && !fails)
            flushSeen() = true;
        firings() += fails ? 1 : 0;
        return fails ? 1 : 0;
    }
};
