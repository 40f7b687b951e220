// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValuePage.h"

#include "NumberField.h"
#include <QLabel>

ValuePage::ValuePage(QWidget *clientArea)
    : Page(clientArea)
{
    setObjectName(QStringLiteral("valuePage"));
    valueCaption = makeLabel(this, QStringLiteral("valueCaption"));
    valueField = makeNumberField(this, QStringLiteral("valueField"));
    // The buddy is set here and the caption comes later: each showValue call's setCaption then
    // renames the field, so numberTexts names it by the caption currently shown.
    valueCaption->setBuddy(valueField);
    // The one field is entry 0 for numberTexts and showNumber.
    numberFields = {valueField};
    reportEditsOf({valueField});

    // In twips: left, top, width, height.
    place(valueCaption, 600, 1650, 2000, 375);
    // At 15 twips per pixel this is 180, 107, 100 and 33 pixels.
    place(valueField, 2700, 1600, 1500, 495);
}

void ValuePage::showValue(const QString &caption, qint64 value)
{
    // Without the guard, the caption's setText would be harmless, but the field's setText would be
    // reported as an edit.
    const ShowingValues showing(*this);
    setCaption(valueCaption, caption);
    valueField->setText(QString::number(value));
}

QList<QWidget *> ValuePage::tabOrder(QWidget *) const
{
    // The save button is not placed here, so it follows the field in the window's tab chain.
    return {valueField};
}
