// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every moment at which the game can write its save while the editor saves
// a block: right before each call the block makes on the file from its
// first write on (each write, here of one byte each, each flush, and each
// look's length and read, the put-back's as well), in each way the game
// saves (the old bytes and the player's own among them, a shorter and a
// longer file), with no call failing or with each of those calls failing
// (the length and the path's check too), with reads whole or cut short,
// for a block with a header copy and for a record inside a block. Once the
// game is done:
//  - every byte of the file is the game's, except the bytes the result
//    names, which are bytes the save changes;
//  - the result is true: saved only when the file holds the change over
//    exactly what was compared, "as it was" only when it holds exactly
//    what was compared, the game named only when it wrote, a disk failure
//    only when a call failed;
//  - the editor wrote only bytes the save changes, and put back only bytes
//    where its own had landed.
// A moment that is one of the limits no look can tell (SaveBlock's
// contract) is counted as such, and there the player must still not be
// told that the save succeeded. A game that writes between two read calls
// of one look saves after the editor for the bytes already read.
// (The last call of every look, the path's check, is no moment here: the
// game writing after the editor's last look is the game's save after the
// editor's.)

#include "SaveFiles.h"
#include "ScriptedFile.h"
#include "save/SaveBlock.h"

#include <QSaveFile>
#include <QSet>
#include <QTest>

namespace {

enum class GameSaves {
    Not,
    InPlace,             // the whole file, over the old one
    OneComparedByte,     // one byte the save is decided on and leaves as it is
    TruncatedInParts,    // as a buffered fopen("wb") does: the first part now, the rest once the editor is done
    RenamedOver,         // a new file renamed over the save
    DeletedThenCreated,  // deleted now, written anew once the editor is done
    OldBytesInPlace,     // from its memory, the very bytes the file held before the save
    PlayersBytesInPlace, // from its memory, the very bytes the player typed
    Shorter,             // a file that ends before the block
    Longer,              // a whole file, longer than the old one
    AppendedTail,        // the old file with bytes appended
};

const QByteArray Original = patternBytes(64);
constexpr int FirstPartLength = 16; // what a truncating save writes at first
const QByteArray Tail = "tail";     // what a longer save has after the old file's length

// The game's save differs from the file in every byte, and from every byte
// the editor writes.
QByteArray gameSave()
{
    QByteArray bytes = Original;
    for (char &byte : bytes)
        byte = char(byte ^ 0xA5);
    return bytes;
}

char newByte(qint64 offset)
{
    return char(Original[offset] ^ 0x3C);
}

struct Fixture {
    qint64 blockOffset;
    qsizetype blockLength;
    QList<qint64> headerCopies;
    BlockChange change;
    qint64 comparedNotWritten; // a byte the save is decided on and leaves as it is
};

Fixture fixture(const QString &name)
{
    if (name == QLatin1String("a block with a header copy")) {
        // As the turn and its limit: the turn is written with its header
        // copy, the limit is decided on.
        return {37, 2, {2}, {.bytes = QByteArray(1, newByte(37)), .headerCopies = {{2, quint8(newByte(2))}}}, 38};
    }
    // The third of four records of six bytes; four of its bytes change, in
    // two runs, and two stay as they are.
    QByteArray record = Original.mid(32, 6);
    for (int i : {1, 2, 4, 5})
        record[i] = newByte(32 + i);
    return {20, 24, {}, {.at = 12, .bytes = record, .decidedFrom = 12, .decidedLength = 6}, 32};
}

// The file's offsets the save compares, and the new byte of each it changes.
QSet<qint64> comparedOffsets(const Fixture &f)
{
    QSet<qint64> offsets;
    const qsizetype length = f.change.decidedLength < 0 ? f.blockLength : f.change.decidedLength;
    for (qsizetype i = 0; i < length; ++i)
        offsets.insert(f.blockOffset + f.change.decidedFrom + i);
    for (const ByteAt &copy : f.change.headerCopies)
        offsets.insert(copy.offset);
    return offsets;
}

QHash<qint64, char> changedBytes(const Fixture &f)
{
    QHash<qint64, char> changed;
    for (qsizetype i = 0; i < f.change.bytes.size(); ++i) {
        const qint64 offset = f.blockOffset + f.change.at + i;
        if (f.change.bytes[i] != Original[offset])
            changed.insert(offset, f.change.bytes[i]);
    }
    for (const ByteAt &copy : f.change.headerCopies)
        changed.insert(copy.offset, char(copy.value));
    return changed;
}

void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset) || file.write(bytes) != bytes.size())
        qFatal("the game cannot write %s", qPrintable(path));
}

// A new file written beside the save and renamed over it, as QSaveFile
// does.
void renameNewFileOver(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("the game cannot rename its new save over %s", qPrintable(path));
}

// The file with the player's bytes, as the save means to leave it.
QByteArray withChange(const Fixture &f)
{
    QByteArray bytes = Original;
    const QHash<qint64, char> changed = changedBytes(f);
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        bytes[it.key()] = it.value();
    return bytes;
}

// What the game does at the moment, and once the editor is done.
void gameStarts(GameSaves game, const QString &path, const Fixture &f)
{
    const QByteArray saved = gameSave();
    switch (game) {
    case GameSaves::OldBytesInPlace:
        overwrite(path, 0, Original);
        break;
    case GameSaves::PlayersBytesInPlace:
        overwrite(path, 0, withChange(f));
        break;
    case GameSaves::Shorter:
        writeFile(path, saved.first(FirstPartLength));
        break;
    case GameSaves::Longer:
        writeFile(path, saved + Tail);
        break;
    case GameSaves::AppendedTail:
        overwrite(path, Original.size(), Tail);
        break;
    case GameSaves::Not:
        break;
    case GameSaves::InPlace:
        overwrite(path, 0, saved);
        break;
    case GameSaves::OneComparedByte:
        overwrite(path, f.comparedNotWritten, saved.mid(f.comparedNotWritten, 1));
        break;
    case GameSaves::TruncatedInParts:
        writeFile(path, saved.first(FirstPartLength));
        break;
    case GameSaves::RenamedOver:
        renameNewFileOver(path, saved);
        break;
    case GameSaves::DeletedThenCreated:
        if (!QFile::remove(path))
            qFatal("the game cannot delete %s", qPrintable(path));
        break;
    }
}

void gameFinishes(GameSaves game, const QString &path)
{
    if (game == GameSaves::TruncatedInParts)
        overwrite(path, FirstPartLength, gameSave().mid(FirstPartLength));
    else if (game == GameSaves::DeletedThenCreated)
        writeFile(path, gameSave());
}

// The file as the game leaves it when it saves and the editor does not.
QByteArray gamesFile(GameSaves game, const Fixture &f)
{
    switch (game) {
    case GameSaves::Not:
    case GameSaves::OldBytesInPlace:
        return Original;
    case GameSaves::PlayersBytesInPlace:
        return withChange(f);
    case GameSaves::Shorter:
        return gameSave().first(FirstPartLength);
    case GameSaves::Longer:
        return gameSave() + Tail;
    case GameSaves::AppendedTail:
        return Original + Tail;
    default:
        break;
    }
    if (game == GameSaves::OneComparedByte) {
        QByteArray bytes = Original;
        bytes[f.comparedNotWritten] = gameSave()[f.comparedNotWritten];
        return bytes;
    }
    return gameSave();
}

struct Outcome {
    FileResult result;
    std::optional<QByteArray> fileAtEnd; // at the path when the editor's last call returned
    QByteArray fileAfter;                // once the game is done too
    QList<std::pair<qint64, QByteArray>> landed;
    int calls = 0;       // the calls the block made on the file
    int firstWrite = -1; // the first write's number among them
    bool gameActed = false;
    bool callFailed = false;
    bool wroteAfterGame = false; // a write call came after the game acted
    // The game acted between two read calls of one read (reads cut short):
    // for the bytes read before, its save came after the editor's look.
    bool gameMidRead = false;
    ScriptedFile::Call lastCall = ScriptedFile::Call::Size;
    int lastWriteOrFlush = -1;
    bool lastFlushFailed = false;
    int lastFailing = -1;
    // The editor could not see what it named: the last flush or a call of
    // the last look failed, so its bytes may be on the device whatever the
    // file reads.
    bool lastLookUnsure() const { return lastFlushFailed || lastFailing > lastWriteOrFlush; }
};

// One save with the game acting right before call `moment`, and call
// `failing` failing, and call `alsoFailing` too (-1: none); each read moves
// at most `readBytes` bytes (0: all it is asked for).
Outcome saveAt(const Fixture &f, const QString &path, GameSaves game, int moment, int failing, int readBytes = 0,
               int alsoFailing = -1)
{
    writeFile(path, Original);
    SaveBlock block(f.blockOffset, f.blockLength, f.headerCopies);
    if (!block.read(path).succeeded())
        qFatal("cannot read %s", qPrintable(path));
    Outcome outcome;
    {
        ScriptedFile file(path);
        file.writeBytesPerCall = 1;
        file.readBytesPerCall = readBytes;
        file.beforeCall = [&](const ScriptedFile::Next &next) {
            if (next.call == ScriptedFile::Call::Write && outcome.firstWrite < 0)
                outcome.firstWrite = next.overall;
            if (next.overall == moment && next.call != ScriptedFile::Call::PathCheck) {
                gameStarts(game, path, f);
                outcome.gameActed = game != GameSaves::Not;
                outcome.gameMidRead = outcome.gameActed && next.call == ScriptedFile::Call::Read
                    && outcome.lastCall == ScriptedFile::Call::Read;
            }
            outcome.lastCall = next.call;
            if (next.call == ScriptedFile::Call::Write && outcome.gameActed)
                outcome.wroteAfterGame = true;
            if (next.call == ScriptedFile::Call::Write || next.call == ScriptedFile::Call::Flush)
                outcome.lastWriteOrFlush = next.overall;
        };
        file.fails = [&](const ScriptedFile::Next &next) {
            const bool fails = next.overall == failing || next.overall == alsoFailing;
            if (fails) {
                outcome.callFailed = true;
                outcome.lastFailing = next.overall;
            }
            if (next.call == ScriptedFile::Call::Flush)
                outcome.lastFlushFailed = fails;
            return fails;
        };
        outcome.result = block.save(file, f.change);
        outcome.landed = file.landed;
        outcome.calls = file.overall();
    }
    if (QFileInfo(path).isFile())
        outcome.fileAtEnd = readFile(path);
    if (outcome.gameActed)
        gameFinishes(game, path);
    outcome.fileAfter = readFile(path);
    return outcome;
}

// The moments no look can tell apart (SaveBlock's contract): the game
// writing the very bytes the editor wrote while a call failed, which the
// put-back takes for its own; and the game cutting the file short before
// a write of the editor's, which lengthens it. What the player is told
// there is still checked: not that the save succeeded.
bool isALimit(GameSaves game, const Outcome &o)
{
    const bool cutShort = game == GameSaves::Shorter || game == GameSaves::TruncatedInParts;
    return (game == GameSaves::PlayersBytesInPlace && o.callFailed && o.gameActed)
        || (cutShort && o.fileAtEnd && o.fileAtEnd->size() > FirstPartLength);
}

QString limitBroken(const Outcome &o)
{
    if (o.result.succeeded())
        return QStringLiteral("says saved");
    if (o.result.fault == FileFault::OverwrittenDuringSave || o.callFailed)
        return QString();
    return QStringLiteral("a disk failure that did not happen");
}

// The file at the path as the game leaves it at the moment the editor's
// last call returns: for the games that finish their save later, what they
// had written by then (none: no file at the path).
std::optional<QByteArray> gamesFileAtEnd(GameSaves game, const Fixture &f)
{
    if (game == GameSaves::TruncatedInParts)
        return gameSave().first(FirstPartLength);
    if (game == GameSaves::DeletedThenCreated)
        return std::nullopt;
    return gamesFile(game, f);
}

// The first promise the save broke, if any.
QString brokenPromise(const Fixture &f, GameSaves game, const Outcome &o)
{
    if (isALimit(game, o))
        return limitBroken(o);
    const QByteArray games = gamesFile(game, f);
    const QSet<qint64> compared = comparedOffsets(f);
    const QHash<qint64, char> changed = changedBytes(f);
    const FileResult &result = o.result;
    // Where the editor could see the file, a byte it names holds its own
    // byte, the new one or one it put back: one that holds the game's is
    // the game's.
    const bool sawWhatItNamed = !result.notLookedAt && !o.lastLookUnsure() && !o.gameMidRead;
    QSet<qint64> ownLanded;
    QSet<qint64> putBackLanded;
    for (const auto &[offset, bytes] : o.landed) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const qint64 at = offset + i;
            if (changed.contains(at) && bytes[i] == changed[at])
                ownLanded.insert(at);
            else if (ownLanded.contains(at) && bytes[i] == Original[at])
                putBackLanded.insert(at);
            else
                return QStringLiteral("wrote byte %1 where it did not know what the file held").arg(at);
        }
    }
    const auto holdsEditorsByte = [&](qint64 offset) {
        if (!o.fileAtEnd || offset >= o.fileAtEnd->size())
            return false;
        const char byte = o.fileAtEnd->at(offset);
        return byte == changed[offset] || (putBackLanded.contains(offset) && byte == Original[offset]);
    };
    QSet<qint64> named;
    for (const ByteRange &range : result.mayBeDamaged) {
        for (qint64 offset = range.offset; offset < range.offset + range.length; ++offset) {
            if (!changed.contains(offset))
                return QStringLiteral("names byte %1, which the save does not change").arg(offset);
            if (sawWhatItNamed && !holdsEditorsByte(offset))
                return QStringLiteral("names byte %1, which does not hold the editor's byte").arg(offset);
            named.insert(offset);
        }
    }

    // Judged at the moment the editor's last call returned.
    const std::optional<QByteArray> gamesAtEnd = gamesFileAtEnd(game, f);
    if (!gamesAtEnd) {
        if (result.succeeded())
            return QStringLiteral("saved, and the path names no file");
        if (o.fileAtEnd)
            return QStringLiteral("a file at the path the game left empty");
    } else if (!o.fileAtEnd) {
        return QStringLiteral("no file at the path");
    } else if (!(result.succeeded() && o.gameMidRead && o.fileAfter == games)) {
        // (Saved, and then the game's save came over the bytes already read
        // back: the game's save after the editor's.)
        QByteArray expected = *gamesAtEnd;
        if (result.succeeded()) {
            for (auto it = changed.cbegin(); it != changed.cend(); ++it)
                expected[it.key()] = it.value();
        }
        const QByteArray &atEnd = *o.fileAtEnd;
        if (atEnd.size() != expected.size())
            return QStringLiteral("the file is %1 bytes long").arg(atEnd.size());
        for (qint64 offset = 0; offset < expected.size(); ++offset) {
            if (!named.contains(offset) && atEnd[offset] != expected[offset])
                return QStringLiteral("byte %1 is neither the game's nor named").arg(offset);
        }
    }

    switch (result.fault) {
    case FileFault::None:
        if (o.gameMidRead)
            break;
        for (const qint64 offset : compared) {
            if (!changed.contains(offset) && games[offset] != Original[offset])
                return QStringLiteral("saved, over byte %1 the game changed").arg(offset);
        }
        break;
    case FileFault::OverwrittenDuringSave:
        if (!o.gameActed)
            return QStringLiteral("blames the game, which did not write");
        break;
    case FileFault::ReplacedDuringSave:
    case FileFault::RemovedDuringSave:
        if (game
            != (result.fault == FileFault::ReplacedDuringSave ? GameSaves::RenamedOver : GameSaves::DeletedThenCreated))
            return QStringLiteral("says the path names another file or none");
        if (!named.isEmpty())
            return QStringLiteral("names bytes of a file that is not the save");
        break;
    case FileFault::WriteFailed:
    case FileFault::FlushFailed:
    case FileFault::ReadBackFailed:
        if (!o.callFailed)
            return QStringLiteral("a disk failure that did not happen");
        if (named.isEmpty() && !result.notLookedAt) {
            for (const qint64 offset : compared) {
                if (!o.fileAtEnd || offset >= o.fileAtEnd->size()
                    || (o.fileAtEnd->at(offset) != Original[offset]
                        && !(o.gameMidRead && o.fileAfter[offset] == games[offset])))
                    return QStringLiteral("says the file is as it was; byte %1 is not").arg(offset);
            }
        }
        if (named.isEmpty() && result.notLookedAt && !o.landed.isEmpty())
            return QStringLiteral("says nothing was written");
        break;
    default:
        return QStringLiteral("fault %1").arg(int(result.fault));
    }

    return QString();
}

} // namespace

Q_DECLARE_METATYPE(GameSaves)

class TestSaveMoments : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int walked = 0;
    int limits = 0; // walked moments that are limits no look can tell

private slots:
    void everyMomentKeepsTheGamesSaveAndTellsTheTruth_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<GameSaves>("game");
        QTest::addColumn<int>("readBytes");
        const QList<std::pair<const char *, GameSaves>> games{
            {"the game does not save", GameSaves::Not},
            {"saved in place, whole", GameSaves::InPlace},
            {"one compared byte saved in place", GameSaves::OneComparedByte},
            {"truncated, then written in two parts", GameSaves::TruncatedInParts},
            {"a new file renamed over it", GameSaves::RenamedOver},
            {"deleted, then written anew", GameSaves::DeletedThenCreated},
            {"the old bytes saved in place", GameSaves::OldBytesInPlace},
            {"the player's bytes saved in place", GameSaves::PlayersBytesInPlace},
            {"a shorter file", GameSaves::Shorter},
            {"a longer file", GameSaves::Longer},
            {"a tail appended", GameSaves::AppendedTail},
        };
        for (const char *name : {"a block with a header copy", "a record inside a block"}) {
            for (const auto &[gameName, game] : games) {
#ifdef Q_OS_WIN
                // Wine, where the Windows build is tested, lets no program
                // rename a file over one another program holds open, and
                // keeps a deleted file's name until the last handle closes,
                // without saying that it is deleted. (Windows 10 does both
                // for a file shared for deletion, as the editor shares it.)
                if (game == GameSaves::RenamedOver || game == GameSaves::DeletedThenCreated)
                    continue;
#endif
                QTest::addRow("%s, %s", name, gameName) << QString::fromLatin1(name) << game << 0;
                QTest::addRow("%s, %s, reads cut short", name, gameName) << QString::fromLatin1(name) << game << 3;
            }
        }
    }

    void everyMomentKeepsTheGamesSaveAndTellsTheTruth()
    {
        QFETCH(QString, fixtureName);
        QFETCH(GameSaves, game);
        QFETCH(int, readBytes);
        const Fixture f = fixture(fixtureName);
        const QString path = dir.filePath(QStringLiteral("Sv01d.e5s"));

        const Outcome alone = saveAt(f, path, GameSaves::Not, -1, -1, readBytes);
        QCOMPARE(alone.result.fault, FileFault::None);
        QCOMPARE(brokenPromise(f, GameSaves::Not, alone), QString());
        QVERIFY(alone.firstWrite > 0);
        // No call failing, then each call from the first write on; with the
        // game at each moment from the first write on, its put-back's too.
        for (int failing = -1;; failing = failing < 0 ? alone.firstWrite : failing + 1) {
            const Outcome failed = saveAt(f, path, GameSaves::Not, -1, failing, readBytes);
            if (failing >= failed.calls)
                break;
            for (int moment = alone.firstWrite;; ++moment) {
                const Outcome o = saveAt(f, path, game, moment, failing, readBytes);
                if (moment >= o.calls)
                    break;
                if (!o.gameActed && (game != GameSaves::Not || moment > alone.firstWrite))
                    continue; // the path's check; without the game, one run is enough
                ++walked;
                limits += isALimit(game, o) ? 1 : 0;
                const QString broken = brokenPromise(f, game, o);
                QVERIFY2(broken.isEmpty(),
                         qPrintable(QStringLiteral("the game at call %1 of %2, call %3 failing, fault %4: %5")
                                        .arg(moment)
                                        .arg(o.calls)
                                        .arg(failing)
                                        .arg(int(o.result.fault))
                                        .arg(broken)));
            }
        }
    }

    // Two calls failing in one save, the second after the first (in the
    // put-back, as the first failure calls for one), with the game saving
    // in place at each moment or not at all.
    void twoFailuresInOneSave_data()
    {
        QTest::addColumn<QString>("fixtureName");
        for (const char *name : {"a block with a header copy", "a record inside a block"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void twoFailuresInOneSave()
    {
        QFETCH(QString, fixtureName);
        const Fixture f = fixture(fixtureName);
        const QString path = dir.filePath(QStringLiteral("Sv02d.e5s"));
        const Outcome alone = saveAt(f, path, GameSaves::Not, -1, -1);
        for (int first = alone.firstWrite; first < alone.calls; ++first) {
            for (int second = first + 1;; ++second) {
                const Outcome failed = saveAt(f, path, GameSaves::Not, -1, first, 0, second);
                if (second >= failed.calls)
                    break;
                for (const GameSaves game : {GameSaves::Not, GameSaves::InPlace}) {
                    for (int moment = alone.firstWrite; moment < failed.calls; ++moment) {
                        const Outcome o = saveAt(f, path, game, moment, first, 0, second);
                        if (!o.gameActed && (game != GameSaves::Not || moment > alone.firstWrite))
                            continue;
                        ++walked;
                        const QString broken = brokenPromise(f, game, o);
                        QVERIFY2(broken.isEmpty(),
                                 qPrintable(QStringLiteral("calls %1 and %2 failing, the game %3 "
                                                           "at call %4 of %5: %6")
                                                .arg(first)
                                                .arg(second)
                                                .arg(int(game))
                                                .arg(moment)
                                                .arg(o.calls)
                                                .arg(broken)));
                    }
                }
            }
        }
    }

    void cleanupTestCase()
    {
        qInfo("%d moments walked, %d of them limits no look can tell", walked, limits);
    }
};

QTEST_GUILESS_MAIN(TestSaveMoments)
#include "test_save_moments.moc"
