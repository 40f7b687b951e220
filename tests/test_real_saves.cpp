// SPDX-FileCopyrightText: 2026 The e5s-editor authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves exactly as a game wrote them, from a folder named by the
// environment variable E5S_REAL_SAVES (one pair per subfolder; skipped
// without it): "保存修改" with nothing changed, on every function and every
// general, leaves both files byte for byte. The saves are not the
// project's: each pair is copied into a temporary folder and used there.

#include "Functions.h"

#include <QDirIterator>

namespace {

// The data save and its companion in a folder, found whatever their case.
std::optional<std::pair<QString, QString>> pairIn(const QString &folder)
{
    QString data;
    QString companion;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        const QString name = file.fileName().toLower();
        if (name.endsWith(QLatin1String("d.e5s")))
            data = file.filePath();
        else if (name.endsWith(QLatin1String("s.e5s")))
            companion = file.filePath();
    }
    if (data.isEmpty() || companion.isEmpty())
        return std::nullopt;
    return std::pair{data, companion};
}

} // namespace

class TestRealSaves : public QObject {
    Q_OBJECT

private slots:
    void nothingChangedWritesNothing_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("companion");
        const QString folder = qEnvironmentVariable("E5S_REAL_SAVES");
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            QSKIP("E5S_REAL_SAVES names no folder of real saves");
        QDirIterator folders(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList found;
        while (folders.hasNext())
            found.append(folders.next());
        found.append(folder);
        std::sort(found.begin(), found.end());
        for (const QString &one : std::as_const(found)) {
            if (const auto pair = pairIn(one))
                QTest::newRow(qPrintable(QDir(folder).relativeFilePath(one))) << pair->first << pair->second;
        }
    }

    void nothingChangedWritesNothing()
    {
        QFETCH(QString, data);
        QFETCH(QString, companion);
        QTemporaryDir copy;
        const SavePair pair(copy.path(), readFile(data), readFile(companion));
        const QByteArray dataBytes = readFile(pair.data);
        const QByteArray companionBytes = readFile(pair.companion);
        WindowFixture f;
        f.open(pair.data);
        QVERIFY(f.functionMenuEnabled());
        for (const FunctionRow &row : functionRows()) {
            f.choose(row.menuEntry);
            const int generals = row.perGeneral ? f.combo(QStringLiteral("generalSelector"))->count() : 1;
            for (int general = 0; general < generals; ++general) {
                if (row.perGeneral)
                    f.combo(QStringLiteral("generalSelector"))->setCurrentIndex(general);
                f.pressSave();
                const QString where = QStringLiteral("%1, general %2").arg(row.menuEntry).arg(general);
                QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(where + u' ' + f.dialogs.texts().join(u'\n')));
                QVERIFY2(readFile(pair.data) == dataBytes, qPrintable(where));
                QVERIFY2(readFile(pair.companion) == companionBytes, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(TestRealSaves)
#include "test_real_saves.moc"
