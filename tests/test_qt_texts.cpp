// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the face the system's language chooses: the message
// box's button and the open dialog's labels and buttons come in the
// window's characters, never in English. Run in each face
// (tests/CMakeLists.txt).

#include "ModalDialogs.h"
#include "app/Face.h"
#include "app/QtDialogs.h"
#include "app/SettingsFiles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// What Qt's own dialogs say in each face, as Qt's translations have it.
struct QtTexts {
    QString ok;
    QString lookIn;
    QString fileName;
    QString fileType;
    QString open;
    QString cancel;
};

const QtTexts Simplified{QStringLiteral("确定"),       QStringLiteral("查找范围："), QStringLiteral("文件名称(&N)："),
                         QStringLiteral("文件类型："), QStringLiteral("打开(&O)"),   QStringLiteral("取消")};
const QtTexts Traditional{QStringLiteral("確定"),       QStringLiteral("尋找於："), QStringLiteral("檔名(&N)："),
                          QStringLiteral("檔案型態："), QStringLiteral("開啟(&O)"), QStringLiteral("取消")};

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT

    QtTexts expected;

private slots:
    void initTestCase()
    {
        // As the program's start does: Qt's dialogs keep nothing.
        keepNoSettingsFiles();
        const Face face = installSystemFace();
        qInfo("%s face", face == Face::Traditional ? "Traditional" : "Simplified");
        expected = face == Face::Traditional ? Traditional : Simplified;
    }

    void messageBoxButton()
    {
        QWidget window;
        QtDialogs dialogs(&window);
        QStringList buttons;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            box->reject();
        });
        dialogs.showMessage(QStringLiteral("存档修改器"), QString());
        QCOMPARE(buttons, QStringList{expected.ok});
    }

    // A box with a short text still leaves its title room in the title bar,
    // beside the icon and three buttons, drawn in a font up to twice as wide
    // as the box's (the about box's title once showed as "版…息").
    void shortBoxLeavesItsTitleRoom()
    {
        QWidget window;
        QtDialogs dialogs(&window);
        const QString title = QStringLiteral("版本信息");
        int width = 0;
        int needed = 0;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            width = box->width();
            needed = 2 * box->fontMetrics().horizontalAdvance(title)
                + 4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            box->reject();
        });
        dialogs.showMessage(QStringLiteral("版本：A02\r\n作者：tallowmere\r\n日期：2008/12/24"), title);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 pixels, %2 needed").arg(width).arg(needed)));
    }

    void openDialogLabelsAndButtons()
    {
        QWidget window;
        QtDialogs dialogs(&window);
        QStringList labels;
        QStringList buttons;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                labels.append(dialog->findChild<QLabel *>(QLatin1String(name))->text());
            for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                buttons.append(button->text());
            dialog->reject();
        });
        dialogs.chooseFileToOpen({QStringLiteral("存档文件 (*d.e5s)")}, QStringLiteral("存档文件 (*d.e5s)"), {});
        QCOMPARE(labels, (QStringList{expected.lookIn, expected.fileName, expected.fileType}));
        QCOMPARE(buttons, (QStringList{expected.open, expected.cancel}));
    }
};

QTEST_MAIN(TestQtTexts)
#include "test_qt_texts.moc"
