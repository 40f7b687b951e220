#include "SaveChanges.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

void SaveChanges(const ControlSet &controls, Editors &editors)
{
    if (ControlSet::IsShown(controls.Combo1))
        editors.general.SaveGeneral();
    else if (ControlSet::IsShown(controls.List1))
        editors.equipStock.WriteEquipStockBlock();
    else if (ControlSet::IsShown(controls.Label7[0]))
        editors.itemStock.WriteItemStockBlock();
    else if (controls.Label5->text() == QStringLiteral("修改现金"))
        editors.cash.WriteCashBlock();
    else if (controls.Label5->text() == QStringLiteral("修改回合数"))
        editors.turnCount.WriteTurnBlock();
    else if (controls.Label5->text() == QStringLiteral("修改忠奸值"))
        editors.loyalty.WriteLoyaltyByte();
}
