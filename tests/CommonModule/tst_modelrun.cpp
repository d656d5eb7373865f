// A model's run guard: what a run left waiting is void once the run ends,
// a new part of it begins or the next run begins.

#include "ModelRun.h"
#include "TimerWait.h"

#include "MainView.h"

#include <QApplication>
#include <QtTest>

class TstModelRun : public QObject {
    Q_OBJECT
private slots:
    void waitingCalls_data();
    void waitingCalls();
};

void TstModelRun::waitingCalls_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("called");
    QTest::newRow("run goes on") << "" << true;
    QTest::newRow("run ended") << "end" << false;
    QTest::newRow("new part of the run") << "renew" << false;
    QTest::newRow("next run begun") << "begin" << false;
}

void TstModelRun::waitingCalls()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, called);
    QObject obContext;
    ModelRun obRun(eEraseAllDataModel);
    obRun.Begin();
    QVERIFY(obRun.IsRunning());
    int nCalls = 0;
    obRun.After(10, &obContext, [&nCalls] { ++nCalls; });
    if (meanwhile == "end")
        obRun.End();
    else if (meanwhile == "renew")
        obRun.Renew();
    else if (meanwhile == "begin")
        obRun.Begin();
    kztest::waitPast(10);
    QCOMPARE(nCalls, called ? 1 : 0);
    QCOMPARE(obRun.IsRunning(), meanwhile != "end");
}

QTEST_MAIN(TstModelRun)
#include "tst_modelrun.moc"
