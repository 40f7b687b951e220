/*
 * Builds the window's controls from their design: each control's object name selects its designed
 * geometry, each gets a Song-style font, and each starts hidden except the two shared labels.
 * CreateSharedControls must come first: it registers the font fallbacks and makes the title label,
 * the message label and the save button. CreateScreenControls later adds one screen's controls
 * into the same ControlSet on demand. After each addition it rebuilds the Tab chain over every
 * control made so far, so controls made later fall into their designed places.
 */
#include "FormControls.h"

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

// The font is asked for by the family name alone; the substitutions registered in
// CreateSharedControls supply a face where that family is missing.
QFont SongFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The object name doubles as the key into the designed geometry. The control stays hidden until
// its screen shows it, and the default font argument is evaluated anew on each call.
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

// For example, ("Text1", 3) gives "Text1_3", the name the designed geometry is looked up by.
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QLabel *MakeLabel(QWidget *client, const QString &name, const QFont &font = SongFont(14.25))
{
    auto *label = Make<QLabel>(client, name, font);
    // Top-left alignment keeps multi-line captions starting at the designed corner rather than
    // centred in the label's box.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The label names the control beside it, also for screen readers.
void Label(QLabel *label, QWidget *labelled, const QString &caption = QString())
{
    // With a buddy set, the label's mnemonic moves the focus to the labelled control.
    label->setBuddy(labelled);
    ControlSet::SetCaption(label, caption);
}

// Text in the system's button-text colour.
void UseButtonTextColour(QWidget *control)
{
    // Only the Text role is changed, to the palette's ButtonText colour; the field's other colours
    // stay as they were.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    control->setPalette(palette);
}

void CreateGeneralControls(QWidget *client, ControlSet &c)
{
    // Combo1 has no label beside it, so it is given an accessible name instead.
    c.Combo1 = Make<QComboBox>(client, QStringLiteral("Combo1"), SongFont(12, true));
    c.Combo1->setAccessibleName(QStringLiteral("选择武将"));

    // Entries 1 and 2 are empty, so Label1_1 and Label1_2 get an empty caption here.
    const QString abilities[5] = {QStringLiteral("攻击"), QString(), QString(), QStringLiteral("爆发"),
                                  QStringLiteral("士气")};
    const QString attributes[5] = {QStringLiteral("武力"), QStringLiteral("统率"), QStringLiteral("智力"),
                                   QStringLiteral("敏捷"), QStringLiteral("运气")};
    for (int i = 0; i < 5; ++i) {
        c.Label1[i] = MakeLabel(client, Indexed("Label1", i));
        c.Text1[i] = Make<QLineEdit>(client, Indexed("Text1", i));
        Label(c.Label1[i], c.Text1[i], abilities[i]);
        c.Label2[i] = MakeLabel(client, Indexed("Label2", i));
        c.Text2[i] = Make<QLineEdit>(client, Indexed("Text2", i));
        Label(c.Label2[i], c.Text2[i], attributes[i]);
    }

    const QString hpMp[2] = {QStringLiteral("HPMax"), QStringLiteral("MPMax")};
    for (int i = 0; i < 2; ++i) {
        c.Label3[i] = MakeLabel(client, Indexed("Label3", i));
        c.Text3[i] = Make<QLineEdit>(client, Indexed("Text3", i));
        Label(c.Label3[i], c.Text3[i], hpMp[i]);
    }

    c.Label4[0] = MakeLabel(client, Indexed("Label4", 0));
    c.Text4 = Make<QLineEdit>(client, QStringLiteral("Text4"));
    UseButtonTextColour(c.Text4);
    Label(c.Label4[0], c.Text4, QStringLiteral("等级"));

    c.Combo3 = Make<QComboBox>(client, QStringLiteral("Combo3"));
    UseButtonTextColour(c.Combo3);
    for (int i = 0; i < 3; ++i)
        c.Combo2[i] = Make<QComboBox>(client, Indexed("Combo2", i));
    const QString kinds[4] = {QStringLiteral("兵种"), QStringLiteral("武器"), QStringLiteral("护具"),
                              QStringLiteral("辅助")};
    // Paired with kinds by position: Label4_1 names Combo3, and Label4_2 to Label4_4 name Combo2_0
    // to Combo2_2; Label4_0 already names Text4.
    QWidget *selectors[4] = {c.Combo3, c.Combo2[0], c.Combo2[1], c.Combo2[2]};
    for (int i = 1; i <= 4; ++i) {
        c.Label4[i] = MakeLabel(client, Indexed("Label4", i));
        Label(c.Label4[i], selectors[i - 1], kinds[i - 1]);
    }

    c.Check1 = Make<QCheckBox>(client, QStringLiteral("Check1"), SongFont(12, true));
    c.Check1->setText(QStringLiteral("启用该武将"));
}

void CreateEquipStockControls(QWidget *client, ControlSet &c)
{
    c.List1 = Make<QListWidget>(client, QStringLiteral("List1"));
    c.List2 = Make<QListWidget>(client, QStringLiteral("List2"));
    c.Label8[0] = MakeLabel(client, Indexed("Label8", 0), SongFont(14.25, true));
    c.Label8[1] = MakeLabel(client, Indexed("Label8", 1), SongFont(14.25, true));
    Label(c.Label8[0], c.List1, QStringLiteral("装备列表"));
    Label(c.Label8[1], c.List2, QStringLiteral("库存列表"));
    // The two buttons keep the window's own font.
    c.Command2 = Make<QPushButton>(client, QStringLiteral("Command2"), QFont());
    c.Command3 = Make<QPushButton>(client, QStringLiteral("Command3"), QFont());
    c.Command2->setText(QStringLiteral(">>"));
    c.Command3->setText(QStringLiteral("<<"));
    c.Command2->setAccessibleDescription(QStringLiteral("添加装备"));
    c.Command3->setAccessibleDescription(QStringLiteral("删除装备"));
}

void CreateItemStockControls(QWidget *client, ControlSet &c)
{
    // Seventeen rows; their labels get only a buddy here, with no caption set.
    for (int i = 0; i < 17; ++i) {
        c.Label7[i] = MakeLabel(client, Indexed("Label7", i));
        c.Text5[i] = Make<QLineEdit>(client, Indexed("Text5", i));
        c.Label7[i]->setBuddy(c.Text5[i]);
    }
}

void CreateSingleValueControls(QWidget *client, ControlSet &c)
{
    c.Label9 = MakeLabel(client, QStringLiteral("Label9"));
    c.Text6 = Make<QLineEdit>(client, QStringLiteral("Text6"));
    c.Label9->setBuddy(c.Text6);
}

void MakeSharedControls(QWidget *client, ControlSet &c)
{
    c.Label5 = MakeLabel(client, QStringLiteral("Label5"), SongFont(14.25, true));
    c.Label6 = MakeLabel(client, QStringLiteral("Label6"), SongFont(10.5));
    // Label6 gets pure red text through the WindowText role of a copy of its palette.
    QPalette red = c.Label6->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    c.Label6->setPalette(red);
    // These two are the only controls shown at creation; every other control waits for its screen.
    c.Label5->show();
    c.Label6->show();

    c.Command1 = Make<QPushButton>(client, QStringLiteral("Command1"), SongFont(10.5, true));
    c.Command1->setText(QStringLiteral("保存修改"));
}

// The order Tab follows among the visible controls, of the controls made
// so far.
void SetTabOrder(const ControlSet &c)
{
    // The list holds controls of every screen in the designed Tab order. Any not yet made are null
    // and are dropped at the end. With only the shared controls made, the list shrinks to Command1
    // alone and no pair is chained.
    QList<QWidget *> order{c.Text1[0], c.Text2[0], c.Text3[0], c.Command1, c.Combo1};
    for (int i = 1; i < 5; ++i)
        order.append(c.Text1[i]);
    for (int i = 1; i < 5; ++i)
        order.append(c.Text2[i]);
    order.append(c.Text3[1]);
    order.append({c.Combo2[0], c.Combo2[1], c.Combo2[2], c.Check1, c.Text4, c.Combo3});
    order.append({c.Text5[0], c.Text5[1], c.Text5[2], c.List1, c.List2, c.Command2, c.Command3});
    for (int i = 3; i < 17; ++i)
        order.append(c.Text5[i]);
    order.append(c.Text6);
    order.removeAll(nullptr);
    // Chains each neighbouring pair, for example Text1_0 to Text2_0 and then Text2_0 to Text3_0
    // once the General screen exists.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

// The substitutions apply process-wide, so every later use of the Song family name falls back
// through this list in order.
ControlSet CreateSharedControls(QWidget *client)
{
    // The window asks for "宋体"; where it is missing, another Song-style
    // face with Simplified-Chinese glyphs stands in.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});
    // The ControlSet holds plain pointers; the widgets themselves belong to the client area, which
    // is their parent.
    ControlSet controls;
    MakeSharedControls(client, controls);
    return controls;
}

void CreateScreenControls(QWidget *client, ControlSet &controls, ControlSet::Screen screen)
{
    switch (screen) {
    case ControlSet::Screen::Welcome:
        // The welcome screen uses only the shared controls, so nothing is made and the Tab chain
        // is left as it is.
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
    // Runs after every screen built, so newly made controls join one chain with those of earlier
    // screens.
    SetTabOrder(controls);
}
