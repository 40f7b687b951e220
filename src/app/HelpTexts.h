// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/VersionTag.h"

#include <QString>

// The texts of "版本说明" and "使用说明": lines joined by CR LF, no final line
// break. They are built once at start-up and never change. The help text
// names the editing functions by their menu captions and gives each one's
// paragraph, in the menu's order.
QString buildAboutText();
QString buildHelpText();
// The help text's line that names the functions: "六大个功能：修改武将，…和修改
// 忠奸值。", how many there are, in a Chinese numeral, and their captions.
QString functionsLine(const QStringList &captions);
