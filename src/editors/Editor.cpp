// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Editor.h"

#include "FunctionList.h"

QString Editor::menuCaption() const
{
    return functionText(function.caption);
}

namespace {

QStringList entryTexts(const Page &page)
{
    QStringList texts;
    for (const NumberText &entry : page.numberTexts())
        texts.append(entry.text);
    return texts;
}

} // namespace

QList<bool> Editor::numbersChanged(const Page &page, const QList<qint64> &shown)
{
    return ::numbersChanged(entryTexts(page), shown);
}

bool Editor::saveEntries(Page &page, const QList<NumberRange> &ranges, const QList<qint64> &shown,
                         const std::function<bool(const QList<std::optional<qint64>> &)> &save)
{
    const EnteredNumbers entered = readEntries(entryTexts(page), ranges, shown);
    if (entered.refused >= 0) {
        Outcome refused = session.outcome(Outcome::Kind::EntryRefused);
        refused.field = page.numberTexts()[entered.refused].name;
        refused.problem = entered.problem;
        session.tell(refused);
        return false;
    }
    if (!save(entered.values))
        return false;
    for (qsizetype i = 0; i < entered.cut.size(); ++i) {
        if (entered.cut[i])
            page.showNumber(i, *entered.values[i]);
    }
    return true;
}
