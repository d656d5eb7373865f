// The scanning panel of the scan result page: animation, "no data" picture
// and the feedback link.

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CSkin.h"
#include "KZFeedback.h"
#include "MainView.h"
#include "ScanningData.h"

#include <QApplication>
#include <QMovie>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Set up by main before the QApplication exists; a failed Init ends the program with code 1 before
// a test runs.
ShellFixture g_obFixture;
}

class TstScanningData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void states_data();
    void states();
    void stopBeforeStart();
    void feedbackLink();

private:
    // A widget must not outlive the QApplication, so cleanupTestCase deletes the window while the
    // one in main still exists.
    std::unique_ptr<MainView> m_pView;
};

void TstScanningData::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // qApp is the parent, so the application deletes the translator.
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
}

void TstScanningData::cleanupTestCase()
{
    m_pView.reset();
}

void TstScanningData::states_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("textShown");
    QTest::newRow("kind 1 shows the text") << 1 << true;
    QTest::newRow("kind 0 hides the text") << 0 << false;
}

void TstScanningData::states()
{
    QFETCH(int, kind);
    QFETCH(bool, textShown);
    ScanningData obPanel;
    // isVisible() is true only when the ancestors are shown too. Without this call the checks for
    // visible parts would fail and those for hidden parts would prove nothing.
    obPanel.show();
    const Ui_ScanningData& ui = obPanel.form();
    QCOMPARE(ui.labelTitle->text(), QStringLiteral("No data scanned"));
    QCOMPARE(ui.labelDesc->text(),
        QStringLiteral("No data scanned? Please confirm your device can be backed up via Itunes."));

    obPanel.Start(gSkin.GetImagePath() + "erase_scanning_data.gif", 1);
    QVERIFY(obPanel.Movie());
    QCOMPARE(obPanel.Movie()->state(), QMovie::Running);
    QCOMPARE(ui.labelImageMax->movie(), obPanel.Movie());
    QVERIFY(!ui.widget->isVisible());
    QVERIFY(ui.labelImageMax->isVisible());

    obPanel.Stop();
    QCOMPARE(obPanel.Movie()->state(), QMovie::NotRunning);

    // Started again with no Stop after it, so the NotRunning check below shows that SetImage
    // itself ends the animation.
    obPanel.Start(gSkin.GetImagePath() + "erase_scanning_data.gif", 1);
    obPanel.SetImage(gSkin.GetImagePath() + "erase_scanning_no_data.png", kind);
    QCOMPARE(obPanel.Movie()->state(), QMovie::NotRunning);
    QVERIFY(!ui.labelImageMax->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.widget->isVisible(), textShown);
    if (textShown) {
        QVERIFY(ui.labelTitle->isVisible());
        QVERIFY(ui.labelDesc->isVisible());
        // The text block sits under the picture.
        QVERIFY(ui.widget->mapTo(&obPanel, QPoint()).y()
            >= ui.labelImageMax->mapTo(&obPanel, QPoint()).y() + ui.labelImageMax->height());
    }
}

void TstScanningData::stopBeforeStart()
{
    ScanningData obPanel;
    // No Start came before, so there is no movie to stop or replace, and both calls have to cope
    // with that. A path that can't be loaded leaves the label without a picture.
    obPanel.Stop();
    obPanel.SetImage(QStringLiteral("/nonexistent.png"), 1);
    QVERIFY(!obPanel.Movie());
    QVERIFY(obPanel.form().labelImageMax->pixmap(Qt::ReturnByValue).isNull());
}

void TstScanningData::feedbackLink()
{
    ScanningData obPanel;
    obPanel.show();
    // The untranslated sentence offers no link.
    QVERIFY(!obPanel.form().labelDesc->text().contains("href"));

    // Closes every modal dialog that opens.
    ModalScript obCloser;
    // Sent by hand, as the text has no link to click. The dialog has to open although the argument
    // is no real address.
    emit obPanel.form().labelDesc->linkActivated(QStringLiteral("anything"));
    // Runs the event loop a little longer, so that a second or late dialog would also land in the
    // list compared next.
    QTest::qWait(300);
    QCOMPARE(obCloser.Seen(), QStringList { "KZFeedback" });
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstScanningData obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_scanningdata.moc"
