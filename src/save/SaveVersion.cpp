// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveVersion.h"

#include "GeneralRecord.h"

std::optional<SaveVersion> classifySaveLength(qint64 length)
{
    if (length >= 20001 && length <= 24999)
        return SaveVersion{Game::CC, 55, qint16(generalRecordSize(Game::CC)), 255, 200};
    if (length >= 40001 && length <= 49999)
        return SaveVersion{Game::LB, 42, qint16(generalRecordSize(Game::LB)), 9999, 100};
    return std::nullopt;
}

QString companionPathFor(const QString &savePath)
{
    return savePath.left(qMax(0, savePath.size() - 5)) + QStringLiteral("s.e5s");
}
