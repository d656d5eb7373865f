// A label's animation runs only while the label can be seen.

#include "KZMovieGate.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>
#include <QtTest>

class TestMovieGate : public QObject {
    Q_OBJECT

private slots:
    void followsTheLabel();
    void leavesTheCallersOwnState();
    void newMovieOfTheLabel();

private:
    static QMovie* movieOn(QLabel* pLabel)
    {
        auto* pMovie = new QMovie(QStringLiteral(":/Resources/files_scanning.gif"), {}, pLabel);
        pLabel->setMovie(pMovie);
        return pMovie;
    }
};

void TestMovieGate::followsTheLabel()
{
    // A page built hidden, as the modes' pages are, inside a window.
    QWidget obWindow;
    auto* pPage = new QWidget(&obWindow);
    auto* pLabel = new QLabel(pPage);
    (new QVBoxLayout(pPage))->addWidget(pLabel);
    QMovie* pMovie = movieOn(pLabel);
    QVERIFY(pMovie->isValid());
    pMovie->start();
    KZMovieGate::Watch(pLabel);
    QCOMPARE(pMovie->state(), QMovie::Paused);
    // started again while hidden: still waits
    pMovie->start();
    QCOMPARE(pMovie->state(), QMovie::Paused);
    obWindow.show();
    QCOMPARE(pMovie->state(), QMovie::Running);
    const int nFrame = pMovie->currentFrameNumber();
    QTRY_VERIFY(pMovie->currentFrameNumber() != nFrame);
    // the page hidden, as a page stack does; shown again
    pPage->hide();
    QCOMPARE(pMovie->state(), QMovie::Paused);
    pPage->show();
    QCOMPARE(pMovie->state(), QMovie::Running);
    obWindow.hide();
    QCOMPARE(pMovie->state(), QMovie::Paused);
}

void TestMovieGate::leavesTheCallersOwnState()
{
    QWidget obWindow;
    auto* pLabel = new QLabel(&obWindow);
    QMovie* pMovie = movieOn(pLabel);
    KZMovieGate::Watch(pLabel);
    // never started: showing does not start it
    obWindow.show();
    QCOMPARE(pMovie->state(), QMovie::NotRunning);
    pMovie->start();
    QCOMPARE(pMovie->state(), QMovie::Running);
    // stopped while the gate held it paused: stays stopped when shown
    obWindow.hide();
    QCOMPARE(pMovie->state(), QMovie::Paused);
    pMovie->stop();
    obWindow.show();
    QCOMPARE(pMovie->state(), QMovie::NotRunning);
    // paused by its page while shown: stays paused across hide and show
    pMovie->start();
    pMovie->setPaused(true);
    obWindow.hide();
    obWindow.show();
    QCOMPARE(pMovie->state(), QMovie::Paused);
}

void TestMovieGate::newMovieOfTheLabel()
{
    QWidget obWindow;
    auto* pLabel = new QLabel(&obWindow);
    KZMovieGate::Watch(pLabel);
    QMovie* pFirst = movieOn(pLabel);
    // a movie set later is followed once the label is watched again
    QMovie* pSecond = movieOn(pLabel);
    KZMovieGate::Watch(pLabel);
    QCOMPARE(pLabel->findChildren<KZMovieGate*>().size(), 1);
    pSecond->start();
    QCOMPARE(pSecond->state(), QMovie::Paused);
    obWindow.show();
    QCOMPARE(pSecond->state(), QMovie::Running);
    QCOMPARE(pFirst->state(), QMovie::NotRunning);
}

QTEST_MAIN(TestMovieGate)
#include "tst_moviegate.moc"
