// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The editor's version tag, shown in the caption, the about text and the
// help paragraphs of the functions the version's limits belong to.
inline const QString VersionTag = QStringLiteral("A02");
