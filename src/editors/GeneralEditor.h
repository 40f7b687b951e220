// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../pages/GeneralPage.h"
#include "../save/GeneralRecord.h"
#include "Editor.h"

// "修改武将": one general at a time, chosen on the page. The record's
// bytes are read and written by GeneralRecord; this editor moves its numbers
// between the page's fields and the save.
class GeneralEditor : public Editor {
    Q_OBJECT

public:
    using Editor::Editor;

private:
    // Reads the whole block and shows general number 0.
    bool readAndShow(const OpenedSave &save) override;
    // Stores the fields of the selected general and writes its record.
    bool save(const OpenedSave &save) override;
    // The chosen general stays on screen.
    bool showAgain(const OpenedSave &save) override;
    QList<ByteRange> changedBytes(const SaveBlock &block) override;
    QList<int> generalsIn(const SaveBlock &block, const QList<ByteRange> &ranges) const override;
    void showEntriesLeftAlone() override;

    GeneralPage &page(); // made on first use
    // The block of the open save's game, whose length is that game's.
    const SaveBlock &generalBlock();
    void showNames(); // of the open save's game
    void showGeneral(int generalNumber);
    QList<NumberRange> numberRanges() const;
    QList<qint64> shownNumbers() const;
    GeneralEdit pageEdit(const QList<std::optional<qint64>> &numbers);
    void saveLevelWithItsCopy(const SaveBlock &block, int generalNumber, GeneralEdit &edit) const;
    // The choices a general shows: the check box, the class's entry (-1:
    // none) and each equipment selector's entry.
    static GeneralChoices choicesOf(const General &general);
    static QString abilityCaption(Ability ability);

    GeneralPage *generalPage = nullptr;
    SaveVersion version{}; // the open save's, whose generals the page shows
    General shown;         // the general on the page, as the file held it
};
