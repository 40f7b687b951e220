// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Editor.h"

// A function that edits one number on the screen's shared value page: its
// row gives the block and every text, so the cash, the turn count and the
// loyalty are this one editor.
class NumberEditor : public Editor {
    Q_OBJECT

public:
    NumberEditor(const EditorContext &context, const EditingFunction &function, const NumberFunction &row,
                 QObject *parent);

private:
    bool readAndShow(const OpenedSave &save) override;
    bool save(const OpenedSave &save) override;
    QList<ByteRange> changedBytes(const SaveBlock &shownBlock) override;

    const NumberFunction &row;
    const NumberBlock &number = row.block;                // the row's
    const SaveBlock &block = session.block(number.place); // the session's
    // The most a player may enter, against the number shown: a save that
    // changed the number leaves it as it was.
    qint64 highestShown = 0;
    qint64 shownNumber = 0; // as the file held it, or as last saved
};
