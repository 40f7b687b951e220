#include "SaveChanges.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

void SaveChanges(const ControlSet &controls, Editors &editors)
{
    if (!controls.Combo1->isHidden())
        editors.general.SaveGeneral();
    else if (!controls.List1->isHidden())
        editors.equipStock.WriteEquipStockBlock();
    else if (!controls.Label7[0]->isHidden())
        editors.itemStock.WriteItemStockBlock();
    else if (controls.Label5->text() == QStringLiteral("修改现金"))
        editors.cash.WriteCashBlock();
    else if (controls.Label5->text() == QStringLiteral("修改回合数"))
        editors.turnCount.WriteTurnBlock();
    else if (controls.Label5->text() == QStringLiteral("修改忠奸值"))
        editors.loyalty.WriteLoyaltyByte();
}
