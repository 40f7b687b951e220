// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"
#include <QCoreApplication>

class QWidget;

// The program's own title, shown on every message box that names none.
QString programTitle();

// The dialogs a player sees: Qt's message box and file dialog.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    explicit QtDialogs(QWidget *parent)
        : parent(parent)
    {
    }

    void showMessage(const QString &text, const QString &title) override;
    std::optional<QString> chooseFileToOpen(const QStringList &filters, const QString &selectedFilter,
                                            const OpenDialogStart &start) override;
    int choose(const QString &text, const QStringList &options, int defaultOption) override;

private:
    QWidget *parent;
};
