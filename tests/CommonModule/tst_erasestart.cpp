// The start page with its pre-checks and the backup password dialog, and the
// confirmation page: typed word, Find My iPhone, level file, estimate and the
// posting map, on the main window with virtual devices.

#include "ModalScript.h"

#include "../shell/ShellFixture.h"
#include "../support/TestFiles.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZErasePrivateDataModel.h"
#include "KZScanResultView.h"
#include "MainView.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Drives the real main window by clicking its buttons and answering its modal dialogs from a
// script, then compares page-switch signals, dialog texts and stored state with the data rows.
// Rows that need a device create and plug a virtual one through Connect, and cleanup unplugs it
// and waits for running tasks; the other rows work with none. The window, the page models and the
// global data live on from row to row, so tests put back what they change. A script or signal spy
// has to exist before the click it serves, because the dialogs are answered while click() is still
// running.
ShellFixture g_obFixture;

// "type:<text>" types into the dialog and presses Return, "close" closes it,
// "unplug" removes the device first and then closes, anything else clicks
// that button.
QList<ModalScript::Step> stepsOf(const QStringList& obLAnswers, const QString& strUdid)
{
    // One step answers one modal dialog, so the list has to follow the order in which the dialogs
    // open. A typed wrong password therefore takes two steps: the text, then the button of the
    // message box that follows.
    QList<ModalScript::Step> obLSteps;
    for (const QString& strAnswer : obLAnswers) {
        if (strAnswer.startsWith("type:")) {
            // The prefix is five characters long and the rest is typed unchanged: "type:" alone
            // enters an empty text, "type:   " three blanks.
            obLSteps.append(ModalScript::Type(strAnswer.mid(5)));
        } else if (strAnswer == "close") {
            obLSteps.append(ModalScript::Close());
        } else if (strAnswer == "unplug") {
            // The step runs long after stepsOf has returned, so the udid is captured by value.
            obLSteps.append([strUdid](QWidget* pModal) {
                g_obFixture.Vdevice({ "unplug", strUdid });
                // The window has to notice the removal while the dialog is still open; closing at
                // once would only test an ordinary cancel.
                ShellFixture::WaitFor([] {
                    return MainView::GetMainView()->GetCurrentModelIndex() == eDeviceConnectModel;
                });
                pModal->close();
            });
        } else {
            obLSteps.append(ModalScript::Click(qPrintable(strAnswer)));
        }
    }
    return obLSteps;
}

} // namespace

// Qt Test runs each slot once per row of its _data function and calls cleanup after every row,
// failed ones included.
class TstEraseStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void startPage_data();
    void startPage();
    void confirmWords_data();
    void confirmWords();
    void levels_data();
    void levels();
    void estimate_data();
    void estimate();
    void postingMap_data();
    void postingMap();

private:
    // Creates and plugs a device, then waits until the window is ready for it. False when
    // creating, plugging or the wait fails.
    bool Connect(const QString& strUdid, const QStringList& obLSettings = {});
    EraseSafeConfirm* Confirm() const
    {
        return KZErasePrivateDataModel::GetInstance()->GetEraseSafeConfirm();
    }
    // Reads one tab button, index 1, as the sign for the whole bar being locked or unlocked.
    bool TabsEnabled() const { return m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled(); }

    std::unique_ptr<MainView> m_pView;
    // Counts up over all tests so that no udid is used twice. In a full run the nine start page
    // rows take START-1 to START-9 and the first word row gets WORD-10.
    int m_nDevice = 0;
    // The udid cleanup has to unplug; empty while no device was plugged by Connect.
    QString m_strPlugged;
};

void TstEraseStart::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // Translation and skin are installed before the window is built, so that its widgets are
    // created with both in place. The rows compare dialog texts in English.
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
}

void TstEraseStart::cleanupTestCase()
{
    // The window has to go while the QApplication of main still exists, as widgets cannot outlive
    // it.
    m_pView.reset();
}

void TstEraseStart::cleanup()
{
    // Without a device no removal will bring the window back to the connect page, so it is
    // switched there directly.
    if (m_strPlugged.isEmpty()) {
        m_pView->SwitchModel(eDeviceConnectModel);
        return;
    }
    // The exit code is ignored because the "unplug" answer may already have removed this device.
    g_obFixture.Vdevice({ "unplug", m_strPlugged });
    // Cleared before the checks below: QVERIFY returns on failure, and a name left behind would be
    // unplugged again after the next row.
    m_strPlugged.clear();
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eDeviceConnectModel; }));
    // A backup started by the row may still be winding down after the unplug, and would otherwise
    // run into the next row's spies. Hence the long limit of 60 seconds.
    QVERIFY(ShellFixture::WaitFor(
        [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }, 60000));
}

bool TstEraseStart::Connect(const QString& strUdid, const QStringList& obLSettings)
{
    if (!g_obFixture.CreateDevice(strUdid, obLSettings)
        || g_obFixture.Vdevice({ "plug", strUdid }) != 0)
        return false;
    // Noted as soon as the plug succeeds, before the wait, so that cleanup removes the device even
    // when the window never becomes ready.
    m_strPlugged = strUdid;
    return ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eOneKeyClearModel && TabsEnabled(); });
}

void TstEraseStart::startPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("seen"); // a part of each dialog's class or text, in order
    QTest::addColumn<int>("page"); // the page asked for; -1 none
    QTest::addColumn<bool>("backup");

    const QStringList obLLocked = { "backupencrypted=1", "backup-password=secret" };
    QTest::newRow("unactivated") << 3 << QStringList { "activationstate=Unactivated" }
                                 << QStringList { "pushButton_ok" }
                                 << QStringList { "Please set up and activate your device first" }
                                 << -1 << false;
    // Differs from the row above only in the first letter: the state is compared with its case, so
    // this spelling does not stop the start.
    QTest::newRow("other letter case passes") << 3 << QStringList { "activationstate=unactivated" }
                                              << QStringList {} << QStringList {} << 2 << true;
    QTest::newRow("Find My iPhone stops mode 1")
        << 1 << QStringList { "findmyiphone=1" } << QStringList { "pushButton_tryAgain" }
        << QStringList { "EraseTipDialog" } << -1 << false;
    QTest::newRow("Find My iPhone: mode 2 goes on")
        << 2 << QStringList { "findmyiphone=1" } << QStringList {} << QStringList {} << 2 << true;
    QTest::newRow("password dialog closed") << 3 << obLLocked << QStringList { "close" }
                                            << QStringList { "CDecodingCheckDig" } << -1 << false;
    // The password dialog comes back after the message box, so it is seen twice and needs its own
    // closing answer.
    QTest::newRow("empty password")
        << 2 << obLLocked << QStringList { "type:", "pushButton_ok", "close" }
        << QStringList { "CDecodingCheckDig", "Password can not be empty!", "CDecodingCheckDig" }
        << -1 << false;
    // Three password dialogs with two boxes between them make five answers and five entries seen.
    // Blanks count as a wrong password, not as an empty one.
    QTest::newRow("wrong twice, then right")
        << 3 << obLLocked
        << QStringList { "type:nope", "pushButton_ok", "type:   ", "pushButton_ok", "type:secret" }
        << QStringList { "CDecodingCheckDig", "Password is not correct!", "CDecodingCheckDig",
               "Password is not correct!", "CDecodingCheckDig" }
        << 2 << true;
    // Mode 4 asks for page 1 where modes 2 and 3 ask for page 2, and the row expects no backup.
    QTest::newRow("right password, mode 4") << 4 << obLLocked << QStringList { "type:secret" }
                                            << QStringList { "CDecodingCheckDig" } << 1 << false;
    QTest::newRow("removed meanwhile") << 3 << obLLocked << QStringList { "unplug" }
                                       << QStringList { "CDecodingCheckDig" } << -1 << false;
}

void TstEraseStart::startPage()
{
    QFETCH(int, mode);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, seen);
    QFETCH(int, page);
    QFETCH(bool, backup);

    const QString strUdid = QString("START-%1").arg(++m_nDevice);
    QVERIFY(Connect(strUdid, settings));
    m_pView->SwitchModel(mode);
    // The mode number serves both as the model to switch to and as the index in the stacked
    // widget; the two have to stay the same.
    KZModeModel* pModel = static_cast<KZModeModel*>(m_pView->form().widgetMain->widget(mode));
    EraseTabPage* pStart = static_cast<EraseTabPage*>(pModel->Page(0));
    QVERIFY(pStart->DeviceText().contains(" (iPhone"));
    QSignalSpy obPages(pStart, &EraseTabPage::SignalSwitchPage);
    QSignalSpy obBackup(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    ModalScript obDialogs(stepsOf(answers, strUdid));
    pStart->form().pushButton_scan->click();
    QTest::qWait(100);

    // Sizes first, since the loop below indexes the seen dialogs by the expected ones.
    QCOMPARE(obDialogs.Seen().size(), seen.size());
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(obDialogs.Seen().at(i).contains(seen.at(i)), qPrintable(obDialogs.Seen().at(i)));
    QCOMPARE(obPages.count(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(obPages.at(0).at(0).toInt(), page);
    if (backup) {
        // Switched first, then the tabs locked and the backup posted.
        QVERIFY(!TabsEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(obBackup.count() > 0, 30000);
    } else if (page < 0 && m_pView->GetCurrentModelIndex() == mode) {
        // Reached only when the start was refused with the device still there. After a removal the
        // window shows the connect page, so that row is left out.
        QVERIFY(TabsEnabled());
        // A backup posted by mistake could still be waiting in the worker; counting zero signals
        // means something only once it is idle.
        QVERIFY(kztest::waitWorkerIdle());
        QCOMPARE(obBackup.count(), 0);
    }
}

void TstEraseStart::confirmWords_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seen");
    // Outer blanks and letter case do not matter, so the typed word gets as far as the estimate.
    // The next rows show that inner blanks and extra letters do.
    QTest::newRow("DELETE with blanks") << QStringList {} << " DELETE  "
                                        << "It will need about";
    QTest::newRow("split word") << QStringList {} << "del ete"
                                << "Sorry, the input is not correct";
    QTest::newRow("another word") << QStringList {} << "deleted"
                                  << "Sorry, the input is not correct";
    QTest::newRow("empty") << QStringList {} << ""
                           << "Sorry, the input is not correct";
    // The word is right here, yet the tip dialog appears in place of the estimate.
    QTest::newRow("Find My iPhone on") << QStringList { "findmyiphone=1" } << "delete"
                                       << "EraseTipDialog";
}

void TstEraseStart::confirmWords()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, typed);
    QFETCH(QString, seen);

    QVERIFY(Connect(QString("WORD-%1").arg(++m_nDevice), settings));
    m_pView->SwitchModel(eErasePrivateDataModel);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_CONFIRM);
    Confirm()->form().lineEdit->setText(typed);
    QSignalSpy obPages(Confirm(), &EraseSafeConfirm::SignalSwitchPage);
    // The estimate is refused: nothing is posted.
    ModalScript obDialogs({ ModalScript::Click("pushButton_no") });
    Confirm()->form().EraseNowBtn->click();
    QTest::qWait(50);
    // Exactly one dialog: a refused word must not be followed by the estimate as well.
    QCOMPARE(obDialogs.Seen().size(), 1);
    QVERIFY2(obDialogs.Seen().first().contains(seen), qPrintable(obDialogs.Seen().first()));
    QCOMPARE(obPages.count(), 0);
    // A refused word stays in the field; leaving the page empties it.
    QCOMPARE(Confirm()->form().lineEdit->text(), typed);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_START);
    QVERIFY(Confirm()->form().lineEdit->text().isEmpty());
}

void TstEraseStart::levels_data()
{
    QTest::addColumn<QByteArray>("file"); // "<none>": no file
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("missing: made with 1")
        << QByteArray("<none>") << "Medium" << 1 << QByteArray("1");
    QTest::newRow("2: Low") << QByteArray("2") << "Low" << 0 << QByteArray("2");
    QTest::newRow("x: no number, High") << QByteArray("x") << "High" << 2 << QByteArray("x");
    QTest::newRow("7: shown and erased as Medium")
        << QByteArray("7") << "Medium" << 1 << QByteArray("7");
}

void TstEraseStart::levels()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, link);
    QFETCH(int, passes);
    QFETCH(QByteArray, fileAfter);

    const QString strPath = SafeLevelSettingDialog::LevelFilePath();
    QFile::remove(strPath);
    if (file != "<none>")
        kztest::writeFile(strPath, file);
    // No row expects 5, so the comparisons below pass only if the click really set both counts.
    Confirm()->m_nTotalFillTimes = Confirm()->m_nFillTimes = 5;
    Confirm()->ReInitCtrl();
    m_pView->SwitchModel(eErasePrivateDataModel);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_CONFIRM);
    QVERIFY2(Confirm()->form().label_level_link->text().contains(">" + link + "<"),
        qPrintable(Confirm()->form().label_level_link->text()));
    Confirm()->form().lineEdit->setText("delete");
    ModalScript obDialogs({ ModalScript::Click("pushButton_no") });
    Confirm()->form().EraseNowBtn->click();
    QCOMPARE(obDialogs.BoxTexts().size(), 1);
    // Refusing the estimate keeps the new pass counts.
    QCOMPARE(Confirm()->m_nTotalFillTimes, passes);
    QCOMPARE(Confirm()->m_nFillTimes, passes);
    // Apart from the missing file, which is created with "1", the content has to stay as it was,
    // even when it is no valid level.
    QCOMPARE(kztest::readFile(strPath), fileAfter);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_START);
    MainView::s_iSetLevel = SL_MEDIUM;
}

void TstEraseStart::estimate_data()
{
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<qlonglong>("free");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("minutes");
    const qlonglong kGiB = 1073741824LL;
    // The expected minutes fit this sum: used GiB, plus free GiB and 2 for each pass, plus 2.
    // Medium gives 44 + 22 + 2 = 68; High adds a second 22 for 90, and Low has none, leaving 46.
    QTest::newRow("64/20 GiB, Medium") << 64 * kGiB << 20 * kGiB << 1 << 68;
    QTest::newRow("64/20 GiB, High") << 64 * kGiB << 20 * kGiB << 2 << 90;
    QTest::newRow("64/20 GiB, Low") << 64 * kGiB << 20 * kGiB << 0 << 46;
    // Only whole GiB count. The free space rounds down to 0, so the pass costs 0 + 2, and the used
    // 1 GiB and one byte count as 1, which makes 5. One more free byte makes 6 in the next row.
    QTest::newRow("one byte short of a free GiB") << 2 * kGiB << kGiB - 1 << 1 << 1 + 2 + 2;
    QTest::newRow("a whole free GiB") << 2 * kGiB << kGiB << 1 << 1 + 3 + 2;
}

void TstEraseStart::estimate()
{
    QFETCH(qlonglong, total);
    QFETCH(qlonglong, free);
    QFETCH(int, passes);
    QFETCH(int, minutes);
    QCOMPARE(EraseSafeConfirm::EstimateMinutes(total, free, passes), minutes);
    // The box shows the estimate of the stored device details.
    DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    // A copy, while stInfo is a reference into the global data, so the old details can be written
    // back at the end.
    const DEVICE_DETAIL_INFO stSaved = stInfo;
    stInfo.ullTotalSpace = total;
    stInfo.ullFreeSpace = free;
    // Levels run opposite to passes: 0 passes is level 2, the Low of the level file rows, and 2
    // passes is level 0.
    MainView::s_iSetLevel = 2 - passes;
    m_pView->SwitchModel(eErasePrivateDataModel);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_CONFIRM);
    Confirm()->form().lineEdit->setText("delete");
    ModalScript obDialogs({ ModalScript::Click("pushButton_no") });
    Confirm()->form().EraseNowBtn->click();
    QCOMPARE(obDialogs.BoxTexts().size(), 1);
    QVERIFY2(obDialogs.BoxTexts().first().startsWith(
                 QString("It will need about %1 minutes").arg(minutes)),
        qPrintable(obDialogs.BoxTexts().first()));
    stInfo = stSaved;
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_START);
    MainView::s_iSetLevel = SL_MEDIUM;
}

void TstEraseStart::postingMap_data()
{
    QTest::addColumn<bool>("messageBox"); // the message box checked
    QTest::addColumn<bool>("ticked"); // a message conversation ticked
    QTest::addColumn<QStringList>("keys"); // the map, key=value
    QTest::newRow("box unchecked: key absent")
        << false << true << QStringList { "WeChat=0", "WeChatAttachment=0" };
    QTest::newRow("box checked, nothing ticked: false")
        << true << false << QStringList { "Message=0", "WeChat=0", "WeChatAttachment=0" };
    // The ticked conversation still gives Message=0: the value tells whether something was queued,
    // not whether it was chosen.
    QTest::newRow("ticked, no device: nothing queued")
        << true << true << QStringList { "Message=0", "WeChat=0", "WeChatAttachment=0" };
}

void TstEraseStart::postingMap()
{
    QFETCH(bool, messageBox);
    QFETCH(bool, ticked);
    QFETCH(QStringList, keys);

    KZScanResultView* pView = KZErasePrivateDataModel::GetInstance()->GetScanResultView();
    CGlobalData* pStore = CGlobalData::GetInstance();
    pStore->m_obLSmsSession.clear();
    SMS_SESSION stSession;
    stSession.llId = 7;
    stSession.bChecked = ticked;
    pStore->m_obLSmsSession.append(stSession);
    CStrangeCheckbox obBox;
    // The partial state stands for checked here, so a box with only some of its conversations
    // ticked has to bring the key into the map too.
    obBox.setCheckState(messageBox ? Qt::PartiallyChecked : Qt::Unchecked);
    CStrangeCheckbox* pSaved = pView->msgBox;
    pView->msgBox = &obBox;
    // The checks below return early on failure, and the view would then keep a pointer to the
    // local box. The guard is declared after obBox and so runs before the box is destroyed.
    auto restore = qScopeGuard([&] {
        pView->msgBox = pSaved;
        pStore->m_obLSmsSession.clear();
    });

    // Through the page: nothing reached a device, so nothing is awaited:
    // no wait, the tabs enabled, a box, the start page.
    m_pView->SwitchModel(eErasePrivateDataModel);
    KZErasePrivateDataModel::GetInstance()->SwitchPage(EP_CONFIRM);
    Confirm()->form().lineEdit->setText("delete");
    QSignalSpy obPages(Confirm(), &EraseSafeConfirm::SignalSwitchPage);
    ModalScript obDialogs(
        { ModalScript::Click("pushButton_yes"), ModalScript::Click("pushButton_ok") });
    Confirm()->form().EraseNowBtn->click();
    // The estimate, accepted with yes, and then the notice that nothing was erased.
    QCOMPARE(obDialogs.BoxTexts().size(), 2);
    QVERIFY(obDialogs.BoxTexts().at(1).startsWith("Nothing was erased"));
    QCOMPARE(obPages.count(), 1);
    QCOMPARE(obPages.at(0).at(0).toInt(), 0);
    QVERIFY(TabsEnabled());
    QStringList obLMap;
    for (auto it = Confirm()->m_mapPostedErase.cbegin(); it != Confirm()->m_mapPostedErase.cend();
         ++it)
        obLMap.append(it.key() + "=" + (it.value() ? "1" : "0"));
    // Lists compare in order, so the expected keys have to stand in the order in which the map is
    // walked.
    QCOMPARE(obLMap, keys);
}

int main(int argc, char* argv[])
{
    // The fixture has to be ready before the application object and the window exist; if it fails,
    // the program ends with 1 and no test runs.
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstEraseStart obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_erasestart.moc"
