// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's own messages that several tests expect, in the Simplified
// face, each naming the player's data and the file.

#include "Functions.h"

#include <QDir>
#include <QString>

// Below a message, each on a line of its own: the system's own words for
// the failure, where it gave any, and the file.
inline QString withFooter(const QString &message, const QString &reason, const QString &file)
{
    QString text = message + QStringLiteral("\r\n\r\n");
    if (!reason.isEmpty())
        text += QStringLiteral("系统提示：") + reason + QStringLiteral("\r\n");
    return text + QStringLiteral("存档文件：") + QDir::toNativeSeparators(file);
}

inline QString atPath(const QString &message, const QString &file)
{
    return withFooter(message, QString(), file);
}

// Coming back: the game saved what the player's pending entries save.
inline QString gameSavedPendingText(const QString &data, const QString &function, const QString &file)
{
    return atPath(QStringLiteral("你正在修改的%1已被改动。你修改期间，游戏或其他程序保存了存档。"
                                 "现在按“保存修改”不会保存，以免覆盖游戏保存的内容。"
                                 "请从“功能”菜单重新选择“%2”，看到游戏保存的内容后再修改。")
                      .arg(data, function),
                  file);
}

// "保存修改" found the game's save where the entries were to go.
inline QString changedSinceReadText(const QString &data, const QString &function, const QString &file)
{
    return atPath(QStringLiteral("%1没有保存。你修改期间，游戏或其他程序保存了存档。存档中现在是游戏保存的内容。"
                                 "现在按“保存修改”不会保存，以免覆盖游戏保存的内容。"
                                 "请从“功能”菜单重新选择“%2”，看到游戏保存的内容后再修改。")
                      .arg(data, function),
                  file);
}

// A read of the function's data failed: what the player is told; `%1` in
// what to do stands for the function's caption.
inline QString notShown(const FunctionRow &row, const QString &cause, const QString &whatToDo, const QString &file,
                        const QString &reason = QString())
{
    return withFooter(QStringLiteral("无法显示%1。%2。存档没有改动。%3。")
                          .arg(row.dataShown(), cause, whatToDo.arg(QString::fromUtf8(row.caption))),
                      reason, file);
}

// A save that failed and left the file as it was.
inline QString notSaved(const FunctionRow &row, const QString &cause, const QString &whatToDo, const QString &file,
                        const QString &reason = QString())
{
    return withFooter(QStringLiteral("%1没有保存。%2。存档没有改动。%3。").arg(row.dataNamed(0), cause, whatToDo),
                      reason, file);
}

// What the player is told to do where the disk failed.
inline QString checkTheDiskThen(const QString &again)
{
    return QStringLiteral("请检查存档所在的磁盘或U盘是否连接正常、是否还有剩余空间，再") + again;
}

// A save that may have left part of its write, where the disk failed.
inline QString partWrittenText(const QString &data, const QString &cause, const QString &reason, const QString &file)
{
    return withFooter(QStringLiteral("%1没能完整保存。%2。存档中的%1现在可能新旧混杂，数值可能不对。%3。"
                                     "保存成功之前，请不要在游戏中读取这个存档。")
                          .arg(data, cause, checkTheDiskThen(QStringLiteral("按“保存修改”"))),
                      reason, file);
}

// What a failed save may have left, found on reading the data again; the
// page shows the file, or still the entries the player has not saved.
inline QString mayHoldFailedSaveText(const QString &data, const QString &file, bool entriesKept = false)
{
    return atPath(QStringLiteral("存档中的%1现在可能新旧混杂，数值可能不对。上次保存时出了错，只写入了一部分。%2"
                                 "按“保存修改”会把窗口中的数值完整地写入存档。"
                                 "请检查窗口中的数值，改成你想要的数值后按“保存修改”。"
                                 "保存成功之前，请不要在游戏中读取这个存档。")
                      .arg(data,
                           entriesKept ? QStringLiteral("窗口中仍是你还没有保存的修改，不是存档中的数值。")
                                       : QStringLiteral("窗口中显示的是存档中现在的数值。")),
                  file);
}
