// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FunctionEditor.h"

// "修改武将": one general at a time, chosen in generalSelector. An "LB" record
// is 37 bytes with two-byte abilities; a "CC" record is 32 bytes with one-byte
// abilities and halved attributes. Both end in the same 21-byte tail, which
// is addressed from the record's end.
class GeneralEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    void readAndShow();
    void showSelectedGeneral(int index);
    void enabledCheckClicked();

    // The save command: stores the fields of the selected general and writes
    // its record.
    void save();

    void showGeneralLayout();
    bool readGeneralBlock();   // with a usable save; false when the file failed (the player was told)
    void showGeneral(int row); // row = general number + 1

private:
    using Record = EditorState::GeneralRecordBytes;
    struct StoredGeneral {
        Record record;
        QList<PendingText> texts;
    };

    // The number fields in the order the record stores them.
    QList<QLineEdit *> numberFields() const;
    std::optional<StoredGeneral> storeGeneral(int row);
    bool writeGeneralRecord(int generalNumber, const Record &record);
};
