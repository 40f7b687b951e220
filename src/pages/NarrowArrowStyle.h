// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The window's style, with a drop-down list's arrow as narrow as a scroll
// bar in Qt's Fusion style (14 pixels): the selectors' designed width and
// font leave a five-character name only the room beside so narrow an
// arrow. Fusion's own (19) and Qt's Windows style's (16) would cut it.
class NarrowArrowStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
};
