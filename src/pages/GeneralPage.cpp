// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralPage.h"

#include "NarrowArrowStyle.h"
#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// Builds every control, tells the base which entries count as edits, then places them. The
// selectors stay empty and the ability captions blank until showNames.
GeneralPage::GeneralPage(QWidget *clientArea)
    : Page(clientArea)
{
    setObjectName(QStringLiteral("generalPage"));
    generalSelector = makeControl<QComboBox>(this, QStringLiteral("generalSelector"), songFont(12, true));
    generalSelector->setAccessibleName(tr("选择武将"));

    // One loop builds the ability row and the attribute row of each line together, indexing both
    // arrays by i, so it needs AbilityCount and AttributeCount to be equal.
    const QString attributes[AttributeCount] = {tr("武力"), tr("统率"), tr("智力"), tr("敏捷"), tr("运气")};
    for (int i = 0; i < AbilityCount; ++i) {
        abilityLabels[i] = makeLabel(this, indexedName("abilityLabels", i));
        abilityFields[i] = makeNumberField(this, indexedName("abilityFields", i));
        labelControl(abilityLabels[i], abilityFields[i], QString()); // the game's, once a save is open
        attributeLabels[i] = makeLabel(this, indexedName("attributeLabels", i));
        attributeFields[i] = makeNumberField(this, indexedName("attributeFields", i));
        labelControl(attributeLabels[i], attributeFields[i], attributes[i]);
    }

    maxHpLabel = makeLabel(this, QStringLiteral("maxHpLabel"));
    maxHpField = makeNumberField(this, QStringLiteral("maxHpField"));
    labelControl(maxHpLabel, maxHpField, tr("HPMax"));
    maxMpLabel = makeLabel(this, QStringLiteral("maxMpLabel"));
    maxMpField = makeNumberField(this, QStringLiteral("maxMpField"));
    labelControl(maxMpLabel, maxMpField, tr("MPMax"));

    levelLabel = makeLabel(this, QStringLiteral("levelLabel"));
    levelField = makeNumberField(this, QStringLiteral("levelField"));
    useButtonTextColour(levelField);
    labelControl(levelLabel, levelField, tr("等级"));

    unitClassSelector = makeControl<QComboBox>(this, QStringLiteral("unitClassSelector"));
    useButtonTextColour(unitClassSelector);
    for (int i = 0; i < EquipmentSlotCount; ++i)
        equipmentSelectors[i] = makeControl<QComboBox>(this, indexedName("equipmentSelectors", i));
    unitClassLabel = makeLabel(this, QStringLiteral("unitClassLabel"));
    labelControl(unitClassLabel, unitClassSelector, tr("兵种"));
    const QString equipmentKinds[EquipmentSlotCount] = {tr("武器"), tr("护具"), tr("辅助")};
    for (int i = 0; i < EquipmentSlotCount; ++i) {
        equipmentLabels[i] = makeLabel(this, indexedName("equipmentLabels", i));
        labelControl(equipmentLabels[i], equipmentSelectors[i], equipmentKinds[i]);
    }

    // Every name whole in its selector, whatever the style's arrow.
    auto *selectorStyle = new NarrowArrowStyle;
    // QWidget::setStyle does not take ownership, so the page owns the one style the five selectors
    // share, and the style is deleted with the page.
    selectorStyle->setParent(this);
    for (QComboBox *selector :
         {generalSelector, unitClassSelector, equipmentSelectors[0], equipmentSelectors[1], equipmentSelectors[2]})
        selector->setStyle(selectorStyle);

    enabledCheck = makeControl<QCheckBox>(this, QStringLiteral("enabledCheck"), songFont(12, true));
    enabledCheck->setText(tr("启用该武将"));

    // numberFields, indexed by showGeneral, holds abilities at 0–4, attributes at 5–9, then max HP
    // at 10, max MP at 11 and the level at 12. Callers pass the numbers in this order.
    numberFields = {abilityFields.begin(), abilityFields.end()};
    numberFields.append({attributeFields.begin(), attributeFields.end()});
    numberFields.append({maxHpField, maxMpField, levelField});

    // Index changes reach generalChosen. showNames, chooseGeneral and forgetNames block the
    // selector's signals, so only the player's choice is forwarded.
    connect(generalSelector, &QComboBox::currentIndexChanged, this, &GeneralPage::generalChosen);
    // The general selector is left out of the reported entries: choosing another general is not an
    // edit of the one shown.
    QList<QWidget *> entries{numberFields.cbegin(), numberFields.cend()};
    entries.append(
        {unitClassSelector, equipmentSelectors[0], equipmentSelectors[1], equipmentSelectors[2], enabledCheck});
    reportEditsOf(entries);
    // The grayed state only ever comes from a record; a click makes the
    // box checked or unchecked, never grayed again.
    connect(enabledCheck, &QCheckBox::clicked, this, [this] { enabledCheck->setTristate(false); });

    placeControls();
}

// Where each control sits, in twips: left, top, width, height.
void GeneralPage::placeControls()
{
    place(generalSelector, 1900, 100, 1600, 360);
    // The top row holds max HP, max MP and the level. Below it, five rows about 500 twips apart
    // hold the abilities on the left, the attributes in the middle, and the class, equipment and
    // check box on the right.
    place(maxHpLabel, 105, 1425, 885, 405);
    place(maxHpField, 1050, 1425, 820, 405);
    place(maxMpLabel, 2100, 1425, 885, 405);
    place(maxMpField, 3030, 1425, 820, 405);
    place(levelLabel, 4095, 1425, 885, 405);
    place(levelField, 5050, 1425, 800, 405);
    place(abilityLabels[0], 105, 1920, 885, 405);
    place(abilityLabels[1], 105, 2415, 885, 405);
    place(abilityLabels[2], 105, 2925, 885, 405);
    place(abilityLabels[3], 105, 3420, 885, 405);
    place(abilityLabels[4], 105, 3915, 885, 405);
    place(abilityFields[0], 1050, 1920, 820, 405);
    place(abilityFields[1], 1050, 2415, 820, 405);
    place(abilityFields[2], 1050, 2925, 820, 405);
    place(abilityFields[3], 1050, 3420, 820, 405);
    place(abilityFields[4], 1050, 3915, 820, 405);
    place(attributeLabels[0], 2100, 1920, 885, 405);
    place(attributeLabels[1], 2100, 2415, 885, 405);
    place(attributeLabels[2], 2100, 2925, 885, 405);
    place(attributeLabels[3], 2100, 3420, 885, 405);
    place(attributeLabels[4], 2100, 3915, 885, 405);
    place(attributeFields[0], 3030, 1920, 820, 405);
    place(attributeFields[1], 3030, 2415, 820, 405);
    place(attributeFields[2], 3030, 2925, 820, 405);
    place(attributeFields[3], 3030, 3420, 820, 405);
    place(attributeFields[4], 3030, 3915, 820, 405);
    // The right column's labels are narrower, 600 twips, so its selectors begin at 4720 and take
    // 1750 of the width.
    place(unitClassLabel, 4080, 1920, 600, 405);
    place(equipmentLabels[0], 4080, 2415, 600, 405);
    place(equipmentLabels[1], 4080, 2925, 600, 405);
    place(equipmentLabels[2], 4080, 3420, 600, 405);
    place(unitClassSelector, 4720, 1920, 1750, 405);
    place(equipmentSelectors[0], 4720, 2415, 1750, 405);
    place(equipmentSelectors[1], 4720, 2925, 1750, 405);
    place(equipmentSelectors[2], 4720, 3420, 1750, 405);
    place(enabledCheck, 4440, 3915, 2000, 405);
}

// EditorScreen parents the title to this page and sets the title as the selector's buddy.
QWidget *GeneralPage::titledControl() const
{
    return generalSelector;
}

QList<QWidget *> GeneralPage::tabOrder(QWidget *saveButton) const
{
    // EditorScreen::addPage chains this list pair by pair. Tab runs from the first ability field
    // to the first attribute field, max HP, "保存修改" and the selector. It then goes through the
    // remaining abilities and attributes, max MP, the three equipment selectors, the check box,
    // the level and the class.
    QList<QWidget *> order{abilityFields[0], attributeFields[0], maxHpField, saveButton, generalSelector};
    for (int i = 1; i < AbilityCount; ++i)
        order.append(abilityFields[i]);
    for (int i = 1; i < AttributeCount; ++i)
        order.append(attributeFields[i]);
    order.append({maxMpField, equipmentSelectors[0], equipmentSelectors[1], equipmentSelectors[2], enabledCheck,
                  levelField, unitClassSelector});
    return order;
}

// An empty general list also reads as no names shown.
bool GeneralPage::showsNames() const
{
    return generalSelector->count() > 0;
}

void GeneralPage::showNames(const GeneralNames &names)
{
    const ShowingValues showing(*this);
    for (int i = 0; i < AbilityCount; ++i)
        setCaption(abilityLabels[i], names.abilities[i]);
    // QComboBox::clear and addItems emit currentIndexChanged (to -1, then to 0 when an empty box
    // is filled). The blocker keeps these from reaching generalChosen and the edit reports.
    const auto fill = [](QComboBox *selector, const QStringList &entries) {
        const QSignalBlocker quiet(selector);
        selector->clear();
        selector->addItems(entries);
    };
    // Each filled selector is left at its first entry, index 0, until chooseGeneral or showChoices
    // sets another.
    fill(generalSelector, names.generals);
    fill(unitClassSelector, names.unitClasses);
    for (int i = 0; i < EquipmentSlotCount; ++i)
        fill(equipmentSelectors[i], names.equipment[i]);
}

// Returns -1 when the selector is empty, as after forgetNames.
int GeneralPage::chosenGeneral() const
{
    return generalSelector->currentIndex();
}

// Blocked, so setting the selector from code does not send generalChosen back to the caller.
void GeneralPage::chooseGeneral(int number)
{
    const QSignalBlocker quiet(generalSelector);
    generalSelector->setCurrentIndex(number);
}

// numbers.value(i) gives 0 past the list's end: with 12 numbers, the level field at index 12 is
// given 0.
void GeneralPage::showGeneral(const QList<qint64> &numbers, const GeneralChoices &choices)
{
    const ShowingValues showing(*this);
    for (qsizetype i = 0; i < numberFields.size(); ++i)
        showNumber(i, numbers.value(i));
    showChoices(choices);
}

void GeneralPage::showChoices(const GeneralChoices &choices)
{
    const ShowingValues showing(*this);
    // Tristate only for a grayed record, so a record read as checked or unchecked never offers the
    // grayed state on a click.
    enabledCheck->setTristate(choices.enabled == Qt::PartiallyChecked);
    enabledCheck->setCheckState(choices.enabled);
    // An index of -1 leaves the selector showing no entry.
    unitClassSelector->setCurrentIndex(choices.unitClass);
    for (int i = 0; i < EquipmentSlotCount; ++i)
        equipmentSelectors[i]->setCurrentIndex(choices.equipment[i]);
}

// enabled stays PartiallyChecked while the player has not clicked the box on a grayed record.
GeneralChoices GeneralPage::choices() const
{
    return {enabledCheck->checkState(),
            unitClassSelector->currentIndex(),
            {equipmentSelectors[0]->currentIndex(), equipmentSelectors[1]->currentIndex(),
             equipmentSelectors[2]->currentIndex()}};
}

// Only the selectors are emptied, each blocked so generalChosen(-1) is not sent. The ability
// captions and the numbers stay until the next showNames and showGeneral.
void GeneralPage::forgetNames()
{
    const ShowingValues showing(*this);
    for (QComboBox *selector :
         {generalSelector, unitClassSelector, equipmentSelectors[0], equipmentSelectors[1], equipmentSelectors[2]}) {
        const QSignalBlocker quiet(selector);
        selector->clear();
    }
}
