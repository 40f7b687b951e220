#include "SaveChanges.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

void SaveChanges(const ControlSet &controls, Editors &editors)
{
    if (ControlSet::IsShown(controls.generalSelector))
        editors.general.SaveGeneral();
    else if (ControlSet::IsShown(controls.allEquipmentList))
        editors.equipStock.WriteEquipStockBlock();
    else if (ControlSet::IsShown(controls.itemLabels[0]))
        editors.itemStock.WriteItemStockBlock();
    else if (controls.titleLabel->text() == QStringLiteral("修改现金"))
        editors.cash.WriteCashBlock();
    else if (controls.titleLabel->text() == QStringLiteral("修改回合数"))
        editors.turnCount.WriteTurnBlock();
    else if (controls.titleLabel->text() == QStringLiteral("修改忠奸值"))
        editors.loyalty.WriteLoyaltyByte();
}
