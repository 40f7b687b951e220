// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The editor's version tag, shown in the caption and in both texts below.
inline const QString VersionTag = QStringLiteral("A02");

// The texts of "版本说明" and "使用说明": lines joined by CR LF, no final line
// break. They are built once at start-up and never change. The help text
// names the functions by their menu captions, in the menu's order.
QString buildAboutText();
QString buildHelpText(const QStringList &functionCaptions);
