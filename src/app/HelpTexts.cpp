// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpTexts.h"

#include "../editors/FunctionList.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Lines are joined with CR LF throughout both texts.
const QString LineBreak = QStringLiteral("\r\n");

// The help and about texts are translated under a context of their own.
struct HelpTexts {
    // Gives a static tr that translates these strings under the context "HelpTexts".
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

QString blanks(int count)
{
    return QString(count, u' ');
}

} // namespace

QString functionsLine(const QStringList &captions)
{
    const QString numerals = QStringLiteral("一二三四五六七八九十");
    const qsizetype count = captions.size();
    // A count from 1 to 10 takes the numeral at count − 1, so 6 captions use the sixth character.
    // A count of 0 or above 10 falls back to decimal digits.
    const QString countWord = count >= 1 && count <= numerals.size() ? numerals.at(count - 1) : QString::number(count);
    // value(0) yields an empty string when there are no captions, so an empty list gives a count
    // of "0" and no names.
    QString list = captions.value(0);
    for (qsizetype i = 1; i < count; ++i)
        list += (i + 1 < count ? HelpTexts::tr("，") : HelpTexts::tr("和")) + captions[i];
    return HelpTexts::tr("%1大个功能：%2。").arg(countWord, list);
}

QString buildAboutText()
{
    const QStringList lines{
        HelpTexts::tr("版本：%1").arg(VersionTag),
        HelpTexts::tr("作者：tallowmere"),
        HelpTexts::tr("日期：2008/12/24"),
    };
    return lines.join(LineBreak);
}

QString buildHelpText()
{
    QStringList captions;
    QStringList paragraphs;
    for (const EditingFunction &function : editingFunctions()) {
        captions.append(functionText(function.caption));
        // A paragraph's later lines are indented under its caption.
        paragraphs.append(function.help().join(LineBreak + blanks(6)));
        // The empty entry puts a blank line after each paragraph.
        paragraphs.append(QString());
    }
    QStringList lines{
        HelpTexts::tr("存档修改器，适用于《新三国志英杰传》或《三国志曹操传》。"),
        QString(),
        QString(),
        functionsLine(captions),
        QString(),
        QString(),
    };
    lines += paragraphs;
    // The closing notes are indented with blanks to sit under the centred heading.
    lines += {
        QString(),
        blanks(25) + HelpTexts::tr("注意："),
        QString(),
        blanks(10) + HelpTexts::tr("1. 先打开存档，功能菜单才有效。"),
        blanks(10) + HelpTexts::tr("2. 修改后先保存再切换功能或武将。"),
    };
    return lines.join(LineBreak);
}
