// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueEditor.h"

#include "../pages/ValuePage.h"

// valuePage() makes the shared page on its first call. The page is shown under this title before
// its caption and value are set.
void ValueEditor::showValue(const QString &title, const QString &caption, qint64 value)
{
    ValuePage &page = screen.valuePage();
    screen.showPage(page, title);
    page.showValue(caption, value);
}

// The one range goes to saveEntries as a one-entry list, and save gets values[0], the entry for
// that range.
bool ValueEditor::saveValue(const NumberRange &range, const std::function<bool(qint64)> &save)
{
    return saveEntries(screen.valuePage(), {range}, [&](const QList<qint64> &values) { return save(values[0]); });
}
