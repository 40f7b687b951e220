// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../data/GameVersion.h"

#include <QList>
#include <QString>
#include <array>

// Everything the editor remembers about the open save pair. One object, owned
// by the window for the whole run; nothing of it outlives the run.
//
// Buffers are indexed from 0 here: the byte at block position p (1-based, as
// the save's map counts) is element p - 1.
struct EditorState {
    static constexpr int MaxGenerals = 56;
    static constexpr int MaxGeneralRecordSize = 37;
    using GeneralRecordBytes = std::array<quint8, MaxGeneralRecordSize>;

    QString savePath;      // empty before the first open, "x" after a rejected file
    QString companionPath; // the turn-count save beside it
    Game game = Game::CC;  // the last accepted save's; before the first, the "CC" tables

    qint16 lastGeneralIndex = 0;
    qint16 generalRecordSize = 0;
    qint32 abilityMax = 0;
    qint32 attributeMax = 0;

    // Row n holds the record of general number n; only the first
    // generalRecordSize bytes of the first lastGeneralIndex + 1 rows are used.
    std::array<GeneralRecordBytes, MaxGenerals> generalBuffer{};
    std::array<quint8, 17> itemStockBuffer{};
    std::array<quint8, 600> equipStockBuffer{};
    std::array<quint8, 3> cashBuffer{};
    std::array<quint8, 2> turnBuffer{}; // current turn (from 0), turn limit
    quint8 loyaltyValue = 0;

    qint32 shownCash = 0;          // the amount last shown; the cash limit's reference
    QList<qint16> equipStockCodes; // one code per stock row; its size is the stock count

    // A save is usable once a file was accepted: savePath is then a real path,
    // never empty and never the one-character rejection mark.
    bool isSaveUsable() const { return savePath.size() > 1; }
};
