// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Editor.h"

// Cash, turn count and loyalty: one number on the value page they share,
// which differs between them only in the title and the field's caption.
class ValueEditor : public Editor {
public:
    using Editor::Editor;

protected:
    // Shows the value page with this title and caption; returns its field.
    QLineEdit *showValuePage(const QString &title, const QString &caption);
    QLineEdit *valueField();
};
