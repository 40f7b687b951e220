#pragma once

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

    QString SavePath;       // empty before the first open, "x" after a rejected file
    QString CompanionPath;  // the turn-count save beside it
    QString GameVersion;    // "LB" or "CC"; empty before the first accepted open

    qint16 LastGeneralIndex = 0;
    qint16 GeneralRecordSize = 0;
    qint32 AbilityMax = 0;
    qint32 AttributeMax = 0;

    // Row n holds the record of general number n; only the first
    // GeneralRecordSize bytes of the first LastGeneralIndex + 1 rows are used.
    std::array<GeneralRecordBytes, MaxGenerals> GeneralBuffer{};
    std::array<quint8, 17> ItemStockBuffer{};
    std::array<quint8, 600> EquipStockBuffer{};
    std::array<quint8, 3> CashBuffer{};
    std::array<quint8, 2> TurnBuffer{};   // current turn (from 0), turn limit
    quint8 LoyaltyValue = 0;

    qint32 CashValue = 0;            // the amount last shown; the cash limit's reference
    QList<qint16> EquipStockCodes;   // one code per stock row; its size is the stock count

    // A save is usable once a file was accepted: SavePath is then a real path,
    // never empty and never the one-character rejection mark.
    bool IsSaveUsable() const { return SavePath.size() > 1; }
};
