// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The window's style, with a drop-down list's arrow as narrow as a scroll
// bar's: the selectors were designed for the Windows look, whose arrow
// leaves room in the field for a five-character name at its size; other
// styles' wider arrows would cut it.
class NarrowArrowStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
};
