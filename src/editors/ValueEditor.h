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
    // Shows the value page with this title, and the value under the caption.
    void showValue(const QString &title, const QString &caption, qint64 value);
    // "保存修改": the value entered, taken into the range, which `save`
    // writes.
    bool saveValue(const NumberRange &range, const std::function<bool(qint64)> &save);
};
