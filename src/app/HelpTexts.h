// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The editor's version tag, shown in the caption and in both texts below.
inline const QString VersionTag = QStringLiteral("A02");

// The texts of "版本说明" and "使用说明": lines joined by CR LF, no final line
// break. They are built once at start-up and never change.
QString buildAboutText();
QString buildHelpText();
