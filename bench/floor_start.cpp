// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: the least a Qt Widgets program does to show the editor's first
// screen. One window with the same menu bar (three menus; the entries and
// shortcuts of the file and help menus: the function menu is disabled at
// start, so none of its entries is ever shown there) and the two welcome
// labels in their fonts, and nothing else.

#include "ShowAndQuit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QLabel *welcomeLabel(QWidget *parent, const QString &text, QRect geometry, qreal points, bool bold)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(QStringLiteral("打开存档(&O)"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("退出(&X)"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    window.menuBar()->addMenu(QStringLiteral("功能(&E)"))->menuAction()->setEnabled(false);
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(QStringLiteral("使用说明"));
    help->addAction(QStringLiteral("版本说明"));

    auto *client = new QWidget(&window);
    client->setFixedSize(438, 297);
    window.setCentralWidget(client);
    welcomeLabel(client, QStringLiteral("欢迎使用存档修改器"), QRect(53, 10, 235, 27), 14.25, true);
    QLabel *notice = welcomeLabel(client, QStringLiteral("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"),
                                  QRect(20, 67, 425, 18), 10.5, false);
    QPalette red = notice->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    notice->setPalette(red);

    QuitWhenExposed quit(&window);
    window.show();
    return app.exec();
}
