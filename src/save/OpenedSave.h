// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SaveVersion.h"

#include <QString>

// A save the editor accepted: the data save, the turn-count save beside it,
// and what the data save's length tells.
struct OpenedSave {
    QString path;
    QString companionPath;
    SaveVersion version;
};
