// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpTexts.h"

#include <QStringList>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The item and cash maxima as the help text states them.
constexpr qint16 HelpItemMax = 255;
constexpr qint32 HelpCashMax = 999999;

QString blanks(int count)
{
    return QString(count, u' ');
}

} // namespace

QString buildAboutText()
{
    const QStringList lines{
        QStringLiteral("版本：") + VersionTag,
        QStringLiteral("作者：tallowmere"),
        QStringLiteral("日期：") + QStringLiteral("2008/12/24"),
    };
    return lines.join(LineBreak);
}

QString buildHelpText()
{
    const QStringList lines{
        QStringLiteral("存档修改器，适用于《新三国志英杰传》或《三国志曹操传》。"),
        QString(),
        QString(),
        QStringLiteral("六大个功能：修改武将，修改装备，修改道具，修改现金，修改回合数和修改忠奸值。"),
        QString(),
        QString(),
        QStringLiteral("修改武将： 包括修改武将的能力，属性，等级，生命最大值，魔法最大值"),
        blanks(6) + QStringLiteral("以及装备，也可以通过启用武将使没有出场的武将为你所用。"),
        QString(),
        QStringLiteral("修改装备： 左边栏是该版本可用的装备列表，右边栏是存档中的库存装备"),
        blanks(6) + QStringLiteral("列表，通过点击>>或者<<按钮添加或者删除库存的装备。"),
        QString(),
        QStringLiteral("修改道具： 该版本共有17种道具可用，每种道具最大数量为") + QString::number(HelpItemMax)
            + QStringLiteral("个。（") + VersionTag + QStringLiteral("）"),
        QString(),
        QStringLiteral("修改现金： 最大数量为") + QString::number(HelpCashMax) + QStringLiteral("。（") + VersionTag
            + QStringLiteral("）"),
        QString(),
        QStringLiteral("修改回合数： 修改的最大值不能大于该关卡的回合数限制。"),
        QString(),
        QStringLiteral("修改忠奸值： 修改的范围在0到100之间。"),
        QString(),
        QString(),
        blanks(25) + QStringLiteral("注意："),
        QString(),
        blanks(10) + QStringLiteral("1. 先打开存档，功能菜单才有效。"),
        blanks(10) + QStringLiteral("2. 修改后先保存再切换功能或武将。"),
    };
    return lines.join(LineBreak);
}
