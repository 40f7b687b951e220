// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every outcome of a function's command in the player's words, in the face
// the system's language chooses (the test runs once in each): each names
// the player's data as the player knows it and the file, says no offset and
// no count of bytes, gives each fault a cause of its own, and keeps none of
// the words players misread.

#include "app/Face.h"
#include "app/PlayerMessages.h"
#include "data/Names.h"
#include "editors/FunctionList.h"
#include "save/GeneralRecord.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Outcome)

namespace {

const QString SavePath = QStringLiteral("/saves/Sv01d.e5s");
const QString Reason = QStringLiteral("Input/output error");

struct DataRow {
    const char *name;
    const char *data; // as the function's row names it
    QStringList generals;
    const char *simplified; // as each face names it
    const char *traditional;
};

const QList<DataRow> &dataRows()
{
    static const QList<DataRow> rows{
        {"generals", "武将的数据", {}, "武将的数据", "武將的資料"},
        {"two generals", "武将的数据", {"曹操", "曹仁"}, "武将曹操、曹仁的数据", "武將曹操、曹仁的資料"},
        {"equipment stock", "库存装备", {}, "库存装备", "庫存裝備"},
        {"item stock", "道具数量", {}, "道具数量", "道具數量"},
        {"cash", "现金", {}, "现金", "現金"},
        {"turn count", "回合数", {}, "回合数", "回合數"},
        {"loyalty", "忠奸值", {}, "忠奸值", "忠奸值"},
    };
    return rows;
}

// Every fault a file can have, by name.
const QList<std::pair<const char *, FileFault>> &faults()
{
    static const QList<std::pair<const char *, FileFault>> list{
        {"missing", FileFault::Missing},
        {"not a file", FileFault::NotAFile},
        {"read-only", FileFault::ReadOnly},
        {"access denied", FileFault::AccessDenied},
        {"held open", FileFault::HeldOpen},
        {"cannot open", FileFault::CannotOpen},
        {"too short", FileFault::TooShort},
        {"not the opened game", FileFault::NotTheOpenedGame},
        {"read failed", FileFault::ReadFailed},
        {"changed since read", FileFault::ChangedSinceRead},
        {"write failed", FileFault::WriteFailed},
        {"flush failed", FileFault::FlushFailed},
        {"read-back failed", FileFault::ReadBackFailed},
        {"overwritten during save", FileFault::OverwrittenDuringSave},
        {"replaced during save", FileFault::ReplacedDuringSave},
        {"removed during save", FileFault::RemovedDuringSave},
    };
    return list;
}

// A save that failed so may have left part of its write in the file: not
// when the file is gone, or was found changed before anything was written.
bool mayLeavePartOfAWrite(FileFault fault)
{
    return fault != FileFault::Missing && fault != FileFault::NotAFile && fault != FileFault::NotTheOpenedGame
        && fault != FileFault::ChangedSinceRead && fault != FileFault::ReplacedDuringSave
        && fault != FileFault::RemovedDuringSave;
}

// The function whose row names its data so.
const EditingFunction *functionWithData(const char *data)
{
    for (const EditingFunction &function : editingFunctions()) {
        if (qstrcmp(function.dataName, data) == 0)
            return &function;
    }
    qFatal("no function names its data %s", data);
}

// The generals of the "CC" game by name, as their numbers.
QList<int> generalNumbers(const QStringList &names)
{
    QList<int> numbers;
    for (const QString &name : names) {
        int number = 0;
        while (number < generalCount(Game::CC) && generalName(Game::CC, qint16(number)) != name)
            ++number;
        numbers.append(number);
    }
    return numbers;
}

Outcome fileOutcome(Outcome::Kind kind, const DataRow &data, FileFault fault)
{
    Outcome outcome{.kind = kind, .function = functionWithData(data.data), .game = Game::CC};
    outcome.generals = generalNumbers(data.generals);
    outcome.file = FileResult(fault, Reason);
    outcome.path = SavePath;
    return outcome;
}

// The words an ordinary player misreads, in either face.
const QStringList Misread{QStringLiteral("偏移"),     QStringLiteral("字节"),     QStringLiteral("位元組"),
                          QStringLiteral("该程序"),   QStringLiteral("該程式"),   QStringLiteral("这里还有没有"),
                          QStringLiteral("下面显示"), QStringLiteral("下面顯示"), QStringLiteral("读回"),
                          QStringLiteral("位移"),     QStringLiteral("讀回"),     QStringLiteral("其中")};

} // namespace

class TestPlayerMessages : public QObject {
    Q_OBJECT

    Face face = Face::Simplified;

    QString named(const DataRow &row) const
    {
        return QString::fromUtf8(face == Face::Simplified ? row.simplified : row.traditional);
    }

private slots:
    void initTestCase() { face = installSystemFace(); }

    // clang-format off
    void everyOutcomeInThePlayersWords_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("dataRow");
        for (const DataRow &data : dataRows()) {
            for (const auto &[faultName, fault] : faults()) {
                for (const Outcome::Kind kind : {Outcome::Kind::NotShown, Outcome::Kind::NotSaved}) {
                    const char *kindName = kind == Outcome::Kind::NotShown ? "not shown" : "not saved";
                    const Outcome outcome = fileOutcome(kind, data, fault);
                    QTest::addRow("%s, %s, %s", kindName, faultName, data.name) << outcome << QString(data.name);
                    if (kind == Outcome::Kind::NotShown) {
                        Outcome comingBack = outcome;
                        comingBack.entriesKept = true;
                        QTest::addRow("coming back, %s, entries kept, %s", faultName, data.name)
                            << comingBack << QString(data.name);
                        continue;
                    }
                    if (mayLeavePartOfAWrite(fault)) {
                        Outcome damaged = outcome;
                        damaged.file.mayBeDamaged = {{5343, 37}, {1, 1}};
                        QTest::addRow("not saved, %s, part written, %s", faultName, data.name)
                            << damaged << QString(data.name);
                    }
                    Outcome denied = outcome;
                    denied.protectedFolder = fault == FileFault::AccessDenied;
                    if (denied.protectedFolder)
                        QTest::addRow("not saved, in a protected folder, %s", data.name) << denied << QString(data.name);
                    Outcome notLookedAt = outcome;
                    notLookedAt.file.notLookedAt = true;
                    QTest::addRow("not saved, %s, not looked at, %s", faultName, data.name) << notLookedAt
                                                                                            << QString(data.name);
                }
            }
            for (const Outcome::Kind kind : {Outcome::Kind::MayHoldFailedSave, Outcome::Kind::GameSavedPending})
                QTest::addRow("%s, %s", kind == Outcome::Kind::MayHoldFailedSave ? "may hold a failed save"
                                                                                 : "the game saved the pending",
                              data.name)
                    << fileOutcome(kind, data, FileFault::None) << QString(data.name);
        }
    }
    // clang-format on

    void everyOutcomeInThePlayersWords()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, dataRow);
        const DataRow &data = *std::find_if(dataRows().cbegin(), dataRows().cend(),
                                            [&](const DataRow &row) { return dataRow == QLatin1String(row.name); });
        const QString text = messageText(outcome);
        QVERIFY2(text.contains(named(data)), qPrintable(text));
        QVERIFY2(text.endsWith(QDir::toNativeSeparators(SavePath)), qPrintable(text));
        QVERIFY2(outcome.file.fault == FileFault::None || text.contains(Reason), qPrintable(text));

        // The path and the system's words aside, no number: no offset, no
        // count of bytes.
        QString words = text;
        words.remove(QDir::toNativeSeparators(SavePath)).remove(Reason);
        QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(text));
        for (const QString &misread : Misread)
            QVERIFY2(!text.contains(misread), qPrintable(text + QStringLiteral(" says ") + misread));

        // What the file holds, truly: a save that may have left part of a
        // write never says the file is as it was; entries the page keeps
        // are never sent away by choosing the function anew.
        const bool simplified = face == Face::Simplified;
        if (!outcome.file.mayBeDamaged.isEmpty()) {
            for (const QString &untrue : simplified
                     ? QStringList{QStringLiteral("保持原样"), QStringLiteral("没有写入任何内容")}
                     : QStringList{QStringLiteral("保持原樣"), QStringLiteral("沒有寫入任何內容")})
                QVERIFY2(!text.contains(untrue), qPrintable(text));
        }
        if (outcome.entriesKept && outcome.kind == Outcome::Kind::NotShown
            && outcome.file.fault != FileFault::NotTheOpenedGame && outcome.file.fault != FileFault::TooShort
            && outcome.file.fault != FileFault::Missing && outcome.file.fault != FileFault::NotAFile)
            QVERIFY2(!text.contains(simplified ? QStringLiteral("菜单选择") : QStringLiteral("選單選擇")),
                     qPrintable(text));
    }

    // What happened, and why: no two faults give the same cause.
    void eachFaultHasItsOwnCause()
    {
        for (const Outcome::Kind kind : {Outcome::Kind::NotShown, Outcome::Kind::NotSaved}) {
            QSet<QString> causes;
            for (const auto &[faultName, fault] : faults()) {
                Outcome outcome = fileOutcome(kind, dataRows()[4], fault);
                outcome.file.reason.clear();
                // The first sentence: what happened, then why.
                const QString cause = messageText(outcome).section(QChar(0x3002), 0, 0);
                QVERIFY2(!causes.contains(cause), faultName);
                causes.insert(cause);
            }
        }
    }

    // What to do fits the cause: only the disk's failures send the player
    // to wait for the disk; another program holding the file, or a lack of
    // rights, never do.
    void whatToDoFitsTheCause()
    {
        const QString disk = face == Face::Simplified ? QStringLiteral("磁盘恢复正常") : QStringLiteral("磁碟恢復正常");
        for (const auto &[faultName, fault] : faults()) {
            Outcome outcome = fileOutcome(Outcome::Kind::NotSaved, dataRows()[4], fault);
            if (mayLeavePartOfAWrite(fault))
                outcome.file.mayBeDamaged = {{50, 3}};
            const bool diskFault = fault == FileFault::CannotOpen || fault == FileFault::ReadFailed
                || fault == FileFault::WriteFailed || fault == FileFault::FlushFailed
                || fault == FileFault::ReadBackFailed;
            QVERIFY2(messageText(outcome).contains(disk) == diskFault, faultName);
        }
    }

    // The companion save missing keeps its own message; the turn limit
    // that leaves no turn names the limit.
    void theirOwnMessages()
    {
        Outcome missing = fileOutcome(Outcome::Kind::NotShown, dataRows()[5], FileFault::Missing);
        missing.companion = true;
        QCOMPARE(messageText(missing),
                 face == Face::Simplified ? QStringLiteral("未找到相应的Sv0?s.e5s存档文件")
                                          : QStringLiteral("找不到對應的Sv0?s.e5s存檔檔案"));
        Outcome noTurn{.kind = Outcome::Kind::NothingToEnter, .function = functionWithData("回合数")};
        noTurn.limit = 1;
        QVERIFY(messageText(noTurn).contains(face == Face::Simplified ? QStringLiteral("回合数限制是1")
                                                                      : QStringLiteral("回合數限制是1")));
    }
};

QTEST_MAIN(TestPlayerMessages)
#include "test_player_messages.moc"
