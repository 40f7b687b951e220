// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorScreen.h"

#include "Twips.h"
#include "ValuePage.h"

#include <QLabel>
#include <QPushButton>

EditorScreen::EditorScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clientArea"));
    setFixedSize(twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips));

    // The window asks for "宋体"; where it is missing, another Song-style
    // face with Simplified-Chinese glyphs stands in.
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                                QStringLiteral("Noto Sans CJK SC")});

    titleLabel = makeLabel(this, QStringLiteral("titleLabel"), songFont(14.25, true));
    noticeLabel = makeLabel(this, QStringLiteral("noticeLabel"), songFont(10.5));
    QPalette red = noticeLabel->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    noticeLabel->setPalette(red);
    saveButton = makeControl<QPushButton>(this, QStringLiteral("saveButton"), songFont(10.5, true));
    saveButton->setText(tr("保存修改"));
    saveButton->hide();
    connect(saveButton, &QPushButton::clicked, this, &EditorScreen::saveClicked);

    // In twips: left, top, width, height. The title and the notice move
    // from there per screen.
    place(titleLabel, 600, 150, 3525, 405);
    place(noticeLabel, 0, 600, 6375, 270);
    place(saveButton, 4200, 100, 1450, 405);

    // The pages lie over the title and the notice, which stay visible
    // through them; the page's own controls (the general selector) take
    // clicks there. "保存修改" stays on top.
    pageStack = new QStackedWidget(this);
    pageStack->setObjectName(QStringLiteral("pageStack"));
    pageStack->setGeometry(rect());
    pageStack->stackUnder(saveButton);
    pageStack->hide();
}

void EditorScreen::addPage(Page *page)
{
    pages.push_back(page);
    connect(page, &Page::edited, this, [this, page] {
        if (page == pageShown)
            emit shownPageEdited();
    });
    pageStack->addWidget(page);
    const QList<QWidget *> order = page->tabOrder(saveButton);
    // A page's controls follow one another in the window's tab chain, so
    // Tab goes round the page's controls and the shared button.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    emit pageAdded(page);
}

void EditorScreen::showOnly(Page *shown)
{
    // The page going is hidden first: a field of it that has the focus hands
    // it on as a hidden control does, along the tab chain to the next
    // control still shown ("保存修改"), not to the coming page's first.
    if (pageShown && pageShown != shown)
        pageShown->hide();
    if (shown) {
        pageStack->setCurrentWidget(shown);
        shown->show(); // hidden above when it was already the current page
    }
    pageStack->setVisible(shown);
    pageShown = shown;

    // A screen reader finds a control's label only beside the control, so
    // the title sits on the page whose control it names, under the page's
    // controls, which take the clicks.
    QWidget *titled = shown ? shown->titledControl() : nullptr;
    QWidget *titleParent = titled ? shown : static_cast<QWidget *>(this);
    if (titleLabel->parentWidget() != titleParent) {
        titleLabel->setParent(titleParent);
        titleLabel->lower();
        titleLabel->show();
    }
    titleLabel->setBuddy(titled);
}

ValuePage &EditorScreen::valuePage()
{
    if (!sharedValuePage)
        sharedValuePage = makePage<ValuePage>();
    return *sharedValuePage;
}

void EditorScreen::showPage(Page &page, const QString &title)
{
    showOnly(&page);
    setTitle(title, page.titleLeft());
}

void EditorScreen::showWelcome()
{
    showOnly(nullptr);
    setTitle(tr("欢迎使用存档修改器"), 800);
    noticeLabel->setText(tr("请先从文件菜单打开相应存档，然后从功能菜单选择相应功能。"));
    noticeLabel->move(twipsToPixels(300), twipsToPixels(1000));
    saveButton->hide();
}

void EditorScreen::showSaveOpened()
{
    saveButton->show();
    saveButton->setEnabled(true);
    noticeLabel->setText(tr("注意：每次修改后请先保存，然后再切换功能或切换武将。"));
    noticeLabel->move(twipsToPixels(600), twipsToPixels(600));
}

void EditorScreen::forgetNames()
{
    for (Page *page : pages)
        page->forgetNames();
}

void EditorScreen::setTitle(const QString &caption, int leftTwips)
{
    titleLabel->setText(caption);
    titleLabel->move(twipsToPixels(leftTwips), titleLabel->y());
}
