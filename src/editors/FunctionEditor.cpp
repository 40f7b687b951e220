#include "FunctionEditor.h"

#include "Numbers.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

QString FaultMessage(FileFault fault)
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
    case FileFault::WriteFailed:
        return QStringLiteral("写入存档文件失败");
    }
    return QString();
}

} // namespace

bool FunctionEditor::Succeeded(FileFault fault, const QString &path)
{
    if (fault == FileFault::None)
        return true;
    dialogs.ShowMessage(FaultMessage(fault) + QStringLiteral("：\r\n") + QDir::toNativeSeparators(path));
    return false;
}

bool FunctionEditor::ReadInto(const QString &path, qint64 offset, std::span<quint8> into)
{
    QByteArray block;
    if (!Succeeded(ReadBlock(path, offset, qsizetype(into.size()), &block), path))
        return false;
    std::copy(block.cbegin(), block.cend(), into.begin());
    return true;
}

bool FunctionEditor::WriteFrom(const QString &path, qint64 offset, std::span<const quint8> bytes,
                               std::optional<ByteAt> headerByte)
{
    const QByteArray block(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return Succeeded(WriteBlock(path, offset, block, headerByte), path);
}

std::optional<QList<double>> FunctionEditor::StorableNumbers(const QList<QLineEdit *> &fields,
                                                             BelowZero belowZero)
{
    QList<double> numbers;
    for (QLineEdit *field : fields) {
        const QString caption = field->accessibleName();
        const std::optional<double> number = ParseNumber(field->text());
        QString problem;
        if (TrimBlanks(field->text()).isEmpty())
            problem = QStringLiteral("数值不能为空");
        else if (!number)
            problem = QStringLiteral("只能输入数值");
        else if (belowZero == BelowZero::Refuse && RoundHalfEven(*number) < 0)
            problem = QStringLiteral("数值不能小于0");
        if (!problem.isEmpty()) {
            dialogs.ShowMessage(caption + QStringLiteral("：") + problem);
            return std::nullopt;
        }
        numbers.append(*number);
    }
    return numbers;
}

void FunctionEditor::ShowSingleValueLayout(const QString &title, const QString &caption)
{
    controls.ShowScreen(ControlSet::Screen::SingleValue);
    ControlSet::SetCaption(controls.valueCaption, caption);
    controls.SetTitle(title, 1800);
}

void ApplyTexts(const QList<PendingText> &texts)
{
    for (const PendingText &pending : texts)
        pending.field->setText(pending.text);
}
