// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Page.h"

#include <functional>
#include <vector>

class EditingFunction;
class QPushButton;

// The window's client area as the editing functions see it: the controls
// every screen shares, and one page per screen, made the first time it is
// needed (start-up makes only what the welcome screen shows).
class EditorScreen {
public:
    explicit EditorScreen(QWidget *clientArea);

    QLabel *titleLabel;
    QLabel *noticeLabel;     // red
    QPushButton *saveButton; // "保存修改", hidden until a save is open

    // The page of this type, made (hidden) unless it exists already; a page
    // just made is handed to `made` first (to connect its controls).
    template <typename P>
    P &page(const std::function<void(P &)> &made = {});

    // The page of this type, or null while it has not been made.
    template <typename P>
    P *existingPage() const;

    // Shows the page of a function, hiding every other, and notes the
    // function as the one "保存修改" saves. The title labels the page's
    // titled control, if it has one.
    void show(Page &page, EditingFunction &function);

    // Hides every page: no function is on screen.
    void showNoPage();

    // The function on screen, or null.
    EditingFunction *shownFunction() const { return onScreen; }

    // Sets the title's caption and its left edge, in twips.
    void setTitle(const QString &caption, int leftTwips);

private:
    void addPage(Page *page);
    void showOnly(Page *page, EditingFunction *function);

    QWidget *clientArea;
    std::vector<Page *> pages; // children of the client area
    EditingFunction *onScreen = nullptr;
};

// The client area's designed size, in twips.
constexpr int ClientWidthTwips = 6570;
constexpr int ClientHeightTwips = 4455;

template <typename P>
P *EditorScreen::existingPage() const
{
    for (Page *page : pages) {
        if (auto *found = dynamic_cast<P *>(page))
            return found;
    }
    return nullptr;
}

template <typename P>
P &EditorScreen::page(const std::function<void(P &)> &made)
{
    if (P *found = existingPage<P>())
        return *found;
    auto *page = new P(clientArea);
    addPage(page);
    if (made)
        made(*page);
    return *page;
}
