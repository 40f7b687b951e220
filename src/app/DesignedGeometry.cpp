// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedGeometry.h"

#include "../editors/Twips.h"

#include <QtGlobal>

namespace {

// One control's designed rectangle, keyed by the object name the window gives that control. All
// four numbers are twips on the client area, and they become pixels only when designedGeometry
// looks the row up.
struct Placement {
    // The exact object name, index included: "abilityFields[0]" matches only a control named with
    // that bracketed text. Renaming a control without renaming its row here makes designedGeometry
    // stop the program.
    const char *name;
    // Left and top give where the rectangle starts; width and height give its extent. All are
    // plain ints, so rows stay compile-time constants in kDesign.
    int left;
    int top;
    int width;
    int height;
};

// Every control's place on the client area, in twips, as the window was
// designed. A screen's controls share the area with the other screens'.
constexpr Placement kDesign[] = {
    // Shared by every screen.
    {"titleLabel", 600, 150, 3525, 405},
    {"noticeLabel", 0, 600, 6375, 270},
    {"saveButton", 4200, 100, 1450, 405},
    // Generals.
    {"generalSelector", 1900, 100, 1600, 360},
    {"maxHpLabel", 105, 1425, 885, 405},
    {"maxHpField", 1050, 1425, 820, 405},
    {"maxMpLabel", 2100, 1425, 885, 405},
    {"maxMpField", 3030, 1425, 820, 405},
    {"levelLabel", 4095, 1425, 885, 405},
    {"levelField", 5050, 1425, 800, 405},
    {"abilityLabels[0]", 105, 1920, 885, 405},
    {"abilityLabels[1]", 105, 2415, 885, 405},
    {"abilityLabels[2]", 105, 2925, 885, 405},
    {"abilityLabels[3]", 105, 3420, 885, 405},
    {"abilityLabels[4]", 105, 3915, 885, 405},
    {"abilityFields[0]", 1050, 1920, 820, 405},
    {"abilityFields[1]", 1050, 2415, 820, 405},
    {"abilityFields[2]", 1050, 2925, 820, 405},
    {"abilityFields[3]", 1050, 3420, 820, 405},
    {"abilityFields[4]", 1050, 3915, 820, 405},
    {"attributeLabels[0]", 2100, 1920, 885, 405},
    {"attributeLabels[1]", 2100, 2415, 885, 405},
    {"attributeLabels[2]", 2100, 2925, 885, 405},
    {"attributeLabels[3]", 2100, 3420, 885, 405},
    {"attributeLabels[4]", 2100, 3915, 885, 405},
    {"attributeFields[0]", 3030, 1920, 820, 405},
    {"attributeFields[1]", 3030, 2415, 820, 405},
    {"attributeFields[2]", 3030, 2925, 820, 405},
    {"attributeFields[3]", 3030, 3420, 820, 405},
    {"attributeFields[4]", 3030, 3915, 820, 405},
    {"unitClassLabel", 4080, 1920, 600, 405},
    {"equipmentLabels[0]", 4080, 2415, 600, 405},
    {"equipmentLabels[1]", 4080, 2925, 600, 405},
    {"equipmentLabels[2]", 4080, 3420, 600, 405},
    {"unitClassSelector", 4720, 1920, 1750, 405},
    {"equipmentSelectors[0]", 4720, 2415, 1750, 405},
    {"equipmentSelectors[1]", 4720, 2925, 1750, 405},
    {"equipmentSelectors[2]", 4720, 3420, 1750, 405},
    {"enabledCheck", 4440, 3915, 2000, 405},
    // Equipment stock.
    {"allEquipmentLabel", 1100, 1100, 1200, 375},
    {"stockLabel", 4100, 1100, 1200, 375},
    {"allEquipmentList", 900, 1500, 1800, 2800},
    {"stockList", 3900, 1500, 1800, 2800},
    {"addButton", 3000, 2500, 600, 280},
    {"removeButton", 3000, 2900, 600, 280},
    // Item stock: three columns of 6, 6 and 5, each label left of its field.
    {"itemLabels[0]", 105, 1425, 885, 405},
    {"itemCountFields[0]", 1035, 1425, 820, 405},
    {"itemLabels[1]", 105, 1920, 885, 405},
    {"itemCountFields[1]", 1035, 1920, 820, 405},
    {"itemLabels[2]", 105, 2415, 885, 405},
    {"itemCountFields[2]", 1035, 2415, 820, 405},
    {"itemLabels[3]", 105, 2910, 885, 405},
    {"itemCountFields[3]", 1035, 2910, 820, 405},
    {"itemLabels[4]", 105, 3405, 885, 405},
    {"itemCountFields[4]", 1035, 3405, 820, 405},
    {"itemLabels[5]", 105, 3900, 885, 405},
    {"itemCountFields[5]", 1035, 3900, 820, 405},
    {"itemLabels[6]", 2100, 1425, 885, 405},
    {"itemCountFields[6]", 3030, 1425, 820, 405},
    {"itemLabels[7]", 2100, 1920, 885, 405},
    {"itemCountFields[7]", 3030, 1920, 820, 405},
    {"itemLabels[8]", 2100, 2415, 885, 405},
    {"itemCountFields[8]", 3030, 2415, 820, 405},
    {"itemLabels[9]", 2100, 2910, 885, 405},
    {"itemCountFields[9]", 3030, 2910, 820, 405},
    {"itemLabels[10]", 2100, 3405, 885, 405},
    {"itemCountFields[10]", 3030, 3405, 820, 405},
    {"itemLabels[11]", 2100, 3900, 885, 405},
    {"itemCountFields[11]", 3030, 3900, 820, 405},
    {"itemLabels[12]", 4095, 1425, 885, 405},
    {"itemCountFields[12]", 5025, 1425, 820, 405},
    {"itemLabels[13]", 4095, 1920, 885, 405},
    {"itemCountFields[13]", 5025, 1920, 820, 405},
    {"itemLabels[14]", 4095, 2415, 885, 405},
    {"itemCountFields[14]", 5025, 2415, 820, 405},
    {"itemLabels[15]", 4095, 2910, 885, 405},
    {"itemCountFields[15]", 5025, 2910, 820, 405},
    {"itemLabels[16]", 4095, 3405, 885, 405},
    {"itemCountFields[16]", 5025, 3405, 820, 405},
    // Cash, turn count and loyalty.
    {"valueCaption", 600, 1650, 2000, 375},
    {"valueField", 2700, 1600, 1500, 495},
};

} // namespace

// Scans kDesign from the start and converts the first row whose name equals the given one. For
// "saveButton" it passes 4200, 100, 1450 and 405 to twipsRect and returns the pixel rectangle that
// gives. Each call walks the table afresh, so a lookup costs one pass over it; the names are
// unique, so the row order never changes a result.
QRect designedGeometry(const QString &name)
{
    // Rows from different screens may overlap, since screens share the client area; the name alone
    // picks the row.
    for (const Placement &p : kDesign) {
        // The match is exact and case-sensitive, and comparing against QLatin1String builds no
        // QString for each row.
        if (name == QLatin1String(p.name))
            return twipsRect(p.left, p.top, p.width, p.height);
    }
    // An unknown name is a mistake in the code, not something a player can cause. qFatal ends the
    // process, which is why no value is returned after the loop.
    qFatal("no designed place for %s", qPrintable(name));
}
