// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../session/EditingFunction.h"

#include "Editor.h"

#include <QList>
#include <QStringList>

// A text of a function's row in the installed face.
QString functionText(const char *text);

// The editing functions in the order of the function menu. A save, once
// opened, comes up in the first.
const QList<EditingFunction> &editingFunctions();

// Every function's editor, in the list's order, owned by the parent.
QList<Editor *> makeEditors(const EditorContext &context, QObject *parent);
