// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveVersion.h"

#include <QDir>
#include <QFileInfo>

std::optional<SaveVersion> classifySaveLength(qint64 length)
{
    // Both ends are inclusive: 20000 and 25000 bytes are no save, 24999 is a "CC" save, 40001 an
    // "LB" one.
    if (length >= 20001 && length <= 24999)
        return SaveVersion{Game::CC};
    if (length >= 40001 && length <= 49999)
        return SaveVersion{Game::LB};
    return std::nullopt;
}

bool isSaveLengthOf(Game game, qint64 length)
{
    const std::optional<SaveVersion> version = classifySaveLength(length);
    return version && version->game == game;
}

FileResult checkSaveLength(const QString &path, Game game)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {FileFault::Missing};
    if (!file.isFile())
        return {FileFault::NotAFile};
    // A length of the other game's saves and a length of no save both give NotTheOpenedGame.
    if (!isSaveLengthOf(game, file.size()))
        return {FileFault::NotTheOpenedGame};
    return {};
}

QString companionPathFor(const QString &savePath)
{
    // Sv01d.e5s keeps its first four characters, "Sv01", and gains "s.e5s"; qMax keeps a path
    // shorter than five characters from giving left() a negative count, so such a path becomes
    // just "s.e5s".
    return fileAsTheGameFindsIt(savePath.left(qMax(0, savePath.size() - 5)) + QStringLiteral("s.e5s"));
}

QString fileAsTheGameFindsIt(const QString &path)
{
    const QFileInfo exact(path);
    // An exact name wins even where other files differ from it only in case.
    if (exact.exists())
        return path;
    QString found;
    const QDir folder = exact.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.compare(exact.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        // A second name matching without regard to case makes the choice ambiguous, so the path is
        // returned as given.
        if (!found.isEmpty())
            return path;
        found = folder.filePath(name);
    }
    return found.isEmpty() ? path : found;
}
