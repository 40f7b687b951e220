// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

namespace {

// The texts break their lines with CR LF; the box wants bare line feeds.
QString shownText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A window manager draws the title in a font of its own, often bolder or
// larger, beside the window's icon and buttons; Qt leaves room for the
// title in the box's font alone, which cut the about box's "版本信息" to
// "版…息". The box is made wide enough for the title at twice that width
// and for the title bar's icon and three buttons, with room between.
void leaveRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int titleBar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int room = 2 * box.fontMetrics().horizontalAdvance(box.windowTitle()) + 6 * titleBar;
    // In the buttons' row, across every column: no row of its own.
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount() - 1, 0, 1,
                  grid->columnCount());
}

// Adds the folders to the dialog's sidebar under their own names. Qt's
// own dialog names a sidebar folder after its last part, which the same
// game's folder shares in every Wine prefix, and names it so again
// whenever the folder changes: the name given is put back each time. A
// desktop's own dialog lists none of them.
void listInSidebar(QFileDialog &dialog, const QList<SidebarFolder> &folders)
{
    QList<QUrl> urls = dialog.sidebarUrls();
    for (const SidebarFolder &folder : folders)
        urls.append(QUrl::fromLocalFile(folder.folder));
    dialog.setSidebarUrls(urls);
    auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model())
        return;
    QAbstractItemModel *model = sidebar->model();
    // Each entry's tool tip is its folder's full path.
    const auto nameEntries = [model, folders] {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex entry = model->index(row, 0);
            const QString path = entry.data(Qt::ToolTipRole).toString();
            for (const SidebarFolder &folder : folders) {
                if (path == QDir::toNativeSeparators(folder.folder) && entry.data().toString() != folder.name)
                    model->setData(entry, folder.name);
            }
        }
    };
    nameEntries();
    QObject::connect(model, &QAbstractItemModel::dataChanged, sidebar, nameEntries);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, sidebar, nameEntries);
    // The names differ at their ends: the sidebar is made wide enough to
    // show them whole.
    if (!folders.isEmpty())
        sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth()
                                 + sidebar->verticalScrollBar()->sizeHint().width());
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
    leaveRoomForTitle(box);
    box.exec();
}

int QtDialogs::choose(const QString &text, const QStringList &options, int defaultOption)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), shownText(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton *> buttons;
    for (const QString &option : options)
        buttons.append(box.addButton(option, QMessageBox::AcceptRole));
    leaveRoomForTitle(box);
    box.setDefaultButton(buttons[defaultOption]);
    box.setEscapeButton(buttons[defaultOption]);
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? defaultOption : int(chosen);
}

std::optional<QString> QtDialogs::chooseFileToOpen(const QStringList &filters, const QString &selectedFilter,
                                                   const OpenDialogStart &start)
{
    // It keeps nothing of its own: main() has moved Qt's settings files
    // away (keepNoSettingsFiles).
    QFileDialog dialog(parent);
    if (!start.folder.isEmpty())
        dialog.setDirectory(start.folder);
    listInSidebar(dialog, start.sidebar);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name is returned even when no such file exists; opening then
    // finds there is nothing to measure.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selectedFilter);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
