// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the real window in the offscreen platform: message boxes and the
// open dialog are answered through the window's dialogs seam.

#include "SaveFiles.h"
#include "ScriptedDialogs.h"
#include "app/EditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

class WindowFixture {
public:
    WindowFixture()
    {
        window.show();
        window.activateWindow();
        // Focus, Tab and the leave-field check need the active window; a test
        // without it would fail later in a way that hides why, so stop here.
        if (!QTest::qWaitForWindowActive(&window) || QApplication::activeWindow() != &window)
            qFatal("the editor's window did not become the active window within five seconds");
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *field(const QString &name) const { return control<QLineEdit>(name); }

    // Whether a control is on screen; a function's controls are only made
    // when the function is first shown.
    bool visible(const QString &name) const
    {
        const QWidget *found = window.findChild<QWidget *>(name);
        return found && found->isVisible();
    }
    QComboBox *combo(const QString &name) const { return control<QComboBox>(name); }
    QLabel *label(const QString &name) const { return control<QLabel>(name); }

    QAction *menuEntry(const QString &name) const
    {
        for (QAction *action : window.findChildren<QAction *>(name)) {
            if (!action->menu())
                return action;
        }
        qFatal("no menu entry %s", qPrintable(name));
    }

    bool functionMenuEnabled() const
    {
        return control<QMenu>(QStringLiteral("functionMenu"))->menuAction()->isEnabled();
    }

    void choose(const char *menuName) { menuEntry(QLatin1String(menuName))->trigger(); }

    // Opens a save as a player does: the menu, then the dialog's answer.
    void open(const QString &path)
    {
        dialogs.answers.append(path);
        choose("openAction");
    }

    // Gives a control the focus, or stops the test: what follows (the
    // leave-field check, Tab, keys) acts on the control with the focus.
    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        if (QApplication::focusWidget() != widget)
            qFatal("%s did not take the focus", qPrintable(widget->objectName()));
    }

    // Gives a field the focus and replaces its text, as typing would.
    void enter(QLineEdit *field, const QString &text)
    {
        focus(field);
        field->setText(text);
    }

    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Clicks a row of a list, as a player picks it.
    void clickRow(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    void pressSave() { click(control(QStringLiteral("saveButton"))); }

    ScriptedDialogs dialogs;
    // Where the window looks for the games' saves: nowhere, unless a test
    // makes places of its own.
    QList<SavePlace> savePlaces;
    EditorWindow window{&dialogs, [this] { return savePlaces; }};
};
