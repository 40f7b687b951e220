// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The texts break their lines with CR LF; the box wants bare line feeds.
QString shownText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QString programTitle()
{
    return QtDialogs::tr("存档修改器");
}

void QtDialogs::showMessage(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? programTitle() : title, shownText(text), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int QtDialogs::choose(const QString &text, const QStringList &options, int defaultOption)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), shownText(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton *> buttons;
    for (const QString &option : options)
        buttons.append(box.addButton(option, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons[defaultOption]);
    box.setEscapeButton(buttons[defaultOption]);
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? defaultOption : int(chosen);
}

std::optional<QString> QtDialogs::chooseFileToOpen(const QStringList &filters, const QString &selectedFilter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name is returned even when no such file exists; opening then
    // finds there is nothing to measure.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
