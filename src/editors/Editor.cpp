// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Editor.h"

#include "../save/VirtualStore.h"
#include "Numbers.h"

#include <QDir>

namespace {

QString faultMessage(FileFault fault)
{
    switch (fault) {
    case FileFault::None:
        break;
    case FileFault::Missing:
        return Editor::tr("未找到存档文件");
    case FileFault::NotAFile:
        return Editor::tr("这不是一个存档文件");
    case FileFault::ReadOnly:
        return Editor::tr("存档文件是只读的，无法修改");
    case FileFault::AccessDenied:
        return Editor::tr("没有修改存档文件的权限");
    case FileFault::HeldOpen:
        return Editor::tr("另一个程序（例如游戏）正打开着存档文件，暂时无法读写");
    case FileFault::CannotOpen:
        return Editor::tr("无法打开存档文件，可能正被其他程序使用");
    case FileFault::TooShort:
        return Editor::tr("存档文件长度不对，无法读写相应数据");
    case FileFault::NotTheOpenedGame:
        return Editor::tr("存档路径上的文件已不是当初打开的存档：它的长度已不是该游戏存档的长度，"
                          "可能被换成了另一个游戏的存档或其他文件。为免损坏，修改器没有读取也没有写入这个文件；"
                          "请从“文件”菜单重新打开存档");
    case FileFault::ReadFailed:
        return Editor::tr("读取存档文件失败");
    case FileFault::ChangedSinceRead:
        return Editor::tr("存档文件在读取之后已被其他程序（例如游戏）修改。为保留较新的数据，本次没有写入任何内容；"
                          "请从功能菜单重新选择该功能，重新读取存档后再修改");
    case FileFault::WriteFailed:
        return Editor::tr("写入存档文件失败");
    case FileFault::FlushFailed:
        return Editor::tr("无法把修改写入磁盘");
    case FileFault::ReadBackFailed:
        return Editor::tr("写入后读回核对失败");
    case FileFault::OverwrittenDuringSave:
        return Editor::tr("保存的同时，游戏（或其他程序）也写入了这个存档，本次修改没有保留，存档中是该程序写入的内容。"
                          "请从功能菜单重新选择该功能，重新读取存档后再修改");
    case FileFault::ReplacedDuringSave:
        return Editor::tr("保存的同时，存档文件被游戏（或其他程序）换成了一个新的文件，本次修改不在这个新文件中。"
                          "请从功能菜单重新选择该功能，重新读取存档后再修改");
    case FileFault::RemovedDuringSave:
        return Editor::tr("保存的同时，游戏（或其他程序）删除了存档文件，本次修改没有保存。"
                          "请从功能菜单重新选择该功能，重新读取存档后再修改");
    }
    return QString();
}

// What failed, with the system's reason after it.
QString failureText(const FileResult &result)
{
    QString text = faultMessage(result.fault);
    if (!result.reason.isEmpty())
        text += Editor::tr("（%1）").arg(result.reason);
    return text;
}

// "偏移5343至5379处的字节和偏移1处的字节"; more runs than a sentence holds
// are told by where they lie and how many bytes they are.
QString bytesNamed(const QList<ByteRange> &ranges)
{
    if (ranges.size() > 3) {
        qint64 first = ranges.first().offset;
        qint64 last = 0;
        qint64 count = 0;
        for (const ByteRange &range : ranges) {
            first = qMin(first, range.offset);
            last = qMax(last, range.offset + range.length - 1);
            count += range.length;
        }
        return Editor::tr("偏移%1至%2之间的%3个字节").arg(first).arg(last).arg(count);
    }
    QStringList named;
    for (const ByteRange &range : ranges) {
        const qint64 last = range.offset + range.length - 1;
        named.append(last == range.offset ? Editor::tr("偏移%1处的字节").arg(range.offset)
                                          : Editor::tr("偏移%1至%2处的字节").arg(range.offset).arg(last));
    }
    return named.join(Editor::tr("和"));
}

// A failed save tells what the file holds now. (The message of a block
// another program changed before the save says it already.)
QString failedSaveText(const FileResult &result)
{
    const QString failed = failureText(result);
    switch (result.fault) {
    case FileFault::ChangedSinceRead:
    case FileFault::ReplacedDuringSave:
    case FileFault::RemovedDuringSave:
    case FileFault::NotTheOpenedGame:
        return failed;
    // No file is there to be left as it was.
    case FileFault::Missing:
    case FileFault::NotAFile:
        return failed + Editor::tr("。本次修改没有保存");
    case FileFault::HeldOpen:
        if (!result.mayBeDamaged.isEmpty())
            break;
        return failed + Editor::tr("。本次没有写入任何内容；请关闭该程序，或等它用完存档，再按“保存修改”");
    case FileFault::OverwrittenDuringSave:
        if (result.mayBeDamaged.isEmpty())
            return failed;
        return failed + Editor::tr("。其中%1可能仍是本次写入的内容").arg(bytesNamed(result.mayBeDamaged));
    default:
        break;
    }
    if (result.mayBeDamaged.isEmpty() && result.notLookedAt)
        return failed + Editor::tr("。没有写入任何内容，本次修改没有保存");
    if (result.mayBeDamaged.isEmpty())
        return failed + Editor::tr("。存档文件保持原样，本次修改没有保存");
    return failed + Editor::tr("。存档文件%1可能已损坏；磁盘恢复正常后请再次保存").arg(bytesNamed(result.mayBeDamaged));
}

bool overlap(const QList<ByteRange> &some, const QList<ByteRange> &others)
{
    for (const ByteRange &one : some) {
        for (const ByteRange &other : others) {
            if (one.offset < other.offset + other.length && other.offset < one.offset + one.length)
                return true;
        }
    }
    return false;
}

QString withPath(const QString &text, const QString &path)
{
    return text + Editor::tr("：\r\n") + QDir::toNativeSeparators(path);
}

} // namespace

bool Editor::show(const OpenedSave &opened)
{
    // The data save's message, not a function's for its own file (the
    // turn count's speaks of the companion).
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded()) {
        dialogs.showMessage(Editor::unreadableMessage(opened, game, opened.path));
        return false;
    }
    if (!readAndShow(opened))
        return false;
    pageShowsTheFile();
    return true;
}

void Editor::saveChanges(const OpenedSave &opened)
{
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded()) {
        dialogs.showMessage(withPath(failedSaveText(game), opened.path));
        return;
    }
    if (save(opened))
        pageShowsTheFile();
}

void Editor::entriesEdited()
{
    if (!pendingBytes.isEmpty())
        return;
    for (SaveBlock *block : shownBlocks())
        pendingBytes.insert(block, savedBytes(*block));
}

void Editor::pageShowsTheFile()
{
    pendingBytes.clear();
    lastToldOf.clear();
}

// One read of each shown block when nothing changed.
void Editor::followFile(const OpenedSave &opened)
{
    if (const FileResult game = checkSaveLength(opened.path, opened.version.game); !game.succeeded()) {
        tellOnComingBack(Editor::unreadableMessage(opened, game, opened.path), {});
        return;
    }
    QList<std::pair<SaveBlock *, SaveBlock::FileCheck>> changed;
    QString pendingChangedIn; // the file where the game changed what pending entries save
    QByteArray fileNow;
    for (SaveBlock *block : shownBlocks()) {
        const SaveBlock::FileCheck check = block->check();
        // The game holds the file while it saves: the next save tells.
        if (check.result.fault == FileFault::HeldOpen)
            return;
        if (!check.result.succeeded()) {
            tellOnComingBack(unreadableMessage(opened, check.result, block->path()), {});
            return;
        }
        fileNow += check.bytes;
        if (!check.otherBytes.isEmpty() || check.anotherFile)
            changed.append({block, check});
        if (pendingChangedIn.isEmpty() && overlap(pendingBytes.value(block), check.otherBytes))
            pendingChangedIn = block->path();
    }
    if (changed.isEmpty()) {
        lastToldOf.clear();
        return;
    }
    if (pendingBytes.isEmpty()) {
        if (showAgain(opened))
            pageShowsTheFile();
        return;
    }
    if (!pendingChangedIn.isEmpty()) {
        tellOnComingBack(withPath(tr("存档文件已被其他程序（例如游戏）修改。这里还有没有保存的修改，"
                                     "所以没有显示新的内容，也没有写入任何内容；要看到游戏保存的内容，"
                                     "请从功能菜单重新选择该功能（没有保存的修改将会丢失）"),
                                  pendingChangedIn),
                         fileNow);
        return;
    }
    // What the pending entries' save rests on is as the page was shown
    // from: they stay, and the blocks take the rest of what the file holds
    // (another general, when chosen, shows what the game saved). The
    // check's own bytes, one moment of the file: a read now could take
    // bytes the game wrote since over the entries' without a word.
    for (const auto &[block, check] : std::as_const(changed)) {
        block->take(check);
        tellRead(opened, *block, {}, block->path());
    }
    lastToldOf.clear();
}

void Editor::tellOnComingBack(const QString &text, const QByteArray &fileNow)
{
    const QByteArray told = text.toUtf8() + '\0' + fileNow;
    if (told == lastToldOf)
        return;
    lastToldOf = told;
    dialogs.showMessage(text);
}

// Windows lets only a program run as administrator write in the folders it
// protects; the games were made before that, and the player may not know.
QString Editor::protectedFolderAdvice(const FileResult &result, const QString &path, const OpenedSave &save) const
{
    if (result.fault != FileFault::AccessDenied || !liesInFolder(path, save.protectedFolders))
        return QString();
    return tr("。存档所在的文件夹受 Windows 保护（Program Files 或 Windows 文件夹），"
              "只有以管理员身份运行的程序才能修改其中的文件：请右键点击修改器，选择“以管理员身份运行”，"
              "再打开存档修改；也可以把游戏安装到其他文件夹");
}

QString Editor::unreadableMessage(const OpenedSave &save, const FileResult &result, const QString &path) const
{
    QString text = failureText(result) + protectedFolderAdvice(result, path, save);
    if (result.fault == FileFault::HeldOpen)
        text += tr("。请关闭该程序，或等它用完存档后再试");
    return withPath(text, path);
}

bool Editor::readBlock(const OpenedSave &save, SaveBlock &block)
{
    return tellRead(save, block, block.read(save.path, save.version.game), save.path);
}

// The companion may have come since the save was opened, named in
// capitals.
bool Editor::readCompanionBlock(const OpenedSave &save, SaveBlock &block)
{
    const QString path = fileAsTheGameFindsIt(save.companionPath);
    return tellRead(save, block, block.read(path), path);
}

bool Editor::tellRead(const OpenedSave &save, const SaveBlock &block, const FileResult &result, const QString &path)
{
    if (!result.succeeded()) {
        dialogs.showMessage(unreadableMessage(save, result, path));
        return false;
    }
    if (const QList<ByteRange> unsettled = block.mayHoldFailedSave(); !unsettled.isEmpty()) {
        dialogs.showMessage(withPath(tr("上次保存没有成功，存档文件%1可能还留有那次写入的一部分。"
                                        "下面显示的是存档文件现在的内容，请核对后再保存")
                                         .arg(bytesNamed(unsettled)),
                                     path));
    }
    return true;
}

bool Editor::saveBlock(const OpenedSave &save, SaveBlock &block, const BlockChange &change)
{
    const FileResult result = block.save(change);
    if (!result.succeeded())
        dialogs.showMessage(
            withPath(failedSaveText(result) + protectedFolderAdvice(result, block.path(), save), block.path()));
    return result.succeeded();
}

bool Editor::saveEntries(Page &page, const QList<NumberRange> &ranges,
                         const std::function<bool(const QList<qint64> &)> &save)
{
    const QList<NumberText> entries = page.numberTexts();
    Q_ASSERT(entries.size() == ranges.size());
    QList<qint64> values;
    QList<bool> cut;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const NumberRange &range = ranges[i];
        const NumberProblem problem = numberProblem(entries[i].text,
                                                    range.lowest ? Negatives::Allowed : Negatives::Refused);
        if (problem != NumberProblem::None) {
            dialogs.showMessage(entries[i].name + tr("：") + numberProblemText(problem));
            return false;
        }
        const double number = *parseNumber(entries[i].text);
        const LimitedNumber value = range.lowest ? cutToRange(number, *range.lowest, range.highest)
                                                 : cutToLimit(number, range.highest);
        values.append(value.value);
        cut.append(value.cut);
    }
    if (!save(values))
        return false;
    for (qsizetype i = 0; i < cut.size(); ++i) {
        if (cut[i])
            page.showNumber(i, values[i]);
    }
    return true;
}
