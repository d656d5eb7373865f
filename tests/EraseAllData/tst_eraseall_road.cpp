// "Erase All Data" on a virtual device in the real main window: the road per
// security level with the byte-level check (which the other erase modes sit
// out), the restart page's time-out, failures, and stops.

#include "EraseRoad.h"
#include "PlantedLinks.h"
#include "RecordBytes.h"

#include "../support/ChildProcess.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CTaskCallback.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseTabPage.h"
#include "FillDataProcessView.h"
#include "KZEraseAllDataModel.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZEraseFragmentDataModel.h"
#include "KZErasePrivateDataModel.h"
#include "MainView.h"
#include "SafeLevelSettingDialog.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace kztest;

namespace {

// Shared by all tests. main() initialises it before the application object and the test object
// exist.
ShellFixture g_obFixture;

// device.ini settings of every test device: small fill passes and a locked
// return from the reboot.
// The delay of a Stop during the backup in the tests of the stops, in ms.
const int kStopDelayMs = 1000;

const QStringList kSettings
    = { "fillLimit=1048576", "passcodeset=1", "autounlockseconds=-1", "rebootseconds=1" };

// Reads the identifying values of a device straight from its device.ini, so that road() can
// compare them before and after the erase. A missing key gives an empty string.
QMap<QString, QString> identity(const QString& strUdid)
{
    QSettings obIni(g_obFixture.DeviceDir(strUdid) + "/device.ini", QSettings::IniFormat);
    QMap<QString, QString> obMIdentity;
    for (const char* pszKey : { "UDID", "Name", "ProductType", "SerialNumber", "PhoneNumber" })
        obMIdentity[pszKey] = obIni.value(QStringLiteral("Device/") + pszKey).toString();
    return obMIdentity;
}

} // namespace

// All tests drive one main window and the one KZEraseAllDataModel, each row on a virtual device of
// its own. startErase() takes the model from the start page to the analysis. From there a test
// waits for pages, unlocks the device after its reboot and brings in its fault, stop or removal.
// Since window and model live on between rows, init() releases the window and restores the stop
// delay before each one.
class TstEraseAllRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void defaultDelays();
    void road_data();
    void road();
    void restartTimeout();
    void failures_data();
    void failures();
    void stops_data();
    void stops();
    void linksLeadNowhere();
    void removals_data();
    void removals();

private:
    KZEraseAllDataModel* model() const { return KZEraseAllDataModel::GetInstance(); }
    bool makeDevice(
        const QString& strUdid, const QString& strPreset, const QStringList& obLMore = {})
    {
        // obLMore follows kSettings, so the rebootseconds=10 of restartTimeout() comes after the
        // common rebootseconds=1.
        return m_obWindow.MakeDevice(strUdid, strPreset, kSettings + obLMore);
    }
    // From page 0 through the typed confirmation: tabs off, backup posted.
    void startErase(int nLevel);
    // Waits for a page of this model. The default of 60 seconds is for ordinary runs, and
    // linksLeadNowhere() passes twice that.
    bool waitPage(int nPage, int nTimeoutMs = 60000) const
    {
        return RoadWindow::WaitPage(model(), nPage, nTimeoutMs);
    }
    RoadWindow m_obWindow { g_obFixture };
    // Null until initTestCase() has started the window, and owned elsewhere: nothing here deletes
    // it.
    MainView* m_pView = nullptr;
};

void TstEraseAllRoad::initTestCase()
{
    QVERIFY(m_obWindow.Start());
    m_pView = m_obWindow.View();
}

void TstEraseAllRoad::cleanupTestCase()
{
    m_obWindow.Stop();
}

void TstEraseAllRoad::init()
{
    // stops() shortens this delay to 1000 ms on the shared model, so it is put back before every
    // row.
    model()->SetStopDelayMs(KZEraseAllDataModel::kStopDelayMs);
    m_obWindow.Release();
}

void TstEraseAllRoad::defaultDelays()
{
    // init() has just set the constant, so this pins its value to 15 seconds.
    QCOMPARE(model()->StopDelayMs(), 15000);
}

void TstEraseAllRoad::startErase(int nLevel)
{
    m_pView->SwitchModel(eEraseAllDataModel);
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_START));
    // Emits the start page's own signal in place of a click, which takes the same way to the
    // confirmation page.
    emit static_cast<EraseTabPage*>(model()->Page(EAP_START))->SignalSwitchPage(EAP_CONFIRM);
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_CONFIRM));
    EraseAllDataView* pConfirm = model()->m_pEraseAllDataSafe;
    // The level link opens the dialog; OK there reaches the page at once.
    ModalScript::AnswerNext([nLevel](QWidget* pModal) {
        // The level is chosen only if the modal window really is the level dialog, but OK is
        // clicked in either case, so that an unexpected window cannot block the test. The wrong
        // level then fails the checks below.
        if (SafeLevelSettingDialog* pDialog = qobject_cast<SafeLevelSettingDialog*>(pModal)) {
            QCOMPARE(
                pDialog->form().widget_title->titleLabel()->text(), QString("Set security level"));
            pDialog->SelectLevel(nLevel);
        }
        ModalScript::Click("pushButton_ok")(pModal);
    });
    emit pConfirm->form().label_level_link->linkActivated("level");
    // The number of passes falls as the level rises: High is 0 and gives 2 passes, Medium 1 gives
    // 1, Low 2 gives none.
    QCOMPARE(pConfirm->m_nFillPasses, 2 - nLevel);
    QCOMPARE(MainView::s_iSetLevel, nLevel);
    // The blanks and the capital are deliberate, as the word counts without regard to either.
    QTest::keyClicks(pConfirm->form().lineEdit, "  Delete ");
    // Prepared before the click, which blocks in the confirmation box until it is answered.
    ModalScript::AnswerNextBox("pushButton_yes");
    QTest::mouseClick(pConfirm->form().pushButton_erase, Qt::LeftButton);
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_ANALYZING));
    // One tab stays enabled during a run. The tests wait for all 5 as the sign that it is over.
    QCOMPARE(enabledTabs(m_pView), 1);
    QVERIFY(pConfirm->form().lineEdit->text().isEmpty());
}

// The progress column lists percentages the fill page must show, the first and the last of them in
// those places. With two passes each one covers half of the bar, hence the "50 %" for High.
void TstEraseAllRoad::road_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("nextStep");
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("High") << int(SL_HIGH) << "Next Process: Unrecoverable Erasure"
                          << QStringList { "0 %", "50 %", "99 %" };
    QTest::newRow("Medium") << int(SL_MEDIUM) << "Next Process: Unrecoverable Erasure"
                            << QStringList { "0 %", "99 %" };
    // Low has no fill pass. Its empty list also switches off the progress checks in road().
    QTest::newRow("Low") << int(SL_LOW) << "Next Process: Finish" << QStringList();
}

void TstEraseAllRoad::road()
{
    QFETCH(int, level);
    QFETCH(QString, nextStep);
    QFETCH(QStringList, progress);
    // The row's tag goes into the device's name, so that the rows do not share a device.
    const QString strUdid = kztest::udidFor("ROAD-", QTest::currentDataTag());
    QVERIFY(makeDevice(strUdid, "small"));
    const QString strDevice = g_obFixture.DeviceDir(strUdid);
    const QMap<QString, QString> obMIdentity = identity(strUdid);
    // Collected before the erase, since these records and files are what it removes.
    const QList<QByteArray> obLTexts = recordTexts(strDevice + "/data");
    const QList<QByteArray> obLSamples
        = fileSamples({ strDevice + "/media", strDevice + "/apps", strDevice + "/files" });
    // With too few needles the search at the end could pass without proving anything, so a minimum
    // is required of both kinds.
    QVERIFY(obLTexts.size() > 50);
    QVERIFY(obLSamples.size() > 20);
    // Shows that the search works while the data is still there: three texts and three file
    // samples must give six hits.
    QCOMPARE(foundIn({ strDevice }, obLTexts.mid(0, 3) + obLSamples.mid(0, 3)).size(), 6);

    // What page 8 shows at each fill report, and the passes that ended.
    QStringList obLShown;
    int nPasses = 0;
    QMetaObject::Connection obFill = connect(CTaskCallback::GetInstance(),
        &CTaskCallback::signalFillDataSignal, this, [&](int nType, int) {
            const QString strShown = static_cast<FillDataProcessView*>(model()->Page(EAP_FILLING))
                                         ->form()
                                         .label_percent->text();
            // Only a repeat of the last value is dropped, so the list keeps the order in which the
            // percentages appeared.
            if (nType == CBT_PROGRESS && (obLShown.isEmpty() || obLShown.last() != strShown))
                obLShown << strShown;
            // Each pass ends with one success report, so the count can be compared with the passes
            // of the level.
            nPasses += nType == CBT_SUCCESS ? 1 : 0;
        });
    // The other erase modes hear the same reports and must sit them out.
    PageLog obOthers({ KZEraseFragmentDataModel::GetInstance(),
        KZEraseDeletedFilesModel::GetInstance(), KZErasePrivateDataModel::GetInstance() });
    startErase(level);
    QVERIFY(waitPage(EAP_RESTARTING));
    QCOMPARE(model()->m_pRestartView->form().labelNoteText->text(), nextStep);
    // The device comes back locked; the run waits for the unlock, the fill
    // page showing the pass held at its start until then.
    QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
    // Waits for the first report before unlocking. Otherwise the held "0 %" could be missed and
    // the first value would be a later one.
    if (!progress.isEmpty())
        QVERIFY(ShellFixture::WaitFor([&] { return !obLShown.isEmpty(); }));
    QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    QVERIFY(waitPage(EAP_FINISHED));
    // The connected function writes to local variables of this test, so it must not be called once
    // they are gone.
    disconnect(obFill);
    // High expects 2 finished passes, Medium 1 and Low 0.
    QCOMPARE(nPasses, 2 - level);
    QCOMPARE(obOthers.Shown(), QStringList());
    if (!progress.isEmpty()) {
        QCOMPARE(obLShown.first(), progress.first());
        QCOMPARE(obLShown.last(), progress.last());
        for (const QString& strValue : progress)
            QVERIFY2(obLShown.contains(strValue), qPrintable(obLShown.join(", ")));
    }
    QCOMPARE(enabledTabs(m_pView), 5);
    QCOMPARE(static_cast<EraseAllDataFinishedView*>(model()->Page(EAP_FINISHED))
                 ->form()
                 .label_row1->text(),
        QString("All the data has been erased."));
    // Done must lead back to the start page, from which the next run begins.
    QTest::mouseClick(
        static_cast<EraseAllDataFinishedView*>(model()->Page(EAP_FINISHED))->form().pushButton_done,
        Qt::LeftButton);
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_START));

    const QMap<QString, int> obMTotals = kindTotals(g_obFixture.Show(strUdid));
    // An empty map would let the loop below pass without checking a single kind.
    QVERIFY(!obMTotals.isEmpty());
    for (auto it = obMTotals.begin(); it != obMTotals.end(); ++it)
        QVERIFY2(it.value() == 0, qPrintable(it.key()));
    // The erase takes the content but leaves the device's identity as it was.
    QCOMPARE(identity(strUdid), obMIdentity);
    // Searches for all the needles collected at the start, not only the six of the trial search.
    // The first one still found becomes the failure message.
    const QList<QByteArray> obLLeft
        = foundIn(checkedFolders(g_obFixture, strUdid), obLTexts + obLSamples);
    QVERIFY2(obLLeft.isEmpty(), obLLeft.isEmpty() ? "" : obLLeft.first().constData());
}

void TstEraseAllRoad::restartTimeout()
{
    // The device stays away long enough for the watchdog's end.
    QVERIFY(makeDevice("TIMEOUT", "small", { "rebootseconds=10" }));
    // Low has no fill pass, so the finished page follows directly once the device is back.
    startErase(SL_LOW);
    QVERIFY(waitPage(EAP_RESTARTING));
    EraseAllDataProcessView* pRestart = model()->m_pRestartView;
    QVERIFY(pRestart->IsRestartTimerActive());
    QVERIFY(m_pView->IsRestarting());
    // Five minutes without the device (the watchdog's end, called at once):
    // a warning, and the run waits on.
    QString strText;
    // The warning is modal and SlotRestartTimeOut() returns only after it is closed, so the answer
    // has to be waiting already.
    ModalScript::AnswerNextBox("pushButton_ok", &strText);
    pRestart->SlotRestartTimeOut();
    QCOMPARE(strText,
        QString("Connection timeout! Please disconnect your device and reconnect it. Then unlock "
                "your device and click \"OK\" to continue."));
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_RESTARTING));
    // The timer has ended but the restart has not: the device may still return, and the run then
    // goes on without a second warning from this timer.
    QVERIFY(!pRestart->IsRestartTimerActive());
    QVERIFY(m_pView->IsRestarting());
    // The device comes back: the run ends as usual.
    QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
    QCOMPARE(g_obFixture.Vdevice({ "unlock", "TIMEOUT" }), 0);
    QVERIFY(waitPage(EAP_FINISHED));
    QCOMPARE(enabledTabs(m_pView), 5);
}

// The fault column holds the words of the fixture's fault command, except for "kill", which
// failures() handles itself. An empty boxText means that the failure is told by a page and not by
// a message box. deviceKept is false from the restore onwards, because by then the content may
// have changed.
void TstEraseAllRoad::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("deviceKept");
    QTest::newRow("backup -40") << "backup fail code=-40 at=50" << int(EAP_START)
                                << "Your iDevice doesn't have enough storage" << true;
    QTest::newRow("backup -39") << "backup fail code=-39" << int(EAP_START)
                                << "There may be unknown error with your iTunes." << true;
    QTest::newRow("backup 1022") << "backup fail code=1022" << int(EAP_START)
                                 << "Data erasing failed for unknown reason." << true;
    QTest::newRow("backup 1003, no Stop")
        << "backup fail code=1003" << int(EAP_ERASE_FAILED) << QString() << true;
    QTest::newRow("backup helper killed by its PID")
        << "kill" << int(EAP_ERASE_FAILED) << QString() << true;
    QTest::newRow("stage failure")
        << "stage2 fail code=1022" << int(EAP_ERASE_FAILED) << QString() << true;
    QTest::newRow("restore 28 with 5") << "restore fail code=5 at=50" << int(EAP_START)
                                       << "It failed to erasing data for unknown error." << false;
    QTest::newRow("fill failure") << "fill fail code=1022 at=50" << int(EAP_FILL_FAILED)
                                  << QString() << false;
}

void TstEraseAllRoad::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, page);
    QFETCH(QString, boxText);
    QFETCH(bool, deviceKept);
    const QString strUdid = kztest::udidFor("FAIL-", QTest::currentDataTag());
    QVERIFY(makeDevice(strUdid, "small"));
    const QMap<QString, int> obMBefore = kindTotals(g_obFixture.Show(strUdid));
    const bool bKill = fault == "kill";
    // Slower steps keep the backup running long enough for its helper process to be found and
    // killed.
    if (bKill)
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=150" }), 0);
    else
        QCOMPARE(g_obFixture.Vdevice(QStringList { "fault", strUdid } + fault.split(' ')), 0);
    // Filled by the answer to the message box. It stays empty in the rows without one.
    QString strShown;
    startErase(SL_MEDIUM);
    if (bKill)
        QVERIFY(killChildWhen(QStringLiteral("Teskavon"), {}));
    // Set up only after startErase(), which uses prepared answers of its own for the level dialog
    // and the confirmation.
    if (!boxText.isEmpty())
        ModalScript::AnswerNextBox("pushButton_ok", &strShown, 60000);
    // A fill fault is reached only after the erase and the reboot. The device comes back locked,
    // so it has to be unlocked before the pass can run into the fault.
    if (fault.startsWith("fill")) {
        QVERIFY(ShellFixture::WaitFor([this] {
            return !m_pView->IsRestarting() && model()->CurrentPageIndex() == EAP_FILLING;
        }));
        QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    }
    QVERIFY(waitPage(page));
    if (page == EAP_FILL_FAILED) {
        // The erase completed, the fill did not: the page says so.
        const Ui_EraseAllDataFailureView& ui
            = static_cast<EraseAllDataFailureView*>(model()->Page(page))->form();
        QCOMPARE(ui.label_title->text(), QString("Operation error"));
    }
    if (!boxText.isEmpty()) {
        // The page may already be right while the box is still to come, so its text is waited for.
        QVERIFY(ShellFixture::WaitFor([&] { return !strShown.isEmpty(); }));
        QVERIFY2(strShown.startsWith(boxText), qPrintable(strShown));
        // Takes the code out of the fault: "backup fail code=-40 at=50" gives "-40 at=50" after
        // "code=", and "-40" up to the blank.
        const QString strCode = fault.section("code=", 1).section(' ', 0, 0);
        QVERIFY2(strShown.endsWith("(Error code: " + strCode + ")"), qPrintable(strShown));
    }
    QVERIFY(ShellFixture::WaitFor([this] { return enabledTabs(m_pView) == 5; }));
    // Nothing more follows: the page stays and no task runs.
    QVERIFY(waitWorkerIdle());
    // Compared again after the worker is idle, to catch a late report that would move the page on.
    QCOMPARE(model()->CurrentPageIndex(), page);
    QVERIFY(!model()->IsRunning());
    if (deviceKept)
        QCOMPARE(kindTotals(g_obFixture.Show(strUdid)), obMBefore);
}

void TstEraseAllRoad::stops_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("backup") << "backup";
    QTest::newRow("stage") << "stage";
    QTest::newRow("pass") << "pass";
    QTest::newRow("queued pass end") << "queued pass end";
    QTest::newRow("minimised reboot") << "minimised reboot";
}

void TstEraseAllRoad::stops()
{
    QFETCH(QString, where);
    const QString strUdid = kztest::udidFor("STOP-", where);
    const bool bBackup = where == "backup";
    const bool bStage = where == "stage";
    // Shortens the delay, because the test has to wait past it further down.
    model()->SetStopDelayMs(kStopDelayMs);
    // Slow steps leave time to press Stop during the backup. The other rows run at full speed.
    QVERIFY(makeDevice(strUdid, "small", { bBackup ? "stepms=150" : "stepms=0" }));
    const QMap<QString, int> obMBefore = kindTotals(g_obFixture.Show(strUdid));
    // The second stage hangs, so that Stop is certain to meet a running stage. The fault is
    // cleared again once the stopped page is there.
    if (bStage)
        QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "stage2", "hang" }), 0);
    if (where == "pass") // a slow fill, so that its Stop comes during the pass
        QCOMPARE(
            g_obFixture.Vdevice({ "fault", strUdid, "fill", "delay", "ms=1000", "persist" }), 0);
    startErase(SL_HIGH);
    EraseAllDataProcessView* pAnalyzing
        = static_cast<EraseAllDataProcessView*>(model()->Page(EAP_ANALYZING));
    // A stop before the reboot ends on the analysis page's stopped variant with the device
    // unchanged. The stops in the other branch come after the erase and end on the fill's stopped
    // page.
    if (bBackup || bStage) {
        if (bBackup)
            QVERIFY(ShellFixture::WaitFor(
                [] { return CController::GetInstance()->GetActiveTaskKinds() & TK_BACKUP; }));
        else
            QVERIFY(ShellFixture::WaitFor([&] {
                return pAnalyzing->form().labelInfo_2->text() == "Erasing, please wait...";
            }));
        // Stop asks first. The answer is prepared before the click because the question is modal.
        ModalScript::AnswerNextBox("pushButton_ok");
        QTest::mouseClick(pAnalyzing->form().pushButton_stop, Qt::LeftButton);
        QVERIFY(waitPage(EAP_ANALYZE_STOPPED, 20000));
        if (bStage)
            QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "clear" }), 0);
    } else {
        QVERIFY(waitPage(EAP_RESTARTING));
        if (where == "minimised reboot") {
            // The window goes away while the device reboots; the fill still follows.
            m_pView->hide();
            QTest::qWait(200);
            m_pView->show();
            QVERIFY(m_pView->IsRestarting());
        }
        QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
        QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
        QVERIFY(waitPage(EAP_FILLING));
        if (where == "minimised reboot") {
            QVERIFY(waitPage(EAP_FINISHED));
            // This row has no stop: it ends with a finished run, so the checks of the stopped page
            // below do not apply.
            return;
        }
        // The page can be there before the fill task is, so the test waits for the task itself
        // before it presses Stop.
        QVERIFY(ShellFixture::WaitFor(
            [] { return CController::GetInstance()->GetActiveTaskKinds() & TK_FILL; }));
        FillDataProcessView* pFill = static_cast<FillDataProcessView*>(model()->Page(EAP_FILLING));
        ModalScript::AnswerNextBox("pushButton_ok");
        QTest::mouseClick(pFill->form().pushButton_stop, Qt::LeftButton);
        // Checked without waiting: the page has to change within the click, not when the task has
        // ended.
        QCOMPARE(model()->CurrentPageIndex(), int(EAP_FILL_STOPPED));
        QCOMPARE(pFill->form().label_percent->text(), QString("0 %"));
        // Plays a success report that was already on its way when Stop was pressed. It must not
        // take the model from the stopped page to the finished one.
        if (where == "queued pass end")
            emit CTaskCallback::GetInstance()->signalFillDataSignal(CBT_SUCCESS, 100);
    }
    QCOMPARE(enabledTabs(m_pView), 5);
    // The stopped page stays and nothing more runs, past the stop's delay.
    QVERIFY(waitWorkerIdle());
    // Something started only when the stop's delay runs out would escape the first wait, so the
    // worker has to be idle a second time after it.
    waitPast(kStopDelayMs);
    QVERIFY(waitWorkerIdle());
    QCOMPARE(model()->CurrentPageIndex(),
        bBackup || bStage ? int(EAP_ANALYZE_STOPPED) : int(EAP_FILL_STOPPED));
    QVERIFY(!model()->IsRunning());
    // Only the early stops can promise an unchanged device, as the fill follows the erase.
    if (bBackup || bStage) {
        QCOMPARE(kindTotals(g_obFixture.Show(strUdid)), obMBefore);
        QCOMPARE(pAnalyzing->form().pushButton_stop->isVisible(), false);
        // A run started after the stop ends normally.
        QTest::mouseClick(static_cast<EraseAllDataFailureView*>(model()->Page(EAP_ANALYZE_STOPPED))
                              ->form()
                              .pushButton_home,
            Qt::LeftButton);
        // Takes back the slow steps of the backup row, so that the second run goes at full speed.
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=0" }), 0);
        startErase(SL_LOW);
        QVERIFY(waitPage(EAP_RESTARTING));
        QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
        QVERIFY(waitPage(EAP_FINISHED));
        QCOMPARE(kindTotals(g_obFixture.Show(strUdid)).value("sms-messages"), 0);
    }
}

// Erase All Data at the Medium level (the four stages, the restore that
// empties the device, the restart and a fill pass) on a device with links
// of every kind planted: no file they lead to is missing, changed or new.
void TstEraseAllRoad::linksLeadNowhere()
{
    const QString strUdid = QStringLiteral("LINKS");
    // Created inside the callback, since the device's folder is known only there. The pointer
    // outlives the callback so that the links can be compared after the run.
    std::unique_ptr<PlantedLinks> pLinks;
    QVERIFY(m_obWindow.MakeDevice(strUdid, "small", kSettings, [&pLinks](const QString& strDevice) {
        pLinks = std::make_unique<PlantedLinks>(strDevice);
        if (pLinks->Plant())
            pLinks->Snapshot();
    }));
    // Checked before the erase starts: if planting failed, no snapshot was taken and there is
    // nothing to compare with.
    QVERIFY2(pLinks->Error().isEmpty(), qPrintable(pLinks->Error()));
    startErase(SL_MEDIUM);
    QVERIFY(waitPage(EAP_RESTARTING, 120000));
    QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
    QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
    QVERIFY(waitPage(EAP_FINISHED, 120000));
    // Compares with the snapshot taken right after planting, and names every difference in the
    // failure message.
    const QStringList obLChanges = pLinks->Changes();
    QVERIFY2(obLChanges.isEmpty(), qPrintable(obLChanges.join(", ")));
}

void TstEraseAllRoad::removals_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("erased"); // the wipe had run: the records are gone
    QTest::newRow("erase stage") << "stage" << false;
    QTest::newRow("fill pass") << "fill" << true;
}

void TstEraseAllRoad::removals()
{
    // A removal goes to the connect page and, on the next arrival, to the
    // 1-Click home page without a word; what the device holds is what the
    // run had done by then.
    QFETCH(QString, where);
    QFETCH(bool, erased);
    const QString strUdid = kztest::udidFor("GONE-", where);
    QVERIFY(makeDevice(strUdid, "small"));
    const QMap<QString, int> obMBefore = kindTotals(g_obFixture.Show(strUdid));
    // The erased row expects 0 messages at the end, which proves something only if there were some
    // before.
    QVERIFY(obMBefore.value("sms-messages") > 0);
    // The delays hold the stage or the pass open, so that the device is unplugged in the middle of
    // it.
    if (where == "stage")
        QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "stage2", "delay", "ms=8000" }), 0);
    else
        QCOMPARE(
            g_obFixture.Vdevice({ "fault", strUdid, "fill", "delay", "ms=1000", "persist" }), 0);
    startErase(SL_MEDIUM);
    if (where == "stage") {
        EraseAllDataProcessView* pAnalyzing
            = static_cast<EraseAllDataProcessView*>(model()->Page(EAP_ANALYZING));
        QVERIFY(ShellFixture::WaitFor(
            [&] { return pAnalyzing->form().labelInfo_2->text() == "Erasing, please wait..."; }));
    } else {
        QVERIFY(waitPage(EAP_RESTARTING));
        QVERIFY(ShellFixture::WaitFor([this] { return !m_pView->IsRestarting(); }));
        QCOMPARE(g_obFixture.Vdevice({ "unlock", strUdid }), 0);
        QVERIFY(waitPage(EAP_FILLING));
        QVERIFY(ShellFixture::WaitFor(
            [] { return CController::GetInstance()->GetActiveTaskKinds() & TK_FILL; }));
    }
    QVERIFY(unplug(g_obFixture, m_pView, strUdid));
    // The interrupted task has to end before the fault is cleared and the device returns, or the
    // old run could meet the device again.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }, 60000));
    QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "clear" }), 0);
    QVERIFY(plugIn(g_obFixture, m_pView, strUdid));
    QVERIFY(waitWorkerIdle());
    // No message box may be open: the removal is passed over in silence.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_pView->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(model()->CurrentPageIndex(), int(EAP_START));
    QVERIFY(!model()->IsRunning());
    QCOMPARE(enabledTabs(m_pView), 5);
    // Read after the device is back. A removal during the stage leaves every total as it was,
    // while one during the fill finds the messages already gone.
    const QMap<QString, int> obMAfter = kindTotals(g_obFixture.Show(strUdid));
    if (erased)
        QCOMPARE(obMAfter.value("sms-messages"), 0);
    else
        QCOMPARE(obMAfter, obMBefore);
}

// Written out in place of QTEST_MAIN because the fixture has to be initialised before the
// QApplication is created. If that fails, the program returns 1 without running a test.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstEraseAllRoad obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_eraseall_road.moc"
