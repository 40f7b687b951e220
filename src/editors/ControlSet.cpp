#include "ControlSet.h"

#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

template <typename T, std::size_t N>
void Append(QList<QWidget *> &list, const std::array<T *, N> &controls)
{
    for (T *control : controls)
        list.append(control);
}

} // namespace

QList<QWidget *> ControlSet::ScreenControls(Screen screen) const
{
    QList<QWidget *> list;
    switch (screen) {
    case Screen::Welcome:
        break;
    case Screen::General:
        list = {Combo1, Combo3, Text4, Check1};
        Append(list, Combo2);
        Append(list, Label1);
        Append(list, Text1);
        Append(list, Label2);
        Append(list, Text2);
        Append(list, Label3);
        Append(list, Text3);
        Append(list, Label4);
        break;
    case Screen::EquipStock:
        list = {List1, List2, Command2, Command3};
        Append(list, Label8);
        break;
    case Screen::ItemStock:
        Append(list, Label7);
        Append(list, Text5);
        break;
    case Screen::SingleValue:
        list = {Label9, Text6};
        break;
    }
    return list;
}

void ControlSet::Ensure(Screen screen)
{
    if (made[int(screen)])
        return;
    made[int(screen)] = true;
    CreateScreen(screen);
}

void ControlSet::ShowScreen(Screen screen)
{
    Ensure(screen);
    // Hide first, so the field that has the focus never hands it to a
    // control that is about to be hidden too.
    for (Screen other : {Screen::General, Screen::EquipStock, Screen::ItemStock, Screen::SingleValue}) {
        if (other != screen && Exists(other)) {
            for (QWidget *control : ScreenControls(other))
                control->hide();
        }
    }
    for (QWidget *control : ScreenControls(screen))
        control->show();
}

void ControlSet::SetTitle(const QString &caption, int leftTwips)
{
    Label5->setText(caption);
    Label5->move(TwipsToPixels(leftTwips), Label5->y());
}

void ControlSet::SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (QWidget *labelled = label->buddy())
        labelled->setAccessibleName(caption);
}

bool ControlSet::IsShown(const QWidget *control)
{
    return control && !control->isHidden();
}
