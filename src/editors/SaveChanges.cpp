#include "SaveChanges.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

void saveChanges(const ControlSet &controls, Editors &editors)
{
    if (ControlSet::isShown(controls.generalSelector))
        editors.general.save();
    else if (ControlSet::isShown(controls.allEquipmentList))
        editors.equipStock.save();
    else if (ControlSet::isShown(controls.itemLabels[0]))
        editors.itemStock.save();
    else if (controls.titleLabel->text() == QStringLiteral("修改现金"))
        editors.cash.save();
    else if (controls.titleLabel->text() == QStringLiteral("修改回合数"))
        editors.turnCount.save();
    else if (controls.titleLabel->text() == QStringLiteral("修改忠奸值"))
        editors.loyalty.save();
}
