// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpTexts.h"

#include "../save/StockAndValueBytes.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The help and about texts are translated under a context of their own.
struct HelpTexts {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

QString blanks(int count)
{
    return QString(count, u' ');
}

// "六大个功能：修改武将，…和修改忠奸值。": how many functions there are, in a
// Chinese numeral, and their captions.
QString functionsLine(const QStringList &captions)
{
    const QString numerals = QStringLiteral("一二三四五六七八九十");
    const qsizetype count = captions.size();
    const QString countWord = count >= 1 && count <= numerals.size() ? numerals.at(count - 1) : QString::number(count);
    QString list = captions.value(0);
    for (qsizetype i = 1; i < count; ++i)
        list += (i + 1 < count ? HelpTexts::tr("，") : HelpTexts::tr("和")) + captions[i];
    return HelpTexts::tr("%1大个功能：%2。").arg(countWord, list);
}

} // namespace

QString buildAboutText()
{
    const QStringList lines{
        HelpTexts::tr("版本：%1").arg(VersionTag),
        HelpTexts::tr("作者：tallowmere"),
        HelpTexts::tr("日期：2008/12/24"),
    };
    return lines.join(LineBreak);
}

QString buildHelpText(const QStringList &functionCaptions)
{
    const QStringList lines{
        HelpTexts::tr("存档修改器，适用于《新三国志英杰传》或《三国志曹操传》。"),
        QString(),
        QString(),
        functionsLine(functionCaptions),
        QString(),
        QString(),
        HelpTexts::tr("修改武将： 包括修改武将的能力，属性，等级，生命最大值，魔法最大值"),
        blanks(6) + HelpTexts::tr("以及装备，也可以通过启用武将使没有出场的武将为你所用。"),
        QString(),
        HelpTexts::tr("修改装备： 左边栏是该版本可用的装备列表，右边栏是存档中的库存装备"),
        blanks(6) + HelpTexts::tr("列表，通过点击>>或者<<按钮添加或者删除库存的装备。"),
        QString(),
        HelpTexts::tr("修改道具： 该版本共有%1种道具可用，每种道具最大数量为%2个。（%3）")
            .arg(QString::number(ItemKindCount), QString::number(MaxItemCount), VersionTag),
        QString(),
        HelpTexts::tr("修改现金： 最大数量为%1。（%2）").arg(QString::number(MaxNewCash), VersionTag),
        QString(),
        HelpTexts::tr("修改回合数： 修改的最大值不能大于该关卡的回合数限制。"),
        QString(),
        HelpTexts::tr("修改忠奸值： 修改的范围在0到100之间。"),
        QString(),
        QString(),
        blanks(25) + HelpTexts::tr("注意："),
        QString(),
        blanks(10) + HelpTexts::tr("1. 先打开存档，功能菜单才有效。"),
        blanks(10) + HelpTexts::tr("2. 修改后先保存再切换功能或武将。"),
    };
    return lines.join(LineBreak);
}
