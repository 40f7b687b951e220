// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueEditor.h"

#include "../pages/ValuePage.h"

QLineEdit *ValueEditor::showValuePage(const QString &title, const QString &caption)
{
    ValuePage &page = screen.page<ValuePage>();
    screen.show(page, *this);
    setCaption(page.valueCaption, caption);
    screen.setTitle(title, 1800);
    return page.valueField;
}

QLineEdit *ValueEditor::valueField()
{
    return screen.page<ValuePage>().valueField;
}
