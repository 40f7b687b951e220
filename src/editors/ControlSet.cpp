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
void Append(QList<QWidget *> &list, const std::array<T *, N> &controls)
{
    for (T *control : controls)
        list.append(control);
}

} // namespace

QList<QWidget *> ControlSet::ScreenControls(Screen screen) const
{
    QList<QWidget *> list;
    switch (screen) {
    case Screen::Welcome:
        break;
    case Screen::General:
        list = {generalSelector, unitClassSelector, levelField, enabledCheck};
        Append(list, equipmentSelectors);
        Append(list, abilityLabels);
        Append(list, abilityFields);
        Append(list, attributeLabels);
        Append(list, attributeFields);
        list.append({maxHpLabel, maxMpLabel, maxHpField, maxMpField, levelLabel, unitClassLabel});
        Append(list, equipmentLabels);
        break;
    case Screen::EquipStock:
        list = {allEquipmentList, stockList, addButton, removeButton, allEquipmentLabel, stockLabel};
        break;
    case Screen::ItemStock:
        Append(list, itemLabels);
        Append(list, itemCountFields);
        break;
    case Screen::SingleValue:
        list = {valueCaption, valueField};
        break;
    }
    return list;
}

void ControlSet::Ensure(Screen screen)
{
    if (made[int(screen)])
        return;
    made[int(screen)] = true;
    CreateScreen(screen);
}

void ControlSet::ShowScreen(Screen screen)
{
    Ensure(screen);
    // Hide first, so the field that has the focus never hands it to a
    // control that is about to be hidden too.
    for (Screen other : {Screen::General, Screen::EquipStock, Screen::ItemStock, Screen::SingleValue}) {
        if (other != screen && Exists(other)) {
            for (QWidget *control : ScreenControls(other))
                control->hide();
        }
    }
    for (QWidget *control : ScreenControls(screen))
        control->show();
}

void ControlSet::SetTitle(const QString &caption, int leftTwips)
{
    titleLabel->setText(caption);
    titleLabel->move(TwipsToPixels(leftTwips), titleLabel->y());
}

void ControlSet::SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (QWidget *labelled = label->buddy())
        labelled->setAccessibleName(caption);
}

bool ControlSet::IsShown(const QWidget *control)
{
    return control && !control->isHidden();
}
