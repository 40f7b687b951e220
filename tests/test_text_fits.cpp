// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text fits the control it was designed for, in the face the
// system's language chooses (the test runs once in each face): labels,
// buttons and check boxes measured with their own font and their style's
// decoration, and every entry of the selectors and lists, in the room the
// selector's style gives its text beside the arrow.

#include "Screens.h"
#include "app/Face.h"

#include <QListWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

// The room a control has for its text, and the width the text needs there.
struct Fit {
    int room;
    int needed;
};

Fit fitOf(QWidget *control, const QString &text)
{
    const int advance = control->fontMetrics().horizontalAdvance(text);
    if (auto *label = qobject_cast<QLabel *>(control))
        return {label->contentsRect().width(), advance};
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = text;
        return {check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width(), advance};
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width(), advance};
    }
    if (auto *selector = qobject_cast<QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(selector);
        option.currentText = text;
        const QRect field = selector->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, selector);
        // Qt's styles draw the entry one pixel in from each side of the field.
        return {field.width() - 2, advance};
    }
    if (auto *list = qobject_cast<QListWidget *>(control)) {
        // The list's delegate says how wide an entry is drawn.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == text)
                return {list->viewport()->width(), list->sizeHintForIndex(list->model()->index(row, 0)).width()};
        }
    }
    qFatal("no measure for %s", qPrintable(control->objectName()));
}

} // namespace

class TestTextFits : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { qInfo("%s face", installSystemFace() == Face::Traditional ? "Traditional" : "Simplified"); }

    void everyTextFitsItsControl_data() { addScreenRows(); }

    void everyTextFitsItsControl()
    {
        QFETCH(int, saveLength);
        QFETCH(QString, menu);
        WindowFixture f;
        showScreen(f, dir, saveLength, menu);
        const QList<ShownText> texts = shownTexts(f);
        QVERIFY(!texts.isEmpty());
        QStringList tooWide;
        for (const ShownText &shown : texts) {
            const Fit fit = fitOf(shown.control, shown.text);
            if (fit.needed > fit.room) {
                tooWide.append(QStringLiteral("%1 \"%2\": %3 pixels in %4")
                                   .arg(shown.control->objectName(), shown.text)
                                   .arg(fit.needed)
                                   .arg(fit.room));
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTextFits)
#include "test_text_fits.moc"
