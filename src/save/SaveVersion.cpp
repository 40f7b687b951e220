// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveVersion.h"

#include "GeneralRecord.h"

namespace {

SaveVersion versionOf(Game game)
{
    return {game, qint16(generalCount(game) - 1), qint16(generalRecordSize(game)), abilityMax(game),
            attributeMax(game)};
}

} // namespace

std::optional<SaveVersion> classifySaveLength(qint64 length)
{
    if (length >= 20001 && length <= 24999)
        return versionOf(Game::CC);
    if (length >= 40001 && length <= 49999)
        return versionOf(Game::LB);
    return std::nullopt;
}

QString companionPathFor(const QString &savePath)
{
    return savePath.left(qMax(0, savePath.size() - 5)) + QStringLiteral("s.e5s");
}
