// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerMessages.h"

#include "../data/Names.h"
#include "../editors/FunctionList.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

using Kind = Outcome::Kind;

// The function by its menu caption.
QString functionCaption(const Outcome &outcome)
{
    return functionText(outcome.function->caption);
}

// The data as the player knows it: the cash, the generals by name, ...
QString dataName(const Outcome &outcome)
{
    if (!outcome.generals.isEmpty()) {
        QStringList names;
        for (const int number : outcome.generals)
            names.append(generalName(outcome.game, qint16(number)));
        return PlayerMessages::tr("武将%1的数据").arg(names.join(PlayerMessages::tr("、")));
    }
    return functionText(outcome.function->dataName);
}

QString cause(const Outcome &outcome)
{
    switch (outcome.file.fault) {
    case FileFault::None:
        break;
    case FileFault::Missing:
    case FileFault::NotAFile:
        if (outcome.companion)
            return PlayerMessages::tr("未找到相应的Sv0?s.e5s存档文件");
        if (outcome.file.fault == FileFault::Missing)
            return PlayerMessages::tr("找不到存档文件，它可能已被删除或移走");
        return PlayerMessages::tr("存档的位置上现在不是文件，而是文件夹或别的东西");
    case FileFault::ReadOnly:
        return PlayerMessages::tr("存档文件被设成了只读");
    case FileFault::AccessDenied:
        return PlayerMessages::tr("系统不允许修改器修改这个存档文件");
    case FileFault::HeldOpen:
        return PlayerMessages::tr("另一个程序（例如游戏）正在使用存档文件");
    case FileFault::CannotOpen:
        return PlayerMessages::tr("打不开存档文件，磁盘或网络可能出了问题");
    case FileFault::TooShort:
        return PlayerMessages::tr("存档文件不完整，比正常的存档短");
    case FileFault::NotTheOpenedGame:
        return PlayerMessages::tr("存档位置上的文件已经不是当初打开的存档，它的大小变了，"
                                  "可能被换成了另一个游戏的存档或别的文件");
    case FileFault::ReadFailed:
        return PlayerMessages::tr("读取存档文件时出错，磁盘可能出了问题");
    case FileFault::ChangedSinceRead:
        return PlayerMessages::tr("你修改期间，游戏（或其他程序）保存了存档");
    case FileFault::WriteFailed:
        return PlayerMessages::tr("写入存档文件时出错，磁盘可能满了或出了问题");
    case FileFault::FlushFailed:
        return PlayerMessages::tr("系统没能把修改写到磁盘上，磁盘可能出了问题");
    case FileFault::ReadBackFailed:
        return PlayerMessages::tr("保存后检查时，存档文件里读不到刚写入的内容，磁盘可能出了问题");
    case FileFault::OverwrittenDuringSave:
        return PlayerMessages::tr("保存的同时，游戏（或其他程序）也写入了存档");
    case FileFault::ReplacedDuringSave:
        return PlayerMessages::tr("保存的同时，游戏（或其他程序）把存档换成了一个新文件");
    case FileFault::RemovedDuringSave:
        return PlayerMessages::tr("保存的同时，游戏（或其他程序）删除了存档文件");
    }
    return QString();
}

// The cause, with the system's own words for it after it.
QString causeOf(const Outcome &outcome)
{
    QString text = cause(outcome);
    if (!outcome.file.reason.isEmpty())
        text += PlayerMessages::tr("（%1）").arg(outcome.file.reason);
    return text;
}

bool noFileThere(FileFault fault)
{
    return fault == FileFault::Missing || fault == FileFault::NotAFile;
}

// The file is gone or is no save of the game: opening decides anew which
// save is at the path and which game it is of; a companion save, the game
// makes anew when it saves.
bool noSaveThere(FileFault fault)
{
    return noFileThere(fault) || fault == FileFault::TooShort || fault == FileFault::NotTheOpenedGame;
}

QString makeItAgain(const Outcome &outcome)
{
    if (outcome.companion)
        return PlayerMessages::tr("请在游戏中重新存档，再从“功能”菜单选择“%1”").arg(functionCaption(outcome));
    return PlayerMessages::tr("请从“文件”菜单重新打开存档");
}

bool gameWrote(FileFault fault)
{
    return fault == FileFault::ChangedSinceRead || fault == FileFault::OverwrittenDuringSave
        || fault == FileFault::ReplacedDuringSave || fault == FileFault::RemovedDuringSave;
}

QString protectedFolderAdvice()
{
    return PlayerMessages::tr("存档所在的文件夹受 Windows 保护（Program Files 或 Windows 文件夹），"
                              "只有以管理员身份运行的程序才能修改这个文件夹里的文件：请右键点击修改器，"
                              "选择“以管理员身份运行”，再打开存档修改；也可以把游戏安装到其他文件夹");
}

// What to do, when doing it again is what helps: `again` says how.
QString tryAgain(const Outcome &outcome, const QString &again)
{
    if (outcome.protectedFolder)
        return protectedFolderAdvice();
    switch (outcome.file.fault) {
    case FileFault::ReadOnly:
        return PlayerMessages::tr("请在存档文件的属性中取消“只读”，再%1").arg(again);
    case FileFault::AccessDenied:
        return PlayerMessages::tr("请给修改器修改这个文件的权限，再%1").arg(again);
    case FileFault::HeldOpen:
        return PlayerMessages::tr("请等游戏保存完毕，或关闭正在使用存档的程序，再%1").arg(again);
    default:
        return PlayerMessages::tr("请等磁盘恢复正常，再%1").arg(again);
    }
}

// Doing again what could not show the data: once a page keeps the
// player's entries, saving them, which checks the file first.
QString showAgain(const Outcome &outcome)
{
    if (outcome.entriesKept)
        return PlayerMessages::tr("按“保存修改”");
    if (outcome.opening)
        return PlayerMessages::tr("从“文件”菜单重新打开存档");
    return PlayerMessages::tr("从“功能”菜单选择“%1”").arg(functionCaption(outcome));
}

QString notShown(const Outcome &outcome)
{
    QStringList sentences{PlayerMessages::tr("无法显示%1：%2").arg(dataName(outcome), causeOf(outcome))};
    if (outcome.file.fault == FileFault::NotTheOpenedGame)
        sentences.append(PlayerMessages::tr("为免损坏，修改器没有读取也没有写入这个文件"));
    else if (!noFileThere(outcome.file.fault))
        sentences.append(PlayerMessages::tr("修改器没有改动存档文件"));
    if (outcome.entriesKept)
        sentences.append(PlayerMessages::tr("窗口中仍是你还没有保存的修改"));
    sentences.append(noSaveThere(outcome.file.fault) ? makeItAgain(outcome) : tryAgain(outcome, showAgain(outcome)));
    return sentences.join(PlayerMessages::tr("。"));
}

QString notSaved(const Outcome &outcome)
{
    const FileResult &file = outcome.file;
    const bool damaged = !file.mayBeDamaged.isEmpty();
    const QString data = dataName(outcome);
    QString what = PlayerMessages::tr("%1没有保存").arg(data);
    if (damaged)
        what = PlayerMessages::tr("%1没能完整保存").arg(data);
    else if (file.fault == FileFault::ReplacedDuringSave)
        what = PlayerMessages::tr("%1没有保存到现在的存档中").arg(data);
    QStringList sentences{PlayerMessages::tr("%1：%2").arg(what, causeOf(outcome))};

    switch (file.fault) {
    case FileFault::Missing:
    case FileFault::NotAFile:
        break;
    case FileFault::RemovedDuringSave:
        sentences.append(PlayerMessages::tr("存档的位置上现在没有文件"));
        break;
    case FileFault::ReplacedDuringSave:
        sentences.append(PlayerMessages::tr("新的存档文件中没有这次的修改"));
        break;
    case FileFault::ChangedSinceRead:
        sentences.append(PlayerMessages::tr("为保留游戏保存的内容，修改器没有写入任何内容"));
        break;
    case FileFault::NotTheOpenedGame:
        sentences.append(PlayerMessages::tr("为免损坏，修改器没有写入这个文件"));
        break;
    case FileFault::OverwrittenDuringSave:
        sentences.append(damaged
                             ? PlayerMessages::tr("存档中现在是游戏写入的内容，但这部分数据可能还留有这次写入的一部分，"
                                                  "数值可能不对")
                             : PlayerMessages::tr("存档中现在是游戏写入的内容"));
        break;
    default:
        if (damaged)
            sentences.append(PlayerMessages::tr("存档中的这部分数据现在可能新旧混杂，数值可能不对"));
        else if (file.notLookedAt)
            sentences.append(PlayerMessages::tr("修改器没有写入任何内容"));
        else
            sentences.append(PlayerMessages::tr("存档文件保持原样"));
        break;
    }

    if (noSaveThere(file.fault))
        sentences.append(makeItAgain(outcome));
    else if (file.fault == FileFault::RemovedDuringSave)
        sentences.append(PlayerMessages::tr("请等游戏保存完毕，再从“功能”菜单重新选择“%1”，看到游戏保存的内容后再修改")
                             .arg(functionCaption(outcome)));
    else if (gameWrote(file.fault))
        sentences.append(
            PlayerMessages::tr("请从“功能”菜单重新选择“%1”，看到游戏保存的内容后再修改").arg(functionCaption(outcome)));
    else if (damaged)
        sentences.append(tryAgain(outcome, PlayerMessages::tr("按“保存修改”；在那之前请不要让游戏读取这个存档")));
    else
        sentences.append(tryAgain(outcome, PlayerMessages::tr("按“保存修改”")));
    return sentences.join(PlayerMessages::tr("。"));
}

QString withPath(const QString &text, const QString &path)
{
    if (path.isEmpty())
        return text;
    return text + PlayerMessages::tr("。\r\n\r\n存档文件：%1").arg(QDir::toNativeSeparators(path));
}

// Each file there is, with the time of its last change; a data save whose
// length is no game's save's says so.
QString filesWithTimes(const SaveOption &option)
{
    QStringList lines;
    for (const QString &path : {option.paths.data, option.paths.companion}) {
        const QFileInfo file(path);
        if (!file.exists())
            continue;
        lines.append(QDir::toNativeSeparators(path)
                     + PlayerMessages::tr("（修改于 %1）")
                           .arg(file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        if (path == option.paths.data && !option.version)
            lines.append(PlayerMessages::tr("（这一份的大小不对，不是游戏的存档，无法修改）"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

QString copyQuestion(const SaveOptions &options)
{
    return PlayerMessages::tr(
               "这个存档在受 Windows 保护的文件夹中。游戏在这里保存时，Windows 会把存档另存到 VirtualStore "
               "文件夹，此后游戏读取的就是那里的存档。请选择要修改哪一份：\r\n\r\n"
               "游戏读取的存档：\r\n%1\r\n\r\n"
               "原来的存档（以管理员身份运行游戏时读写的是这一份）：\r\n%2")
        .arg(filesWithTimes(options.gameReads), filesWithTimes(*options.originals));
}

QStringList copyChoices()
{
    return {PlayerMessages::tr("游戏读取的存档"), PlayerMessages::tr("原来的存档")};
}

QString numberProblemText(NumberProblem problem)
{
    switch (problem) {
    case NumberProblem::None:
        break;
    case NumberProblem::Empty:
        return PlayerMessages::tr("数值不能为空");
    case NumberProblem::NotANumber:
        return PlayerMessages::tr("只能输入数值");
    case NumberProblem::BelowZero:
        return PlayerMessages::tr("数值不能小于0");
    }
    return QString();
}

QString messageText(const Outcome &outcome)
{
    switch (outcome.kind) {
    case Kind::NotShown:
        // The companion save's own message.
        if (outcome.companion && noFileThere(outcome.file.fault))
            return PlayerMessages::tr("未找到相应的Sv0?s.e5s存档文件");
        return withPath(notShown(outcome), outcome.path);
    case Kind::NotSaved:
        return withPath(notSaved(outcome), outcome.path);
    case Kind::MayHoldFailedSave:
        return withPath(
            (outcome.entriesKept
                 ? PlayerMessages::tr("上次保存%1时出了错，存档中的这部分数据可能还留有那次写入的一部分，数值可能不对。"
                                      "窗口中仍是你还没有保存的修改，请核对后再按“保存修改”")
                 : PlayerMessages::tr("上次保存%1时出了错，存档中的这部分数据可能还留有那次写入的一部分，数值可能不对。"
                                      "窗口中显示的是存档文件现在的内容，请核对后再按“保存修改”"))
                .arg(dataName(outcome)),
            outcome.path);
    case Kind::GameSavedPending:
        return withPath(
            PlayerMessages::tr("游戏（或其他程序）保存存档时，也改动了你正在修改的%1。存档中现在是游戏保存的内容；"
                               "窗口中仍是你还没有保存的修改，修改器没有写入任何内容。要看到游戏保存的内容，"
                               "请从“功能”菜单重新选择“%2”（你没有保存的修改会丢失）")
                .arg(dataName(outcome), functionCaption(outcome)),
            outcome.path);
    case Kind::EntryRefused:
        return PlayerMessages::tr("%1：%2").arg(outcome.field, numberProblemText(outcome.problem));
    case Kind::LeaveRefused:
        return numberProblemText(outcome.problem);
    case Kind::NothingToEnter:
        // The row says why, in the number's own terms.
        return functionText(std::get<NumberFunction>(outcome.function->editing).nothingToEnter).arg(outcome.limit);
    case Kind::NoEquipmentToAdd:
        return PlayerMessages::tr("没有在装备列表中选择，或者库存装备已经达到上限。");
    case Kind::SeveralDropped:
        return PlayerMessages::tr("一次只能打开一个存档文件，请只拖入一个存档文件（Sv0?d.e5s）");
    case Kind::NotLocalDropped:
        return PlayerMessages::tr("只能打开本机上的存档文件（Sv0?d.e5s）");
    case Kind::FolderDropped:
        return PlayerMessages::tr("这是一个文件夹，请拖入存档文件（Sv0?d.e5s）");
    case Kind::NoGamesSave:
        return PlayerMessages::tr("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                  "请选择重新一个正确的存档文件（Sv0?d.e5s）");
    }
    return QString();
}

void PlayerMessages::tell(const Outcome &outcome)
{
    dialogs.showMessage(messageText(outcome));
}

void PlayerMessages::tell(const QList<Outcome> &outcomes)
{
    for (const Outcome &outcome : outcomes)
        tell(outcome);
}
