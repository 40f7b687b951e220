// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;

// The window's controls as the editing functions see them. The window makes
// and places each screen's controls the first time that screen is needed
// (start-up makes only what the welcome screen shows); each function only
// shows its own group, sets the title and fills its fields.
struct ControlSet {
    // Shared by every screen.
    QLabel *titleLabel = nullptr;
    QLabel *noticeLabel = nullptr;     // red
    QPushButton *saveButton = nullptr; // "保存修改"
    QMenu *functionMenu = nullptr;     // "功能(&E)"

    // Generals.
    QComboBox *generalSelector = nullptr;
    std::array<QLabel *, 5> abilityLabels{};
    std::array<QLineEdit *, 5> abilityFields{};
    std::array<QLabel *, 5> attributeLabels{};
    std::array<QLineEdit *, 5> attributeFields{};
    QLabel *maxHpLabel = nullptr;
    QLineEdit *maxHpField = nullptr;
    QLabel *maxMpLabel = nullptr;
    QLineEdit *maxMpField = nullptr;
    QLabel *levelLabel = nullptr;
    QLineEdit *levelField = nullptr;
    QLabel *unitClassLabel = nullptr;
    QComboBox *unitClassSelector = nullptr;
    std::array<QLabel *, 3> equipmentLabels{};
    std::array<QComboBox *, 3> equipmentSelectors{}; // weapon, armour, auxiliary
    QCheckBox *enabledCheck = nullptr;               // "启用该武将"

    // Equipment stock.
    QLabel *allEquipmentLabel = nullptr;
    QListWidget *allEquipmentList = nullptr; // every piece the game has
    QLabel *stockLabel = nullptr;
    QListWidget *stockList = nullptr;
    QPushButton *addButton = nullptr;    // ">>"
    QPushButton *removeButton = nullptr; // "<<"

    // Item stock.
    std::array<QLabel *, 17> itemLabels{};
    std::array<QLineEdit *, 17> itemCountFields{};

    // Cash, turn count and loyalty share one caption and one field.
    QLabel *valueCaption = nullptr;
    QLineEdit *valueField = nullptr;

    enum class Screen { Welcome, General, EquipStock, ItemStock, SingleValue };

    // The editing function on screen, None on the welcome screen; "保存修改"
    // saves this function. Cash, turn count and loyalty share one screen.
    enum class Function { None, General, EquipStock, ItemStock, Cash, TurnCount, Loyalty };
    Function shownFunction = Function::None;

    // Makes the controls of a screen, set by the window.
    std::function<void(Screen)> createScreen;

    // Makes a screen's controls unless they exist already; a screen's
    // pointers above are null until then.
    void ensure(Screen screen);
    bool exists(Screen screen) const { return made[int(screen)]; }

    // Notes the function and shows the controls of its screen, hiding those
    // of every other. The title labels the general selector on the general
    // screen and no control elsewhere; noticeLabel and saveButton are left
    // alone.
    void showFunction(Function function);

    // Sets the title label's caption and its left edge (in twips).
    void setTitle(const QString &caption, int leftTwips);

    // Sets a label's caption; the control it labels is then announced by
    // screen readers under the same name.
    static void setCaption(QLabel *label, const QString &caption);

private:
    static Screen screenOf(Function function);
    QList<QWidget *> screenControls(Screen screen) const;

    std::array<bool, 5> made{true, false, false, false, false};
};
