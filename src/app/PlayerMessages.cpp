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

// A message: its sentences, each short and in this order: what happened
// to the player's data, why, what the file holds, what "保存修改" does
// now, what to do. Lines of their own may follow (ways to choose from);
// then the system's own words and the file, each on a line of its own.
QString composed(const Outcome &outcome, const QStringList &sentences, const QStringList &lines = {})
{
    QString text = sentences.join(PlayerMessages::tr("。")) + PlayerMessages::tr("。");
    for (const QString &line : lines)
        text += QStringLiteral("\r\n") + line;
    QStringList footer;
    if (!outcome.file.reason.isEmpty())
        footer.append(PlayerMessages::tr("系统提示：%1").arg(outcome.file.reason));
    if (!outcome.path.isEmpty())
        footer.append(PlayerMessages::tr("存档文件：%1").arg(QDir::toNativeSeparators(outcome.path)));
    if (!footer.isEmpty())
        text += QStringLiteral("\r\n\r\n") + footer.join(QStringLiteral("\r\n"));
    return text;
}

// Said wherever the editor left the file as it found it, and only there.
QString fileUnchanged()
{
    return PlayerMessages::tr("存档没有改动");
}

// A failed save may have left part of its write: each of its bytes may
// hold its old value or its new one.
QString mayBeMixed(const Outcome &outcome)
{
    return PlayerMessages::tr("存档中的%1现在可能新旧混杂，数值可能不对").arg(dataName(outcome));
}

// Until a save has gone through, the game must not load such data.
QString doNotLoadYet()
{
    return PlayerMessages::tr("保存成功之前，请不要在游戏中读取这个存档");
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
            return PlayerMessages::tr("找不到存档文件，可能已被删除或移走");
        return PlayerMessages::tr("存档的位置上现在不是文件，而是文件夹或别的东西");
    case FileFault::ReadOnly:
        return PlayerMessages::tr("存档文件被设成了只读");
    case FileFault::AccessDenied:
        if (outcome.protectedFolder)
            return PlayerMessages::tr("存档在受 Windows 保护的文件夹里，例如 Program Files，"
                                      "只有以管理员身份运行的程序才能改动这类文件夹里的文件");
        return PlayerMessages::tr("系统不允许修改器改动这个存档文件");
    case FileFault::HeldOpen:
        return PlayerMessages::tr("游戏或其他程序正在使用存档文件");
    case FileFault::CannotOpen:
        return PlayerMessages::tr("打不开存档文件，磁盘或网络可能出了问题");
    case FileFault::TooShort:
        return PlayerMessages::tr("存档文件不完整，比正常的存档短");
    case FileFault::NotTheOpenedGame:
        return PlayerMessages::tr("存档位置上的文件大小变了，已经不是当初打开的存档，"
                                  "可能换成了另一个游戏的存档或别的文件");
    case FileFault::ReadFailed:
        return PlayerMessages::tr("读取存档文件时出错，磁盘可能出了问题");
    case FileFault::ChangedSinceRead:
        return PlayerMessages::tr("你修改期间，游戏或其他程序保存了存档");
    case FileFault::WriteFailed:
        return PlayerMessages::tr("写入存档文件时出错，磁盘可能满了或出了问题");
    case FileFault::FlushFailed:
        return PlayerMessages::tr("系统没能把修改写到磁盘上，磁盘可能出了问题");
    case FileFault::ReadBackFailed:
        return PlayerMessages::tr("保存后检查存档文件时读取出错，磁盘可能出了问题");
    case FileFault::OverwrittenDuringSave:
        return PlayerMessages::tr("保存的同时，游戏或其他程序也写入了存档");
    case FileFault::ReplacedDuringSave:
        return PlayerMessages::tr("保存的同时，游戏或其他程序把存档换成了一个新文件");
    case FileFault::RemovedDuringSave:
        return PlayerMessages::tr("保存的同时，游戏或其他程序删除了存档文件");
    }
    return QString();
}

bool noFileThere(FileFault fault)
{
    return fault == FileFault::Missing || fault == FileFault::NotAFile;
}

// The file is gone or is no save of the game: opening decides anew which
// save is at the path and which game it is of; a companion save, the game
// makes anew when it saves; a save cut short, only the game mends.
bool noSaveThere(FileFault fault)
{
    return noFileThere(fault) || fault == FileFault::TooShort || fault == FileFault::NotTheOpenedGame;
}

QString makeItAgain(const Outcome &outcome)
{
    if (outcome.companion)
        return PlayerMessages::tr("请在游戏中重新存档，再从“功能”菜单选择“%1”").arg(functionCaption(outcome));
    if (outcome.file.fault == FileFault::TooShort)
        return PlayerMessages::tr("请在游戏中重新存档，或从“文件”菜单打开另一个存档");
    return PlayerMessages::tr("请从“文件”菜单重新打开存档");
}

bool gameWrote(FileFault fault)
{
    return fault == FileFault::ChangedSinceRead || fault == FileFault::OverwrittenDuringSave
        || fault == FileFault::ReplacedDuringSave || fault == FileFault::RemovedDuringSave;
}

// The game's bytes are never written over: the entries cannot be saved
// until the player has seen what the game saved.
QString saveWillNotWrite()
{
    return PlayerMessages::tr("现在按“保存修改”不会保存，以免覆盖游戏保存的内容");
}

QString chooseToSeeTheGames(const Outcome &outcome)
{
    return PlayerMessages::tr("请从“功能”菜单重新选择“%1”，看到游戏保存的内容后再修改").arg(functionCaption(outcome));
}

// Where to right-click is said in full: on the editor's icon, not inside
// its window.
QString runAsAdministrator()
{
    return PlayerMessages::tr("关闭修改器，在桌面或文件夹中的修改器图标上按右键，"
                              "选择“以管理员身份运行”，再打开存档修改");
}

// A folder Windows protects: the two ways out, each on a line of its own.
QStringList protectedFolderWays()
{
    return {PlayerMessages::tr("方法一：%1。").arg(runAsAdministrator()),
            PlayerMessages::tr("方法二：把游戏安装到 Program Files 以外的文件夹。")};
}

QString oneOfTheWays()
{
    return PlayerMessages::tr("请用下面的一种方法解决");
}

// What to do, when doing it again is what helps: `again` says how.
QString tryAgain(const Outcome &outcome, const QString &again)
{
    switch (outcome.file.fault) {
    case FileFault::ReadOnly:
        return PlayerMessages::tr("请在存档文件上按右键，选择“属性”，取消勾选“只读”，再%1").arg(again);
    case FileFault::AccessDenied:
        return PlayerMessages::tr("请以管理员身份运行修改器：%1").arg(runAsAdministrator());
    case FileFault::HeldOpen:
        return PlayerMessages::tr("请关闭游戏或正在使用存档的其他程序，再%1").arg(again);
    default:
        return PlayerMessages::tr("请检查存档所在的磁盘或U盘是否连接正常、是否还有剩余空间，再%1").arg(again);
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
    const FileFault fault = outcome.file.fault;
    QStringList sentences{PlayerMessages::tr("无法显示%1").arg(dataName(outcome)), cause(outcome)};
    if (!noFileThere(fault))
        sentences.append(fileUnchanged());
    if (outcome.entriesKept)
        sentences.append(PlayerMessages::tr("窗口中仍是你还没有保存的修改"));
    if (outcome.protectedFolder) {
        sentences.append(oneOfTheWays());
        return composed(outcome, sentences, protectedFolderWays());
    }
    sentences.append(noSaveThere(fault) ? makeItAgain(outcome) : tryAgain(outcome, showAgain(outcome)));
    return composed(outcome, sentences);
}

QString notSaved(const Outcome &outcome)
{
    const FileResult &file = outcome.file;
    const bool damaged = !file.mayBeDamaged.isEmpty();
    const QString data = dataName(outcome);
    QStringList sentences{damaged ? PlayerMessages::tr("%1没能完整保存").arg(data)
                              : file.fault == FileFault::ReplacedDuringSave
                              ? PlayerMessages::tr("%1没有保存到现在的存档中").arg(data)
                              : PlayerMessages::tr("%1没有保存").arg(data),
                          cause(outcome)};

    // What the file holds now.
    switch (file.fault) {
    case FileFault::Missing:
    case FileFault::NotAFile:
    case FileFault::ReplacedDuringSave:
        break;
    case FileFault::RemovedDuringSave:
        sentences.append(PlayerMessages::tr("存档的位置上现在没有文件"));
        break;
    case FileFault::ChangedSinceRead:
        sentences.append(PlayerMessages::tr("存档中现在是游戏保存的内容"));
        break;
    case FileFault::OverwrittenDuringSave:
        sentences.append(
            damaged ? PlayerMessages::tr("存档中现在是游戏保存的内容，但%1可能新旧混杂，数值可能不对").arg(data)
                    : PlayerMessages::tr("存档中现在是游戏保存的内容"));
        break;
    default:
        sentences.append(damaged ? mayBeMixed(outcome) : fileUnchanged());
        break;
    }

    // A file the game removed takes no save at all: the sentence before
    // says so.
    if (gameWrote(file.fault) && file.fault != FileFault::RemovedDuringSave)
        sentences.append(saveWillNotWrite());
    if (outcome.protectedFolder) {
        sentences.append(oneOfTheWays());
        return composed(outcome, sentences, protectedFolderWays());
    }

    // What to do.
    if (noSaveThere(file.fault))
        sentences.append(makeItAgain(outcome));
    else if (file.fault == FileFault::RemovedDuringSave)
        sentences.append(PlayerMessages::tr("请在游戏保存完毕后，从“功能”菜单重新选择“%1”，看到游戏保存的内容后再修改")
                             .arg(functionCaption(outcome)));
    else if (gameWrote(file.fault))
        sentences.append(chooseToSeeTheGames(outcome));
    else
        sentences.append(tryAgain(outcome, PlayerMessages::tr("按“保存修改”")));
    if (damaged)
        sentences.append(doNotLoadYet());
    return composed(outcome, sentences);
}

// What an earlier failed save may have left, found on reading the data.
QString mayHoldFailedSave(const Outcome &outcome)
{
    QStringList sentences{mayBeMixed(outcome), PlayerMessages::tr("上次保存时出了错，只写入了一部分")};
    if (outcome.sameFileUnknown)
        sentences.append(
            PlayerMessages::tr("存档所在的磁盘分不出这是不是上次保存的那个文件，修改器只能按文件中的数值判断"));
    sentences.append(outcome.entriesKept ? PlayerMessages::tr("窗口中仍是你还没有保存的修改，不是存档中的数值")
                                         : PlayerMessages::tr("窗口中显示的是存档中现在的数值"));
    sentences.append(PlayerMessages::tr("按“保存修改”会把窗口中的数值完整地写入存档"));
    sentences.append(PlayerMessages::tr("请检查窗口中的数值，改成你想要的数值后按“保存修改”"));
    sentences.append(doNotLoadYet());
    return composed(outcome, sentences);
}

QString gameSavedPending(const Outcome &outcome)
{
    return composed(outcome,
                    {PlayerMessages::tr("你正在修改的%1已被改动").arg(dataName(outcome)),
                     PlayerMessages::tr("你修改期间，游戏或其他程序保存了存档"), saveWillNotWrite(),
                     chooseToSeeTheGames(outcome)});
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
        lines.append(PlayerMessages::tr("%1，修改于 %2")
                         .arg(QDir::toNativeSeparators(path),
                              file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        if (path == option.paths.data && !option.version)
            lines.append(PlayerMessages::tr("这个文件的大小不对，不是游戏的存档，无法修改。"));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

QString copyQuestion(const SaveOptions &options)
{
    return PlayerMessages::tr("这个存档有两份：一份在 VirtualStore 文件夹中，一份在游戏文件夹中。\r\n"
                              "游戏文件夹受 Windows 保护。平常运行游戏时，游戏读写的是 VirtualStore 文件夹中的一份；"
                              "以管理员身份运行游戏时，游戏读写的是游戏文件夹中的一份。\r\n"
                              "一般应选择“游戏读取的存档”。请选择要修改哪一份：\r\n\r\n"
                              "游戏读取的存档：\r\n%1\r\n\r\n"
                              "原来的存档，在游戏文件夹中：\r\n%2")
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
        return notShown(outcome);
    case Kind::NotSaved:
        return notSaved(outcome);
    case Kind::MayHoldFailedSave:
        return mayHoldFailedSave(outcome);
    case Kind::GameSavedPending:
        return gameSavedPending(outcome);
    case Kind::EntryRefused:
        return composed(outcome,
                        {PlayerMessages::tr("%1没有保存").arg(dataName(outcome)),
                         PlayerMessages::tr("“%1”：%2").arg(outcome.field, numberProblemText(outcome.problem)),
                         PlayerMessages::tr("请改正“%1”中的数值，再按“保存修改”").arg(outcome.field)});
    case Kind::LeaveRefused:
        return numberProblemText(outcome.problem);
    case Kind::NothingToEnter:
        // The row says why, in the number's own terms.
        return functionText(std::get<NumberFunction>(outcome.function->editing).nothingToEnter).arg(outcome.limit);
    case Kind::NoEquipmentToAdd:
        return PlayerMessages::tr("没有在装备列表中选择，或者库存装备已经达到上限。");
    case Kind::SeveralDropped:
        return PlayerMessages::tr("拖入的文件没有打开。一次只能打开一个存档。请只拖入一个存档文件（Sv0?d.e5s）。");
    case Kind::NotLocalDropped:
        return PlayerMessages::tr("拖入的文件没有打开。修改器只能打开本机上的文件。"
                                  "请先把存档文件（Sv0?d.e5s）保存到本机，再拖入修改器。");
    case Kind::FolderDropped:
        return PlayerMessages::tr("拖入的文件夹没有打开。修改器只能打开存档文件。"
                                  "请拖入文件夹中的存档文件（Sv0?d.e5s）。");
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
