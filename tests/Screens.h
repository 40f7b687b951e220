// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every screen of the window, and every text it shows there: for the tests
// that read the window's texts in each face.

#include "Functions.h"

#include <QAbstractButton>
#include <QTemporaryDir>

// The welcome screen (no save), or a function's screen on an "LB" or a "CC"
// save.
inline void addScreenRows()
{
    QTest::addColumn<int>("saveLength");
    QTest::addColumn<QString>("menu");
    QTest::newRow("welcome") << 0 << QString();
    for (const auto &[game, length] : {std::pair{"LB", 45000}, std::pair{"CC", 22000}}) {
        for (const QString &menu : Menus)
            QTest::addRow("%s %s", game, qPrintable(menu)) << length << menu;
    }
}

// Opens a save pair with a data save of that length and chooses the
// function.
inline void showScreen(WindowFixture &f, const QTemporaryDir &dir, int saveLength, const QString &menu)
{
    if (saveLength == 0)
        return;
    const SavePair pair(dir.path(), dataSave(saveLength));
    f.open(pair.data);
    f.choose(qPrintable(menu));
}

struct ShownText {
    QWidget *control;
    QString text;
};

// The texts of the visible labels, buttons and check boxes of the client
// area, and every entry of its visible selectors and lists.
inline QList<ShownText> shownTexts(const WindowFixture &f)
{
    QList<ShownText> texts;
    for (QWidget *control : f.control(QStringLiteral("clientArea"))->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            texts.append({control, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            texts.append({control, button->text()});
        else if (auto *selector = qobject_cast<QComboBox *>(control)) {
            for (int i = 0; i < selector->count(); ++i)
                texts.append({control, selector->itemText(i)});
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            for (int i = 0; i < list->count(); ++i)
                texts.append({control, list->item(i)->text()});
        }
    }
    return texts;
}

// Everything the client area shows: each visible label's, field's and
// selector's text, each check box's state and each list's rows.
inline QStringList screenShows(const WindowFixture &f)
{
    QStringList shown;
    for (const QWidget *control : f.control(QStringLiteral("clientArea"))->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            shown.append(name + u'=' + label->text());
        else if (const auto *field = qobject_cast<const QLineEdit *>(control))
            shown.append(name + u'=' + field->text());
        else if (const auto *selector = qobject_cast<const QComboBox *>(control))
            shown.append(name + u'=' + selector->currentText());
        else if (const auto *check = qobject_cast<const QCheckBox *>(control))
            shown.append(name + u'=' + QString::number(check->checkState()));
        else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            for (int row = 0; row < list->count(); ++row)
                shown.append(name + u'=' + list->item(row)->text());
        }
    }
    return shown;
}
