// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowControls.h"

#include "DesignedGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>
#include <type_traits>

namespace {

// The face is asked for by the name "宋体"; which face draws it depends on the substitutions
// createSharedControls installs.
QFont songFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each control is a child of the client, so the client owns and deletes it. Its object name is
// also the key for its designed geometry, and it stays hidden until a screen shows it.
template <typename W>
W *makeControl(QWidget *client, const QString &name, const QFont &font = songFont(14.25))
{
    auto *control = new W(client);
    control->setObjectName(name);
    // A save dropped anywhere on the window is the window's to open; no
    // edit field takes its path as text.
    control->setAcceptDrops(false);
    // The name must be one designedGeometry knows, such as "maxHpField" or an indexed name.
    control->setGeometry(designedGeometry(name));
    control->setFont(font);
    control->hide();
    // Edit fields take text of any length (Qt's default stops at 32767).
    if constexpr (std::is_same_v<W, QLineEdit>)
        control->setMaxLength(std::numeric_limits<int>::max());
    return control;
}

// indexed("abilityLabels", 2) gives "abilityLabels[2]", the name its geometry is looked up by.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

// Labels keep their text at the top left of their designed rectangle.
QLabel *makeLabel(QWidget *client, const QString &name, const QFont &font = songFont(14.25))
{
    auto *label = makeControl<QLabel>(client, name, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The label names the control beside it, also for screen readers.
void labelControl(QLabel *label, QWidget *labelled, const QString &caption = QString())
{
    // The buddy is where a mnemonic in the label's text moves focus.
    label->setBuddy(labelled);
    ControlSet::setCaption(label, caption);
}

// Text in the system's button-text colour.
void useButtonTextColour(QWidget *control)
{
    QPalette palette = control->palette();
    // Only the Text role changes, so the field's background and other colours stay the system's
    // own.
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    control->setPalette(palette);
}

void createGeneralControls(QWidget *client, ControlSet &c)
{
    // The selector has no label beside it, so screen readers get its name this way.
    c.generalSelector = makeControl<QComboBox>(client, QStringLiteral("generalSelector"), songFont(12, true));
    c.generalSelector->setAccessibleName(QStringLiteral("选择武将"));

    // Entries 1 and 2 have no caption here, so their labels are given empty captions.
    const QString abilities[5] = {QStringLiteral("攻击"), QString(), QString(), QStringLiteral("爆发"),
                                  QStringLiteral("士气")};
    const QString attributes[5] = {QStringLiteral("武力"), QStringLiteral("统率"), QStringLiteral("智力"),
                                   QStringLiteral("敏捷"), QStringLiteral("运气")};
    // Each label is made before its field but named to it only once both exist, since setBuddy
    // needs the field.
    for (int i = 0; i < 5; ++i) {
        c.abilityLabels[i] = makeLabel(client, indexed("abilityLabels", i));
        c.abilityFields[i] = makeControl<QLineEdit>(client, indexed("abilityFields", i));
        labelControl(c.abilityLabels[i], c.abilityFields[i], abilities[i]);
        c.attributeLabels[i] = makeLabel(client, indexed("attributeLabels", i));
        c.attributeFields[i] = makeControl<QLineEdit>(client, indexed("attributeFields", i));
        labelControl(c.attributeLabels[i], c.attributeFields[i], attributes[i]);
    }

    c.maxHpLabel = makeLabel(client, QStringLiteral("maxHpLabel"));
    c.maxHpField = makeControl<QLineEdit>(client, QStringLiteral("maxHpField"));
    labelControl(c.maxHpLabel, c.maxHpField, QStringLiteral("HPMax"));
    c.maxMpLabel = makeLabel(client, QStringLiteral("maxMpLabel"));
    c.maxMpField = makeControl<QLineEdit>(client, QStringLiteral("maxMpField"));
    labelControl(c.maxMpLabel, c.maxMpField, QStringLiteral("MPMax"));

    c.levelLabel = makeLabel(client, QStringLiteral("levelLabel"));
    c.levelField = makeControl<QLineEdit>(client, QStringLiteral("levelField"));
    // The level field, like the class selector below, shows its text in the button-text colour
    // rather than the usual text colour.
    useButtonTextColour(c.levelField);
    labelControl(c.levelLabel, c.levelField, QStringLiteral("等级"));

    c.unitClassSelector = makeControl<QComboBox>(client, QStringLiteral("unitClassSelector"));
    useButtonTextColour(c.unitClassSelector);
    // The three selectors follow the order of equipmentKinds: selector 0 is labelled "武器", 1 "护具",
    // 2 "辅助".
    for (int i = 0; i < 3; ++i)
        c.equipmentSelectors[i] = makeControl<QComboBox>(client, indexed("equipmentSelectors", i));
    c.unitClassLabel = makeLabel(client, QStringLiteral("unitClassLabel"));
    labelControl(c.unitClassLabel, c.unitClassSelector, QStringLiteral("兵种"));
    const QString equipmentKinds[3] = {QStringLiteral("武器"), QStringLiteral("护具"), QStringLiteral("辅助")};
    for (int i = 0; i < 3; ++i) {
        c.equipmentLabels[i] = makeLabel(client, indexed("equipmentLabels", i));
        labelControl(c.equipmentLabels[i], c.equipmentSelectors[i], equipmentKinds[i]);
    }

    // The check box carries its own text, so it has no separate label.
    c.enabledCheck = makeControl<QCheckBox>(client, QStringLiteral("enabledCheck"), songFont(12, true));
    c.enabledCheck->setText(QStringLiteral("启用该武将"));
}

void createEquipStockControls(QWidget *client, ControlSet &c)
{
    // Both lists exist before their labels, which labelControl then makes their buddies.
    c.allEquipmentList = makeControl<QListWidget>(client, QStringLiteral("allEquipmentList"));
    c.stockList = makeControl<QListWidget>(client, QStringLiteral("stockList"));
    c.allEquipmentLabel = makeLabel(client, QStringLiteral("allEquipmentLabel"), songFont(14.25, true));
    c.stockLabel = makeLabel(client, QStringLiteral("stockLabel"), songFont(14.25, true));
    labelControl(c.allEquipmentLabel, c.allEquipmentList, QStringLiteral("装备列表"));
    labelControl(c.stockLabel, c.stockList, QStringLiteral("库存列表"));
    // The two buttons keep the window's own font.
    c.addButton = makeControl<QPushButton>(client, QStringLiteral("addButton"), QFont());
    c.removeButton = makeControl<QPushButton>(client, QStringLiteral("removeButton"), QFont());
    c.addButton->setText(QStringLiteral(">>"));
    c.removeButton->setText(QStringLiteral("<<"));
    c.addButton->setAccessibleDescription(QStringLiteral("添加装备"));
    c.removeButton->setAccessibleDescription(QStringLiteral("删除装备"));
}

void createItemStockControls(QWidget *client, ControlSet &c)
{
    // Seventeen item rows; each label is tied to its count field with setBuddy alone, so no
    // caption is set here.
    for (int i = 0; i < 17; ++i) {
        c.itemLabels[i] = makeLabel(client, indexed("itemLabels", i));
        c.itemCountFields[i] = makeControl<QLineEdit>(client, indexed("itemCountFields", i));
        c.itemLabels[i]->setBuddy(c.itemCountFields[i]);
    }
}

void createSingleValueControls(QWidget *client, ControlSet &c)
{
    // The caption is tied to its field with setBuddy alone, so no caption is set here either.
    c.valueCaption = makeLabel(client, QStringLiteral("valueCaption"));
    c.valueField = makeControl<QLineEdit>(client, QStringLiteral("valueField"));
    c.valueCaption->setBuddy(c.valueField);
}

void makeSharedControls(QWidget *client, ControlSet &c)
{
    // The title and notice are shown at once, unlike every control makeControl leaves hidden,
    // since they are made outside any one screen.
    c.titleLabel = makeLabel(client, QStringLiteral("titleLabel"), songFont(14.25, true));
    c.noticeLabel = makeLabel(client, QStringLiteral("noticeLabel"), songFont(10.5));
    QPalette red = c.noticeLabel->palette();
    // Only the notice's text colour turns red; the rest of its palette is the window's.
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    c.noticeLabel->setPalette(red);
    c.titleLabel->show();
    c.noticeLabel->show();

    // The save button is made hidden like the screen controls.
    c.saveButton = makeControl<QPushButton>(client, QStringLiteral("saveButton"), songFont(10.5, true));
    c.saveButton->setText(QStringLiteral("保存修改"));
}

// The order Tab follows among the visible controls, of the controls made
// so far.
void setTabOrder(const ControlSet &c)
{
    // The chain starts with the first ability field, the first attribute field, max HP, save and
    // the general selector; the remaining ability and attribute fields come after.
    QList<QWidget *> order{c.abilityFields[0], c.attributeFields[0], c.maxHpField, c.saveButton, c.generalSelector};
    for (int i = 1; i < 5; ++i)
        order.append(c.abilityFields[i]);
    for (int i = 1; i < 5; ++i)
        order.append(c.attributeFields[i]);
    order.append(c.maxMpField);
    order.append({c.equipmentSelectors[0], c.equipmentSelectors[1], c.equipmentSelectors[2], c.enabledCheck,
                  c.levelField, c.unitClassSelector});
    order.append({c.itemCountFields[0], c.itemCountFields[1], c.itemCountFields[2], c.allEquipmentList, c.stockList,
                  c.addButton, c.removeButton});
    for (int i = 3; i < 17; ++i)
        order.append(c.itemCountFields[i]);
    order.append(c.valueField);
    // Controls of screens not yet made are still null and are dropped here, so setTabOrder is only
    // given widgets that exist.
    order.removeAll(nullptr);
    // Neighbours are chained in pairs: for [a, b, c] the calls are (a, b) then (b, c).
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

// The substitutions apply to the whole process and are installed before any control is made, so
// every control that asks for "宋体" finds a face.
ControlSet createSharedControls(QWidget *client)
{
    // The window asks for "宋体"; where it is missing, another Song-style
    // face with Simplified-Chinese glyphs stands in.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    // The set holds only pointers; the widgets belong to the client through their parent.
    ControlSet controls;
    makeSharedControls(client, controls);
    return controls;
}

// Adds one screen's controls to the set; the shared ones already made stay as they were.
void createScreenControls(QWidget *client, ControlSet &controls, ControlSet::Screen screen)
{
    switch (screen) {
    case ControlSet::Screen::Welcome:
        // The welcome screen makes no controls and returns before the tab order is set again.
        return;
    case ControlSet::Screen::General:
        createGeneralControls(client, controls);
        break;
    case ControlSet::Screen::EquipStock:
        createEquipStockControls(client, controls);
        break;
    case ControlSet::Screen::ItemStock:
        createItemStockControls(client, controls);
        break;
    case ControlSet::Screen::SingleValue:
        createSingleValueControls(client, controls);
        break;
    }
    // The chain is rebuilt each time, taking in every control made for any screen so far.
    setTabOrder(controls);
}
