// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlSet.h"

#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

template <typename T, std::size_t N>
void append(QList<QWidget *> &list, const std::array<T *, N> &controls)
{
    for (T *control : controls)
        list.append(control);
}

} // namespace

QList<QWidget *> ControlSet::screenControls(Screen screen) const
{
    QList<QWidget *> list;
    switch (screen) {
    case Screen::Welcome:
        break;
    case Screen::General:
        list = {generalSelector, unitClassSelector, levelField, enabledCheck};
        append(list, equipmentSelectors);
        append(list, abilityLabels);
        append(list, abilityFields);
        append(list, attributeLabels);
        append(list, attributeFields);
        list.append({maxHpLabel, maxMpLabel, maxHpField, maxMpField, levelLabel, unitClassLabel});
        append(list, equipmentLabels);
        break;
    case Screen::EquipStock:
        list = {allEquipmentList, stockList, addButton, removeButton, allEquipmentLabel, stockLabel};
        break;
    case Screen::ItemStock:
        append(list, itemLabels);
        append(list, itemCountFields);
        break;
    case Screen::SingleValue:
        list = {valueCaption, valueField};
        break;
    }
    return list;
}

void ControlSet::ensure(Screen screen)
{
    if (made[int(screen)])
        return;
    made[int(screen)] = true;
    createScreen(screen);
}

ControlSet::Screen ControlSet::screenOf(Function function)
{
    switch (function) {
    case Function::None:
        return Screen::Welcome;
    case Function::General:
        return Screen::General;
    case Function::EquipStock:
        return Screen::EquipStock;
    case Function::ItemStock:
        return Screen::ItemStock;
    case Function::Cash:
    case Function::TurnCount:
    case Function::Loyalty:
        break;
    }
    return Screen::SingleValue;
}

void ControlSet::showFunction(Function function)
{
    shownFunction = function;
    const Screen screen = screenOf(function);
    ensure(screen);
    // Hide first, so the field that has the focus never hands it to a
    // control that is about to be hidden too.
    for (Screen other : {Screen::General, Screen::EquipStock, Screen::ItemStock, Screen::SingleValue}) {
        if (other != screen && exists(other)) {
            for (QWidget *control : screenControls(other))
                control->hide();
        }
    }
    for (QWidget *control : screenControls(screen))
        control->show();
    titleLabel->setBuddy(screen == Screen::General ? generalSelector : nullptr);
}

void ControlSet::setTitle(const QString &caption, int leftTwips)
{
    titleLabel->setText(caption);
    titleLabel->move(twipsToPixels(leftTwips), titleLabel->y());
}

void ControlSet::setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (QWidget *labelled = label->buddy())
        labelled->setAccessibleName(caption);
}
