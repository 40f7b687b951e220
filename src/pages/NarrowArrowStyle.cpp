// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NarrowArrowStyle.h"

#include <QStyleOption>

namespace {

constexpr int ArrowWidth = 14; // pixels, Qt's Fusion scroll bar's width

} // namespace

QRect NarrowArrowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                       const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int gained = arrow.width() - ArrowWidth;
    if (gained <= 0)
        return rect;
    // The arrow keeps its outer edge; the field takes the room it gave up.
    const bool leftToRight = option->direction != Qt::RightToLeft;
    if (part == SC_ComboBoxArrow)
        return leftToRight ? rect.adjusted(gained, 0, 0, 0) : rect.adjusted(0, 0, -gained, 0);
    return leftToRight ? rect.adjusted(0, 0, gained, 0) : rect.adjusted(-gained, 0, 0, 0);
}
