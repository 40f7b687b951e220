// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's own messages that several tests expect, in the Simplified
// face, each naming the player's data and the file.

#include "Functions.h"

#include <QDir>
#include <QString>

inline QString atPath(const QString &text, const QString &file)
{
    return text + QStringLiteral("。\r\n\r\n存档文件：") + QDir::toNativeSeparators(file);
}

// Coming back: the game saved what the player's pending entries save.
inline QString gameSavedPendingText(const QString &data, const QString &function, const QString &file)
{
    return atPath(QStringLiteral("游戏（或其他程序）保存存档时，也改动了你正在修改的%1。存档中现在是游戏保存的内容；"
                                 "窗口中仍是你还没有保存的修改，修改器没有写入任何内容。要看到游戏保存的内容，"
                                 "请从“功能”菜单重新选择“%2”（你没有保存的修改会丢失）")
                      .arg(data, function),
                  file);
}

// "保存修改" found the game's save where the entries were to go.
inline QString changedSinceReadText(const QString &data, const QString &function, const QString &file)
{
    return atPath(QStringLiteral("%1没有保存：你修改期间，游戏（或其他程序）保存了存档。"
                                 "为保留游戏保存的内容，修改器没有写入任何内容。"
                                 "请从“功能”菜单重新选择“%2”，看到游戏保存的内容后再修改")
                      .arg(data, function),
                  file);
}

// A read of the function's data failed: what the player is told; `%1` in
// what to do stands for the function's caption.
inline QString notShown(const FunctionRow &row, const QString &cause, const QString &whatToDo, const QString &file)
{
    return atPath(QStringLiteral("无法显示%1：%2。修改器没有改动存档文件。%3")
                      .arg(row.dataShown(), cause, whatToDo.arg(QString::fromUtf8(row.caption))),
                  file);
}

// A save that failed and left the file as it was.
inline QString notSaved(const FunctionRow &row, const QString &cause, const QString &whatToDo, const QString &file)
{
    return atPath(QStringLiteral("%1没有保存：%2。存档文件保持原样。%3").arg(row.dataNamed(0), cause, whatToDo), file);
}
