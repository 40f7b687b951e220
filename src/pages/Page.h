// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QWidget>
#include <utility>

class QLabel;
class NumberField;
class QLineEdit;

// A number field's entry as the page shows it: the text the player typed,
// and the field's name (its label's caption), by which messages name it.
struct NumberText {
    QString text;
    QString name;
};

// One screen's controls. A page covers the whole client area, so each
// control sits at the place, in twips, the window was designed with; the
// window shows one page at a time.
class Page : public QWidget {
    Q_OBJECT

public:
    explicit Page(QWidget *clientArea);

    // The page's number fields' entries, in the order the page names.
    QList<NumberText> numberTexts() const;
    // Shows a number in the field at that place of the order.
    void showNumber(qsizetype index, qint64 value);

    // The control the window's title names, if any; the title then labels it.
    virtual QWidget *titledControl() const { return nullptr; }

    // Where the window's title starts on this page, in twips from the left.
    virtual int titleLeft() const = 0;

    // Drops the names of the last save's game from the page's lists, if it
    // shows any; the function fills them again when it is chosen.
    virtual void forgetNames() { }

    // The order Tab follows through the page's controls. A page may give
    // the window's shared "保存修改" button a place among them; only one
    // does (the generals), as the button has one place in the window's
    // tab chain. On the other pages it follows the page's last control.
    virtual QList<QWidget *> tabOrder(QWidget *saveButton) const = 0;

signals:
    // The player changed an entry: typed in a field, chose in a selector,
    // clicked a check box, added or removed a row. The page showing values
    // is no edit.
    void edited();

protected:
    // Every change of these controls' entries is reported as an edit,
    // except while the page shows values itself (ShowingValues).
    void reportEditsOf(const QList<QWidget *> &controls);

    // While one lives, the page's own changes to its controls are no edits.
    class ShowingValues {
    public:
        explicit ShowingValues(Page &page)
            : page(page),
              wasShowing(std::exchange(page.showingValues, true))
        {
        }
        ~ShowingValues() { page.showingValues = wasShowing; }
        ShowingValues(const ShowingValues &) = delete;
        ShowingValues &operator=(const ShowingValues &) = delete;

    private:
        Page &page;
        bool wasShowing;
    };

    // The page's number fields in the order numberTexts gives them.
    QList<QLineEdit *> numberFields;

private:
    void reportEdit();

    bool showingValues = false;
};

// The window's typeface: "宋体" at the given size.
QFont songFont(qreal points, bool bold = false);

// Gives a new control its object name (for tests and tools) and its font.
// A save dropped anywhere on the window is the window's to open, so no
// control takes a drop.
void prepareControl(QWidget *control, const QString &name, const QFont &font);

template <typename W>
W *makeControl(QWidget *parent, const QString &name, const QFont &font = songFont(14.25))
{
    auto *control = new W(parent);
    prepareControl(control, name, font);
    return control;
}

// A label, its text at the top left.
QLabel *makeLabel(QWidget *parent, const QString &name, const QFont &font = songFont(14.25));

// An edit field for a number, checked when the focus leaves it; it takes
// text of any length (Qt's default stops at 32767). A page makes every
// control through these factories, which give it its name and font.
NumberField *makeNumberField(QWidget *parent, const QString &name);

// The element of a row of controls: "abilityFields[2]".
QString indexedName(const char *name, int index);

// Puts a control at its designed place, in twips.
void place(QWidget *control, int left, int top, int width, int height);

// The label names the control beside it, also for screen readers.
void labelControl(QLabel *label, QWidget *labelled, const QString &caption = QString());

// Sets a label's caption; the control it labels is then announced by
// screen readers under the same name.
void setCaption(QLabel *label, const QString &caption);

// Text in the system's button-text colour.
void useButtonTextColour(QWidget *control);
