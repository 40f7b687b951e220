// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A folder the open dialog's sidebar lists, under a name of its own.
struct SidebarFolder {
    QString name;
    QString folder;

    friend bool operator==(const SidebarFolder &, const SidebarFolder &) = default;
};

// Where the open dialog starts, and the folders its sidebar lists besides
// the system's own.
struct OpenDialogStart {
    QString folder; // empty: where the dialog starts by itself
    QList<SidebarFolder> sidebar;
};

// Every message box and the open dialog go through this one seam, so the
// window's behaviour can be driven without a modal box ever blocking.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal box with one OK button and no icon; an empty title shows the
    // program's own title.
    virtual void showMessage(const QString &text, const QString &title = QString()) = 0;

    // The open dialog: the chosen path, or nothing when the player cancels.
    virtual std::optional<QString>
    chooseFileToOpen(const QStringList &filters, const QString &selectedFilter, const OpenDialogStart &start) = 0;

    // A question with one button for each option and no icon, the default
    // option's button taking Enter. Closing the box chooses the default.
    // Returns the index of the chosen option.
    virtual int choose(const QString &text, const QStringList &options, int defaultOption) = 0;
};
