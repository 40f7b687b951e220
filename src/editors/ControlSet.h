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
    QLabel *Label5 = nullptr;        // title of the screen
    QLabel *Label6 = nullptr;        // red notice line
    QPushButton *Command1 = nullptr; // "保存修改"
    QMenu *mnuFunc = nullptr;        // "功能(&E)"

    // Generals.
    QComboBox *Combo1 = nullptr;     // general selector
    QComboBox *Combo3 = nullptr;     // unit class
    std::array<QComboBox *, 3> Combo2{}; // weapon, armour, auxiliary
    std::array<QLabel *, 5> Label1{};
    std::array<QLineEdit *, 5> Text1{}; // abilities
    std::array<QLabel *, 5> Label2{};
    std::array<QLineEdit *, 5> Text2{}; // attributes
    std::array<QLabel *, 2> Label3{};
    std::array<QLineEdit *, 2> Text3{}; // HP and MP maximum
    std::array<QLabel *, 5> Label4{};
    QLineEdit *Text4 = nullptr;      // level
    QCheckBox *Check1 = nullptr;     // "启用该武将"

    // Equipment stock.
    std::array<QLabel *, 2> Label8{};
    QListWidget *List1 = nullptr;    // every piece of the version
    QListWidget *List2 = nullptr;    // the stock
    QPushButton *Command2 = nullptr; // ">>"
    QPushButton *Command3 = nullptr; // "<<"

    // Item stock.
    std::array<QLabel *, 17> Label7{};
    std::array<QLineEdit *, 17> Text5{};

    // Cash, turn count and loyalty share one caption and one field.
    QLabel *Label9 = nullptr;
    QLineEdit *Text6 = nullptr;

    enum class Screen { Welcome, General, EquipStock, ItemStock, SingleValue };

    // Makes the controls of a screen, set by the window.
    std::function<void(Screen)> CreateScreen;

    // Makes a screen's controls unless they exist already; a screen's
    // pointers above are null until then.
    void Ensure(Screen screen);
    bool Exists(Screen screen) const { return made[int(screen)]; }

    // Shows the controls of one screen and hides those of every other.
    // Label5, Label6 and Command1 are left alone.
    void ShowScreen(Screen screen);

    // Whether a control exists and is not hidden.
    static bool IsShown(const QWidget *control);

    // Sets the title label's caption and its left edge (in twips).
    void SetTitle(const QString &caption, int leftTwips);

    // Sets a label's caption; the control it labels is then announced by
    // screen readers under the same name.
    static void SetCaption(QLabel *label, const QString &caption);

private:
    QList<QWidget *> ScreenControls(Screen screen) const;

    std::array<bool, 5> made{true, false, false, false, false};
};
