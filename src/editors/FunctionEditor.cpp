// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FunctionEditor.h"

#include "Numbers.h"

#include <QDir>
#include <QLabel>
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
        return QStringLiteral("无法把修改写入磁盘，存档文件可能没有保存完整");
    case FileFault::ReadBackDiffers:
        return QStringLiteral("写入后读回的数据与写入的不一致，存档文件可能没有保存完整");
    }
    return QString();
}

} // namespace

bool FunctionEditor::succeeded(FileFault fault, const QString &path)
{
    if (fault == FileFault::None)
        return true;
    dialogs.showMessage(faultMessage(fault) + QStringLiteral("：\r\n") + QDir::toNativeSeparators(path));
    return false;
}

bool FunctionEditor::readInto(const QString &path, qint64 offset, std::span<quint8> into)
{
    QByteArray block;
    if (!succeeded(readBlock(path, offset, qsizetype(into.size()), &block), path))
        return false;
    std::copy(block.cbegin(), block.cend(), into.begin());
    return true;
}

bool FunctionEditor::writeFrom(const QString &path, qint64 offset, std::span<const quint8> expected,
                               std::span<const quint8> bytes, std::optional<ByteAt> headerByte)
{
    const auto asBytes = [](std::span<const quint8> span) {
        return QByteArray(reinterpret_cast<const char *>(span.data()), qsizetype(span.size()));
    };
    return succeeded(writeBlock(path, offset, asBytes(expected), asBytes(bytes), headerByte), path);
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

void FunctionEditor::showSingleValueLayout(ControlSet::Function function, const QString &title,
                                           const QString &caption)
{
    controls.showFunction(function);
    ControlSet::setCaption(controls.valueCaption, caption);
    controls.setTitle(title, 1800);
}

void applyTexts(const QList<PendingText> &texts)
{
    for (const PendingText &pending : texts)
        pending.field->setText(pending.text);
}
