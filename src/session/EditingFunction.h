// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../save/StockAndValueBytes.h"

#include <QStringList>
#include <variant>

class Editor;
class QObject;
struct EditingFunction;
struct EditorContext;

// A function that edits one number of its block on the screen's shared
// value page: the block says where the number lies and how it is stored;
// the row's texts say the rest. The page needs nothing else.
struct NumberFunction {
    const NumberBlock &block;
    // The caption of the page's one field (%1: the number the block's
    // caption names).
    const char *fieldCaption;
    // What the player is told when the block as shown leaves no number to
    // enter (%1: the number the block's caption names); only a block with a
    // lowest number can.
    const char *nothingToEnter = nullptr;
};

// A function with a page of its own: its editor, made once, owned by the
// parent.
struct PageFunction {
    Editor *(&makeEditor)(const EditorContext &context, const EditingFunction &function, QObject *parent);
};

// One editing function: everything the window, the help text and the
// messages say of it, and how it edits. Texts are in Simplified
// characters, translated in the "EditingFunction" context (help lines in
// "HelpTexts") when they are shown. A row is the function's identity: what
// its commands come to names it by its row.
struct EditingFunction {
    const char *menuEntryName; // its menu entry's object name, for tests and tools
    const char *caption;       // its menu entry's caption
    const char *title;         // the title over its page
    const char *dataName;      // its data as the player knows it, as messages name it
    // Its paragraph in the help text, line by line, translated and filled in.
    QStringList (*help)();
    // A number on the shared value page, or a page of its own: one of the
    // two, always.
    std::variant<NumberFunction, PageFunction> editing;
};
