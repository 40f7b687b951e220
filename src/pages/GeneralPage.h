// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

#include <QCoreApplication>
#include <array>

class QCheckBox;
class QComboBox;

// "修改武将": one general's numbers, class and equipment.
class GeneralPage : public Page {
    Q_DECLARE_TR_FUNCTIONS(GeneralPage)

public:
    explicit GeneralPage(QWidget *clientArea);

    QWidget *titledControl() const override;
    int titleLeft() const override { return 600; }
    void forgetNames() override;
    QList<QWidget *> tabOrder(QWidget *saveButton) const override;

    QComboBox *generalSelector;
    std::array<QLabel *, 5> abilityLabels;
    std::array<QLineEdit *, 5> abilityFields;
    std::array<QLabel *, 5> attributeLabels;
    std::array<QLineEdit *, 5> attributeFields;
    QLabel *maxHpLabel;
    QLineEdit *maxHpField;
    QLabel *maxMpLabel;
    QLineEdit *maxMpField;
    QLabel *levelLabel;
    QLineEdit *levelField;
    QLabel *unitClassLabel;
    QComboBox *unitClassSelector;
    std::array<QLabel *, 3> equipmentLabels;
    std::array<QComboBox *, 3> equipmentSelectors; // weapon, armour, auxiliary
    QCheckBox *enabledCheck;                       // "启用该武将"

private:
    void placeControls();
};
