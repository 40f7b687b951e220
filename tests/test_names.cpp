#include "data/Equipment.h"
#include "data/Names.h"

#include <QTest>

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QCOMPARE(GeneralName(QStringLiteral("LB"), 0), QStringLiteral("刘备")); }
};

QTEST_GUILESS_MAIN(TestNames)
#include "test_names.moc"
