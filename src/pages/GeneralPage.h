// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/GeneralShape.h"
#include "Page.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;

// The names a save's game gives the page: its abilities' captions in the
// order its records keep them, its generals, unit classes and equipment
// (weapons, armour, auxiliaries, each list ending in a blank for "none").
struct GeneralNames {
    std::array<QString, AbilityCount> abilities;
    QStringList generals;
    QStringList unitClasses;
    std::array<QStringList, EquipmentSlotCount> equipment;
};

// What the page shows of a general besides the numbers, and what the player
// chose there; numberTexts() gives the numbers' entries.
struct GeneralChoices {
    Qt::CheckState enabled;
    int unitClass; // -1: none of the list
    std::array<int, EquipmentSlotCount> equipment;
};

// "修改武将": one general's numbers, class and equipment.
class GeneralPage : public Page {
    Q_OBJECT

public:
    explicit GeneralPage(QWidget *clientArea);

    QWidget *titledControl() const override;
    int titleLeft() const override { return 600; }
    void forgetNames() override;
    QList<QWidget *> tabOrder(QWidget *saveButton) const override;

    // Whether the selectors hold a game's names (until forgetNames).
    bool showsNames() const;
    // Fills the selectors, telling nobody.
    void showNames(const GeneralNames &names);
    int chosenGeneral() const;
    // Chooses general n in the selector, telling nobody.
    void chooseGeneral(int number);
    // Shows one general: the numbers in the number fields' order (the five
    // abilities, the five attributes, max HP, max MP and the level), and
    // the choices.
    void showGeneral(const QList<qint64> &numbers, const GeneralChoices &choices);
    GeneralChoices choices() const;
    // Shows these choices in the selectors and the check box, telling
    // nobody; the number fields stay as they are.
    void showChoices(const GeneralChoices &choices);

signals:
    // The player chose another general in the selector.
    void generalChosen(int number);

private:
    void placeControls();

    QComboBox *generalSelector;
    std::array<QLabel *, AbilityCount> abilityLabels;
    std::array<QLineEdit *, AbilityCount> abilityFields;
    std::array<QLabel *, AttributeCount> attributeLabels;
    std::array<QLineEdit *, AttributeCount> attributeFields;
    QLabel *maxHpLabel;
    QLineEdit *maxHpField;
    QLabel *maxMpLabel;
    QLineEdit *maxMpField;
    QLabel *levelLabel;
    QLineEdit *levelField;
    QLabel *unitClassLabel;
    QComboBox *unitClassSelector;
    std::array<QLabel *, EquipmentSlotCount> equipmentLabels;
    std::array<QComboBox *, EquipmentSlotCount> equipmentSelectors; // weapon, armour, auxiliary
    QCheckBox *enabledCheck;                                        // "启用该武将"
};
