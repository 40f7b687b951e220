// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Page.h"

#include "Twips.h"

#include "NumberField.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <limits>

Page::Page(QWidget *clientArea)
    : QWidget(clientArea)
{
    // The page starts at the client area's top left and takes its size as it is at construction;
    // it stays hidden until the window picks it, as only one page shows at a time.
    setGeometry(QRect(QPoint(0, 0), clientArea->size()));
    hide();
}

QList<NumberText> Page::numberTexts() const
{
    QList<NumberText> texts;
    // The name is the field's accessible name, which setCaption copies from the caption of the
    // label whose buddy the field is; a field that no caption has named gives an empty name.
    for (const QLineEdit *field : numberFields)
        texts.append({field->text(), field->accessibleName()});
    return texts;
}

void Page::showNumber(qsizetype index, qint64 value)
{
    // setText emits textChanged, so without this guard the page's own display would be reported as
    // the player's edit; the guard restores the previous flag when the call ends. The index must
    // lie within numberFields.
    const ShowingValues showing(*this);
    numberFields[index]->setText(QString::number(value));
}

void Page::reportEditsOf(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            // textChanged fires for setText as well as for typing, which is why reportEdit filters
            // on showingValues.
            connect(field, &QLineEdit::textChanged, this, &Page::reportEdit);
        } else if (auto *selector = qobject_cast<QComboBox *>(control)) {
            connect(selector, &QComboBox::currentIndexChanged, this, &Page::reportEdit);
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            // stateChanged is deprecated from Qt 6.7, which adds checkStateChanged.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
            connect(check, &QCheckBox::checkStateChanged, this, &Page::reportEdit);
#else
            connect(check, &QCheckBox::stateChanged, this, &Page::reportEdit);
#endif
        } else {
            // Only line edits, combo boxes and check boxes are wired; any other control stops a
            // debug build here, and in a release build its edits go unreported.
            Q_ASSERT_X(false, "Page::reportEditsOf", "a control whose edits are not known");
        }
    }
}

void Page::reportEdit()
{
    // Changes made under a ShowingValues guard reach here too and are dropped.
    if (!showingValues)
        emit edited();
}

QFont songFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void prepareControl(QWidget *control, const QString &name, const QFont &font)
{
    control->setObjectName(name);
    control->setAcceptDrops(false);
    control->setFont(font);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QFont &font)
{
    auto *label = makeControl<QLabel>(parent, name, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

NumberField *makeNumberField(QWidget *parent, const QString &name)
{
    auto *field = makeControl<NumberField>(parent, name);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

void place(QWidget *control, int left, int top, int width, int height)
{
    // Each twips value is rounded to the nearest pixel: a top of 1650 becomes (1650 + 7) / 15 =
    // 110.
    control->setGeometry(twipsRect(left, top, width, height));
}

void labelControl(QLabel *label, QWidget *labelled, const QString &caption)
{
    // The buddy must be set before the caption, so setCaption finds it and gives it the caption as
    // its accessible name.
    label->setBuddy(labelled);
    setCaption(label, caption);
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    // A label without a buddy only changes its own text.
    if (QWidget *labelled = label->buddy())
        labelled->setAccessibleName(caption);
}

void useButtonTextColour(QWidget *control)
{
    QPalette palette = control->palette();
    // Only this control's palette changes: its Text role, the colour of entered text, takes the
    // ButtonText colour.
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    control->setPalette(palette);
}
