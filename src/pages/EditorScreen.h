// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

#include <QStackedWidget>

#include <vector>

class QPushButton;
class ValuePage;

// The window's client area, of its designed size: the controls every
// screen shares (the title, the red notice and "保存修改") and the pages,
// one shown at a time in a stack that covers the screen. The screen places the shared controls for each
// state; start-up makes only what the welcome screen shows, and each page
// is made on first use by the editor that owns it.
class EditorScreen : public QWidget {
    Q_OBJECT

public:
    explicit EditorScreen(QWidget *parent = nullptr);

    // A new page, hidden. Its owner keeps it and connects its controls.
    template <typename P>
    P *makePage();

    // The page cash, turn count and loyalty share, made on first use.
    ValuePage &valuePage();

    // No page, the welcome title and notice, and no "保存修改".
    void showWelcome();
    // A save is open: the notice for editing, and "保存修改".
    void showSaveOpened();
    // Every page drops the names of the last save's game.
    void forgetNames();

    // Shows a page under this title, hiding every other. The title sits at
    // the page's title place and labels its titled control, if it has one.
    void showPage(Page &page, const QString &title);
    // The page on screen; none on the welcome screen.
    Page *shownPage() const { return pageShown; }

signals:
    // The player pressed "保存修改".
    void saveClicked();
    // The player changed an entry on the page on screen.
    void shownPageEdited();
    // A page was made, with all its controls, and added to the stack.
    void pageAdded(QWidget *page);

private:
    void addPage(Page *page);
    void showOnly(Page *page);
    void setTitle(const QString &caption, int leftTwips);

    QLabel *titleLabel;
    QLabel *noticeLabel;       // red
    QPushButton *saveButton;   // "保存修改", hidden until a save is open
    QStackedWidget *pageStack; // the pages, over the title and the notice
    std::vector<Page *> pages; // in the stack
    ValuePage *sharedValuePage = nullptr;
    Page *pageShown = nullptr;
};

// The client area's designed size, in twips.
constexpr int ClientWidthTwips = 6570;
constexpr int ClientHeightTwips = 4455;

template <typename P>
P *EditorScreen::makePage()
{
    auto *page = new P(pageStack);
    addPage(page);
    return page;
}
