// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dialogs seam with the test in the player's place: what was shown is
// kept, and questions and the open dialog are answered as scripted.

#include "app/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct ShownMessage {
    QString text;
    QString title;
};

struct ShownQuestion {
    QString text;
    QStringList options;
    int defaultOption;
};

class ScriptedDialogs : public Dialogs {
public:
    void showMessage(const QString &text, const QString &title) override
    {
        messages.append({text, title});
        if (whileShown)
            whileShown();
    }

    std::optional<QString> chooseFileToOpen(const QStringList &filters, const QString &selectedFilter,
                                            const OpenDialogStart &start) override
    {
        ++openDialogs;
        shownFilters = filters;
        shownSelectedFilter = selectedFilter;
        shownStarts.append(start);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }

    int choose(const QString &text, const QStringList &options, int defaultOption) override
    {
        questions.append({text, options, defaultOption});
        if (whileAsked)
            whileAsked();
        if (choices.isEmpty())
            return defaultOption;
        return choices.takeFirst();
    }

    // What happens while a question, or a message, is up.
    std::function<void()> whileAsked;
    std::function<void()> whileShown;
    // The next open dialog's answer: a path, or nothing for a cancel.
    QList<std::optional<QString>> answers;
    // The next question's answer, the index of an option; without one the
    // player takes the default.
    QList<int> choices;
    QList<ShownQuestion> questions;
    QList<ShownMessage> messages;
    int openDialogs = 0;
    QStringList shownFilters;
    QString shownSelectedFilter;
    QList<OpenDialogStart> shownStarts; // where each open dialog started

    QStringList texts() const
    {
        QStringList list;
        for (const ShownMessage &message : messages)
            list.append(message.text);
        return list;
    }
};
