// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Editor.h"

#include <QList>
#include <QStringList>

struct NumberBlock;

// One editing function: everything the window, the help text and the
// messages say of it. Texts are in Simplified characters, translated in the
// "EditingFunction" context (help lines in "HelpTexts") when they are shown.
struct EditingFunction {
    const char *menuEntryName; // its menu entry's object name, for tests and tools
    const char *caption;       // its menu entry's caption
    const char *title;         // the title over its page
    const char *dataName;      // its data as the player knows it, as messages name it
    // Its paragraph in the help text, line by line, translated and filled in.
    QStringList (*help)();
    // A function that edits one number: its block and its field's caption
    // (%1: the number the block's caption names). It needs nothing else.
    const NumberBlock *number = nullptr;
    const char *fieldCaption = nullptr;
    // A function with a page of its own: its editor, owned by the parent.
    Editor *(*makeEditor)(const EditorContext &context, const EditingFunction &function, QObject *parent) = nullptr;
};

// A text of a function's row in the installed face.
QString functionText(const char *text);

// The editing functions in the order of the function menu. A save, once
// opened, comes up in the first.
const QList<EditingFunction> &editingFunctions();

// Every function's editor, in the list's order, owned by the parent.
QList<Editor *> makeEditors(const EditorContext &context, QObject *parent);
