// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueEditor.h"

#include "../pages/ValuePage.h"

QLineEdit *ValueEditor::showValuePage(const QString &title, const QString &caption)
{
    ValuePage &page = screen.valuePage();
    screen.showPage(page, title);
    setCaption(page.valueCaption, caption);
    return page.valueField;
}

QLineEdit *ValueEditor::valueField()
{
    return screen.valuePage().valueField;
}
