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

QFont SongFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <typename W>
W *Make(QWidget *client, const QString &name, const QFont &font = SongFont(14.25))
{
    auto *control = new W(client);
    control->setObjectName(name);
    // A save dropped anywhere on the window is the window's to open; no
    // edit field takes its path as text.
    control->setAcceptDrops(false);
    control->setGeometry(DesignedGeometry(name));
    control->setFont(font);
    control->hide();
    // Edit fields take text of any length (Qt's default stops at 32767).
    if constexpr (std::is_same_v<W, QLineEdit>)
        control->setMaxLength(std::numeric_limits<int>::max());
    return control;
}

QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(index);
}

QLabel *MakeLabel(QWidget *client, const QString &name, const QFont &font = SongFont(14.25))
{
    auto *label = Make<QLabel>(client, name, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The label names the control beside it, also for screen readers.
void Label(QLabel *label, QWidget *labelled, const QString &caption = QString())
{
    label->setBuddy(labelled);
    ControlSet::SetCaption(label, caption);
}

// Text in the system's button-text colour.
void UseButtonTextColour(QWidget *control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    control->setPalette(palette);
}

void CreateGeneralControls(QWidget *client, ControlSet &c)
{
    c.generalSelector = Make<QComboBox>(client, QStringLiteral("generalSelector"), SongFont(12, true));
    c.generalSelector->setAccessibleName(QStringLiteral("选择武将"));

    const QString abilities[5] = {QStringLiteral("攻击"), QString(), QString(), QStringLiteral("爆发"),
                                  QStringLiteral("士气")};
    const QString attributes[5] = {QStringLiteral("武力"), QStringLiteral("统率"), QStringLiteral("智力"),
                                   QStringLiteral("敏捷"), QStringLiteral("运气")};
    for (int i = 0; i < 5; ++i) {
        c.abilityLabels[i] = MakeLabel(client, Indexed("abilityLabels", i));
        c.abilityFields[i] = Make<QLineEdit>(client, Indexed("abilityFields", i));
        Label(c.abilityLabels[i], c.abilityFields[i], abilities[i]);
        c.attributeLabels[i] = MakeLabel(client, Indexed("attributeLabels", i));
        c.attributeFields[i] = Make<QLineEdit>(client, Indexed("attributeFields", i));
        Label(c.attributeLabels[i], c.attributeFields[i], attributes[i]);
    }

    c.maxHpLabel = MakeLabel(client, QStringLiteral("maxHpLabel"));
    c.maxHpField = Make<QLineEdit>(client, QStringLiteral("maxHpField"));
    Label(c.maxHpLabel, c.maxHpField, QStringLiteral("HPMax"));
    c.maxMpLabel = MakeLabel(client, QStringLiteral("maxMpLabel"));
    c.maxMpField = Make<QLineEdit>(client, QStringLiteral("maxMpField"));
    Label(c.maxMpLabel, c.maxMpField, QStringLiteral("MPMax"));

    c.levelLabel = MakeLabel(client, QStringLiteral("levelLabel"));
    c.levelField = Make<QLineEdit>(client, QStringLiteral("levelField"));
    UseButtonTextColour(c.levelField);
    Label(c.levelLabel, c.levelField, QStringLiteral("等级"));

    c.unitClassSelector = Make<QComboBox>(client, QStringLiteral("unitClassSelector"));
    UseButtonTextColour(c.unitClassSelector);
    for (int i = 0; i < 3; ++i)
        c.equipmentSelectors[i] = Make<QComboBox>(client, Indexed("equipmentSelectors", i));
    c.unitClassLabel = MakeLabel(client, QStringLiteral("unitClassLabel"));
    Label(c.unitClassLabel, c.unitClassSelector, QStringLiteral("兵种"));
    const QString equipmentKinds[3] = {QStringLiteral("武器"), QStringLiteral("护具"), QStringLiteral("辅助")};
    for (int i = 0; i < 3; ++i) {
        c.equipmentLabels[i] = MakeLabel(client, Indexed("equipmentLabels", i));
        Label(c.equipmentLabels[i], c.equipmentSelectors[i], equipmentKinds[i]);
    }

    c.enabledCheck = Make<QCheckBox>(client, QStringLiteral("enabledCheck"), SongFont(12, true));
    c.enabledCheck->setText(QStringLiteral("启用该武将"));
}

void CreateEquipStockControls(QWidget *client, ControlSet &c)
{
    c.allEquipmentList = Make<QListWidget>(client, QStringLiteral("allEquipmentList"));
    c.stockList = Make<QListWidget>(client, QStringLiteral("stockList"));
    c.allEquipmentLabel = MakeLabel(client, QStringLiteral("allEquipmentLabel"), SongFont(14.25, true));
    c.stockLabel = MakeLabel(client, QStringLiteral("stockLabel"), SongFont(14.25, true));
    Label(c.allEquipmentLabel, c.allEquipmentList, QStringLiteral("装备列表"));
    Label(c.stockLabel, c.stockList, QStringLiteral("库存列表"));
    // The two buttons keep the window's own font.
    c.addButton = Make<QPushButton>(client, QStringLiteral("addButton"), QFont());
    c.removeButton = Make<QPushButton>(client, QStringLiteral("removeButton"), QFont());
    c.addButton->setText(QStringLiteral(">>"));
    c.removeButton->setText(QStringLiteral("<<"));
    c.addButton->setAccessibleDescription(QStringLiteral("添加装备"));
    c.removeButton->setAccessibleDescription(QStringLiteral("删除装备"));
}

void CreateItemStockControls(QWidget *client, ControlSet &c)
{
    for (int i = 0; i < 17; ++i) {
        c.itemLabels[i] = MakeLabel(client, Indexed("itemLabels", i));
        c.itemCountFields[i] = Make<QLineEdit>(client, Indexed("itemCountFields", i));
        c.itemLabels[i]->setBuddy(c.itemCountFields[i]);
    }
}

void CreateSingleValueControls(QWidget *client, ControlSet &c)
{
    c.valueCaption = MakeLabel(client, QStringLiteral("valueCaption"));
    c.valueField = Make<QLineEdit>(client, QStringLiteral("valueField"));
    c.valueCaption->setBuddy(c.valueField);
}

void MakeSharedControls(QWidget *client, ControlSet &c)
{
    c.titleLabel = MakeLabel(client, QStringLiteral("titleLabel"), SongFont(14.25, true));
    c.noticeLabel = MakeLabel(client, QStringLiteral("noticeLabel"), SongFont(10.5));
    QPalette red = c.noticeLabel->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    c.noticeLabel->setPalette(red);
    c.titleLabel->show();
    c.noticeLabel->show();

    c.saveButton = Make<QPushButton>(client, QStringLiteral("saveButton"), SongFont(10.5, true));
    c.saveButton->setText(QStringLiteral("保存修改"));
}

// The order Tab follows among the visible controls, of the controls made
// so far.
void SetTabOrder(const ControlSet &c)
{
    QList<QWidget *> order{c.abilityFields[0], c.attributeFields[0], c.maxHpField, c.saveButton, c.generalSelector};
    for (int i = 1; i < 5; ++i)
        order.append(c.abilityFields[i]);
    for (int i = 1; i < 5; ++i)
        order.append(c.attributeFields[i]);
    order.append(c.maxMpField);
    order.append({c.equipmentSelectors[0], c.equipmentSelectors[1], c.equipmentSelectors[2], c.enabledCheck, c.levelField, c.unitClassSelector});
    order.append({c.itemCountFields[0], c.itemCountFields[1], c.itemCountFields[2], c.allEquipmentList, c.stockList, c.addButton, c.removeButton});
    for (int i = 3; i < 17; ++i)
        order.append(c.itemCountFields[i]);
    order.append(c.valueField);
    order.removeAll(nullptr);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

ControlSet CreateSharedControls(QWidget *client)
{
    // The window asks for "宋体"; where it is missing, another Song-style
    // face with Simplified-Chinese glyphs stands in.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    ControlSet controls;
    MakeSharedControls(client, controls);
    return controls;
}

void CreateScreenControls(QWidget *client, ControlSet &controls, ControlSet::Screen screen)
{
    switch (screen) {
    case ControlSet::Screen::Welcome:
        return;
    case ControlSet::Screen::General:
        CreateGeneralControls(client, controls);
        break;
    case ControlSet::Screen::EquipStock:
        CreateEquipStockControls(client, controls);
        break;
    case ControlSet::Screen::ItemStock:
        CreateItemStockControls(client, controls);
        break;
    case ControlSet::Screen::SingleValue:
        CreateSingleValueControls(client, controls);
        break;
    }
    SetTabOrder(controls);
}
