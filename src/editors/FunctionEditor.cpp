// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FunctionEditor.h"

#include "Numbers.h"

#include <QDir>
#include <QLineEdit>

namespace {

QString faultMessage(FileFault fault)
{
    switch (fault) {
    case FileFault::None:
        break;
    case FileFault::Missing:
        return QStringLiteral("未找到存档文件");
    case FileFault::NotAFile:
        return QStringLiteral("这不是一个存档文件");
    case FileFault::ReadOnly:
        return QStringLiteral("存档文件是只读的，无法修改");
    case FileFault::CannotOpen:
        return QStringLiteral("无法打开存档文件，可能正被其他程序使用");
    case FileFault::TooShort:
        return QStringLiteral("存档文件长度不对，无法读写相应数据");
    case FileFault::ReadFailed:
        return QStringLiteral("读取存档文件失败");
    case FileFault::ChangedSinceRead:
        return QStringLiteral("存档文件在读取之后已被其他程序（例如游戏）修改。为保留较新的数据，本次没有写入任何内容；"
                              "请从功能菜单重新选择该功能，重新读取存档后再修改");
    case FileFault::WriteFailed:
        return QStringLiteral("写入存档文件失败");
    case FileFault::FlushFailed:
        return QStringLiteral("无法把修改写入磁盘");
    case FileFault::ReadBackFailed:
        return QStringLiteral("写入后读回核对失败");
    }
    return QString();
}

// What failed, with the system's reason after it.
QString failureText(const FileResult &result)
{
    QString text = faultMessage(result.fault);
    if (!result.reason.isEmpty())
        text += QStringLiteral("（%1）").arg(result.reason);
    return text;
}

// A failed save tells what the file holds now. (The message of a block
// another program changed says it already.)
QString failedSaveText(const BlockWrite &write, const FileResult &result)
{
    const QString failed = failureText(result);
    if (result.fault == FileFault::ChangedSinceRead)
        return failed;
    if (!result.mayBeDamaged)
        return failed + QStringLiteral("。存档文件保持原样，本次修改没有保存");
    const qint64 last = write.offset + write.bytes.size() - 1;
    QString bytes = last == write.offset ? QStringLiteral("偏移%1处的字节").arg(write.offset)
                                         : QStringLiteral("偏移%1至%2处的字节").arg(write.offset).arg(last);
    if (write.headerByte)
        bytes += QStringLiteral("和偏移%1处的字节").arg(write.headerByte->offset);
    return failed + QStringLiteral("。存档文件%1可能已损坏；磁盘恢复正常后请再次保存").arg(bytes);
}

QString withPath(const QString &text, const QString &path)
{
    return text + QStringLiteral("：\r\n") + QDir::toNativeSeparators(path);
}

} // namespace

bool FunctionEditor::readInto(const QString &path, qint64 offset, std::span<quint8> into)
{
    QByteArray block;
    const FileResult result = readBlock(path, offset, qsizetype(into.size()), &block);
    if (!result.succeeded()) {
        dialogs.showMessage(withPath(failureText(result), path));
        return false;
    }
    std::copy(block.cbegin(), block.cend(), into.begin());
    // The block is known afresh: no earlier failed write is in question.
    unsettledWrites.clear();
    return true;
}

bool FunctionEditor::writeFrom(const QString &path, qint64 offset, std::span<const quint8> expected,
                               std::span<const quint8> bytes, std::optional<ByteAt> headerByte)
{
    const auto asBytes = [](std::span<const quint8> span) {
        return QByteArray(reinterpret_cast<const char *>(span.data()), qsizetype(span.size()));
    };
    const BlockWrite write{offset, asBytes(bytes), asBytes(expected), unsettledWrites.value(offset), headerByte};
    const FileResult result = writeBlock(path, write);
    if (result.succeeded()) {
        unsettledWrites.remove(offset);
        return true;
    }
    if (result.mayBeDamaged)
        unsettledWrites[offset].append(write.bytes);
    dialogs.showMessage(withPath(failedSaveText(write, result), path));
    return false;
}

std::optional<QList<double>> FunctionEditor::storableNumbers(const QList<QLineEdit *> &fields, BelowZero belowZero)
{
    QList<double> numbers;
    for (QLineEdit *field : fields) {
        const QString caption = field->accessibleName();
        const std::optional<double> number = parseNumber(field->text());
        QString problem;
        if (trimBlanks(field->text()).isEmpty())
            problem = QStringLiteral("数值不能为空");
        else if (!number)
            problem = QStringLiteral("只能输入数值");
        else if (belowZero == BelowZero::Refuse && roundHalfEven(*number) < 0)
            problem = QStringLiteral("数值不能小于0");
        if (!problem.isEmpty()) {
            dialogs.showMessage(caption + QStringLiteral("：") + problem);
            return std::nullopt;
        }
        numbers.append(*number);
    }
    return numbers;
}

void applyTexts(const QList<PendingText> &texts)
{
    for (const PendingText &pending : texts)
        pending.field->setText(pending.text);
}
