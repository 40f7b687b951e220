// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every outcome of a function's command in the player's words, in the face
// the system's language chooses (the test runs once in each): each says
// first what happened to the player's data, named as the player knows it,
// then why, in short sentences, and ends with a step the player can take;
// the system's own words and the file follow on lines of their own. No
// offset, no count of bytes, no sentence that points back at another, and
// none of the words players misread.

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

// The words an ordinary player misreads, in either face; and the phrases
// the file's being left alone was once said in, where one phrase says it.
const QStringList Misread{QStringLiteral("偏移"),
                          QStringLiteral("字节"),
                          QStringLiteral("位元組"),
                          QStringLiteral("该程序"),
                          QStringLiteral("該程式"),
                          QStringLiteral("这里还有没有"),
                          QStringLiteral("下面显示"),
                          QStringLiteral("下面顯示"),
                          QStringLiteral("读回"),
                          QStringLiteral("位移"),
                          QStringLiteral("讀回"),
                          QStringLiteral("其中"),
                          QStringLiteral("保持原样"),
                          QStringLiteral("保持原樣"),
                          QStringLiteral("没有写入任何内容"),
                          QStringLiteral("沒有寫入任何內容"),
                          QStringLiteral("修改器没有改动存档"),
                          QStringLiteral("修改器沒有更動存檔"),
                          QStringLiteral("修改器修改"),
                          QStringLiteral("另存"),
                          QStringLiteral("存檔檔案"),
                          QStringLiteral("核对"),
                          QStringLiteral("核對"),
                          QStringLiteral("磁盘恢复正常"),
                          QStringLiteral("磁碟恢復正常")};

// Words that point back at something a sentence before said, which a
// player reading one sentence cannot find.
const QStringList PointingBack{QStringLiteral("这部分"), QStringLiteral("這部分"), QStringLiteral("在那之前"),
                               QStringLiteral("它"),     QStringLiteral("这里"),   QStringLiteral("這裡"),
                               QStringLiteral("那里"),   QStringLiteral("那裡")};

// The message itself, without the lines of the system's words and the file
// below it.
QString messageBody(const QString &text)
{
    return text.section(QStringLiteral("\r\n\r\n"), 0, 0);
}

// The sentences of a message, its lines' and its sentences' ends alike.
QStringList sentencesOf(const QString &body)
{
    return body.split(QRegularExpression(QStringLiteral("[。\r\n]+")), Qt::SkipEmptyParts);
}

// A step the player can take: a sentence that asks for it, or the ways out
// of a folder Windows protects, each on a line of its own.
bool asksForAStep(const QString &body)
{
    const QStringList sentences = sentencesOf(body);
    return std::any_of(sentences.cbegin(), sentences.cend(), [](const QString &sentence) {
        return sentence.startsWith(QStringLiteral("请")) || sentence.startsWith(QStringLiteral("請"));
    });
}

// What no message may hold: misread words, words pointing back, and the
// system's words in brackets inside a sentence.
QString flaw(const QString &text, const QString &reason = QString())
{
    for (const QString &word : Misread + PointingBack) {
        if (text.contains(word))
            return word;
    }
    if (!reason.isEmpty() && messageBody(text).contains(reason))
        return reason;
    return QString();
}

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
            Outcome byTheBytes = fileOutcome(Outcome::Kind::MayHoldFailedSave, data, FileFault::None);
            byTheBytes.sameFileUnknown = true;
            QTest::addRow("may hold a failed save, which file unknown, %s", data.name) << byTheBytes
                                                                                      << QString(data.name);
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
        const QString body = messageBody(text);
        const bool simplified = face == Face::Simplified;

        // What happened to which data comes first, a step to take after.
        QVERIFY2(sentencesOf(body).first().contains(named(data)), qPrintable(text));
        QVERIFY2(asksForAStep(body), qPrintable(text));
        QVERIFY2(flaw(text, outcome.file.reason).isEmpty(),
                 qPrintable(text + QStringLiteral(" holds ") + flaw(text, outcome.file.reason)));

        // Below the message, each on a line of its own: the system's words,
        // where it gave any, and the file.
        QVERIFY2(text.endsWith(QStringLiteral("\r\n")
                               + (simplified ? QStringLiteral("存档文件：") : QStringLiteral("存檔："))
                               + QDir::toNativeSeparators(SavePath)),
                 qPrintable(text));
        if (outcome.file.fault != FileFault::None)
            QVERIFY2(text.contains(QStringLiteral("\r\n")
                                   + (simplified ? QStringLiteral("系统提示：") : QStringLiteral("系統訊息：")) + Reason
                                   + QStringLiteral("\r\n")),
                     qPrintable(text));

        // A folder Windows protects: what is wrong, then each way out on a
        // line of its own, saying where to right-click.
        if (outcome.protectedFolder) {
            QVERIFY2(body.contains(QStringLiteral("\r\n方法一：")) && body.contains(QStringLiteral("\r\n方法二：")),
                     qPrintable(text));
            QVERIFY2(body.contains(simplified ? QStringLiteral("图标上按右键") : QStringLiteral("圖示上按右鍵")),
                     qPrintable(text));
        }

        // The path and the system's words aside, no number: no offset, no
        // count of bytes.
        QString words = text;
        words.remove(QDir::toNativeSeparators(SavePath)).remove(Reason);
        QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(text));

        // Where the system cannot tell which file it is, the message says
        // that the editor judged by the bytes.
        QCOMPARE(text.contains(simplified ? QStringLiteral("修改器只能按文件中的数值判断")
                                          : QStringLiteral("修改器只能依檔案中的數值判斷")),
                 outcome.sameFileUnknown);

        // The file left as it was is said in one phrase, wherever it is true:
        // a read, or a save that wrote nothing into a file still there.
        const FileFault fault = outcome.file.fault;
        const bool fileThere = fault != FileFault::Missing && fault != FileFault::NotAFile
            && fault != FileFault::RemovedDuringSave && fault != FileFault::ReplacedDuringSave;
        const bool gameWrote = fault == FileFault::ChangedSinceRead || fault == FileFault::OverwrittenDuringSave;
        if ((outcome.kind == Outcome::Kind::NotShown || outcome.kind == Outcome::Kind::NotSaved) && fileThere
            && !gameWrote && outcome.file.mayBeDamaged.isEmpty())
            QVERIFY2(body.contains(simplified ? QStringLiteral("存档没有改动。") : QStringLiteral("存檔沒有更動。")),
                     qPrintable(text));

        // What the file holds, truly: a save that may have left part of a
        // write never says the file is as it was, and asks that the game not
        // load it yet; entries the page keeps are never sent away by
        // choosing the function anew.
        if (!outcome.file.mayBeDamaged.isEmpty()) {
            QVERIFY2(!text.contains(simplified ? QStringLiteral("存档没有改动") : QStringLiteral("存檔沒有更動")),
                     qPrintable(text));
            QVERIFY2(text.contains(simplified ? QStringLiteral("请不要在游戏中读取这个存档")
                                              : QStringLiteral("請不要在遊戲中讀取這個存檔")),
                     qPrintable(text));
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
                // The first sentences: what happened, then why.
                const QString cause = messageText(outcome).section(QChar(0x3002), 0, 1);
                QVERIFY2(!causes.contains(cause), faultName);
                causes.insert(cause);
            }
        }
    }

    // What to do fits the cause: only the disk's failures send the player
    // to check the disk; another program holding the file, or a lack of
    // rights, never do.
    void whatToDoFitsTheCause()
    {
        const QString disk = face == Face::Simplified ? QStringLiteral("请检查存档所在的磁盘或U盘")
                                                      : QStringLiteral("請檢查存檔所在的磁碟或隨身碟");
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

    // The messages of a refused entry, of a turn limit that leaves no turn
    // and of a refused drop read as the others do: what happened first, a
    // step to take after.
    void shortMessagesToo_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("what"); // what the first sentence names, in each face
        Outcome refused{.kind = Outcome::Kind::EntryRefused, .function = functionWithData("现金")};
        refused.field = QStringLiteral("现金");
        for (const NumberProblem problem :
             {NumberProblem::Empty, NumberProblem::NotANumber, NumberProblem::BelowZero}) {
            refused.problem = problem;
            QTest::addRow("entry refused, %d", int(problem)) << refused << QStringLiteral("现金|現金");
        }
        Outcome noTurn{.kind = Outcome::Kind::NothingToEnter, .function = functionWithData("回合数")};
        noTurn.limit = 1;
        QTest::newRow("no turn to enter") << noTurn << QStringLiteral("回合数|回合數");
        for (const Outcome::Kind kind :
             {Outcome::Kind::SeveralDropped, Outcome::Kind::NotLocalDropped, Outcome::Kind::FolderDropped})
            QTest::addRow("drop %d", int(kind)) << Outcome{.kind = kind} << QStringLiteral("拖入|拖放");
    }

    void shortMessagesToo()
    {
        QFETCH(Outcome, outcome);
        QFETCH(QString, what);
        const QString text = messageText(outcome);
        QVERIFY2(sentencesOf(text).first().contains(QRegularExpression(what)), qPrintable(text));
        QVERIFY2(asksForAStep(text), qPrintable(text));
        QVERIFY2(flaw(text).isEmpty(), qPrintable(text + QStringLiteral(" holds ") + flaw(text)));
    }

    // The texts the players' first version had stay word for word.
    void theFirstVersionsTextsStay()
    {
        if (face != Face::Simplified)
            QSKIP("the first version had the Simplified face alone");
        QCOMPARE(messageText(Outcome{.kind = Outcome::Kind::NoEquipmentToAdd}),
                 QStringLiteral("没有在装备列表中选择，或者库存装备已经达到上限。"));
        QCOMPARE(messageText(Outcome{.kind = Outcome::Kind::NoGamesSave}),
                 QStringLiteral("本修改器目前只支持《新三国英杰传》和《三国志曹操传》，\r\n"
                                "请选择重新一个正确的存档文件（Sv0?d.e5s）"));
        Outcome leave{.kind = Outcome::Kind::LeaveRefused};
        leave.problem = NumberProblem::Empty;
        QCOMPARE(messageText(leave), QStringLiteral("数值不能为空"));
        leave.problem = NumberProblem::NotANumber;
        QCOMPARE(messageText(leave), QStringLiteral("只能输入数值"));
    }

    // The companion save missing keeps its own message; the turn limit
    // that leaves no turn names the limit.
    void theirOwnMessages()
    {
        Outcome missing = fileOutcome(Outcome::Kind::NotShown, dataRows()[5], FileFault::Missing);
        missing.companion = true;
        QCOMPARE(messageText(missing),
                 face == Face::Simplified ? QStringLiteral("未找到相应的Sv0?s.e5s存档文件")
                                          : QStringLiteral("找不到對應的Sv0?s.e5s存檔"));
        Outcome noTurn{.kind = Outcome::Kind::NothingToEnter, .function = functionWithData("回合数")};
        noTurn.limit = 1;
        QVERIFY(messageText(noTurn).contains(face == Face::Simplified ? QStringLiteral("回合数限制是1")
                                                                      : QStringLiteral("回合數限制是1")));
    }
};

QTEST_MAIN(TestPlayerMessages)
#include "test_player_messages.moc"
