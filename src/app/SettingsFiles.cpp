// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFiles.h"

#include <QSettings>

// Inside a device file, where no file can be made. (On Windows Qt's
// settings are registry keys, which this does not move: the Windows Qt the
// editor is built with has a file dialog that neither reads nor writes
// them.)
void keepNoSettingsFiles()
{
#ifndef Q_OS_WIN
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}
