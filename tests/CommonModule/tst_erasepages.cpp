// The erase progress pages on the real main window and the selective erase
// models, driven through the hub's report functions: the two models' pages
// as built, the wait page, the restore and restart page, the fill page, the
// erasing grid and the stopped page.

#include "ModalScript.h"

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CEraseDataWid.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ErasingReturnView.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZProgressBarGif.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Global because main calls Init on it before the application object exists, and it has to outlive
// that object.
ShellFixture g_obFixture;

using ReportFn = void (*)(int, int);

// The hub's report function of each category key.
ReportFn reportOf(const QString& strKey)
{
    // A key that is not listed gives a null pointer, which report would call, so a data row with a
    // new category needs its entry here first.
    static const QMap<QString, ReportFn> kReports = {
        { "Message", &CTaskCallback::OnEraseSMSDataTask },
        { "Call History", &CTaskCallback::OnEraseCallLogDataTask },
        { "Note", &CTaskCallback::OnEraseNoteDataTask },
        { "LINE", &CTaskCallback::OnEraseLineDataTask },
        { "WeChat", &CTaskCallback::OnEraseWeChatDataTask },
        { "Photo&Videos", &CTaskCallback::OnErasePhotoAndVideoDataTask },
        { "WhatsAppAttach", &CTaskCallback::OnEraseWhatsAppAttachmentDataTask },
    };
    return kReports.value(strKey);
}

// "Key" (14) or "Key:code" (15 with the code).
void report(const QString& strReport)
{
    // "Message:1022" becomes a call with (15, 1022) and "Note" one with (14, 0); a negative code
    // such as "-40" passes through toInt unchanged.
    const QString strKey = strReport.section(':', 0, 0);
    const bool bFailed = strReport.contains(':');
    reportOf(strKey)(bFailed ? 15 : 14, bFailed ? strReport.section(':', 1).toInt() : 0);
}

// Builds the map that ResetData and InitGridLayout take. { "Message", "Call History=0" } gives
// Message true and Call History false, and the map sorts by key whatever the order of the list.
QMap<QString, bool> postedMap(const QStringList& obLKeys)
{
    QMap<QString, bool> mapPosted;
    for (const QString& strKey : obLKeys) {
        // "Key=0": looked at, nothing posted.
        mapPosted.insert(strKey.section('=', 0, 0), !strKey.endsWith("=0"));
    }
    return mapPosted;
}

int barPercent(KZProgressBarGif* pBar)
{
    return pBar->form().progressBar->value();
}

// Debug lines are off in the test runs; this lets those of the default
// category through while it lives.
class DefaultDebugLines {
public:
    // Installing a filter runs it at once on the categories already registered, and filter() calls
    // s_pFilter without a check. Storing the result of a single installFilter(&filter) would
    // therefore come too late. The call with nullptr fetches the old filter first.
    DefaultDebugLines()
    {
        // The filter in place, kept before the new one runs on every category.
        s_pFilter = QLoggingCategory::installFilter(nullptr);
        QLoggingCategory::installFilter(&filter);
    }
    ~DefaultDebugLines() { QLoggingCategory::installFilter(s_pFilter); }

private:
    static void filter(QLoggingCategory* pCategory)
    {
        // The earlier filter goes first, so that other categories keep its settings and its
        // verdict on "default" is overridden afterwards.
        s_pFilter(pCategory);
        if (qstrcmp(pCategory->categoryName(), "default") == 0)
            pCategory->setEnabled(QtDebugMsg, true);
    }
    // Shared by the whole class, so only one object may live at a time: a second one would store
    // filter() itself here, and filter() would then call itself without end.
    static inline QLoggingCategory::CategoryFilter s_pFilter = nullptr;
};

// Counts the spontaneous hides a widget gets (a minimise of its window).
class SpontaneousHides : public QObject {
public:
    explicit SpontaneousHides(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        // A hide() called by the program, as on a page switch, is not spontaneous; one that comes
        // from the window system is. Returning false lets the widget handle the event as usual.
        if (pEvent->type() == QEvent::Hide && pEvent->spontaneous())
            ++count;
        return false;
    }
};

} // namespace

// The tests share one main window and its two models. init() puts the window back on the start
// page of the private data mode before each data row; other changes, such as a cut page
// connection, have to be undone by the test that made them.
class TstErasePages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void modelPages_data();
    void modelPages();
    void waitPage_data();
    void waitPage();
    void waitPageStop_data();
    void waitPageStop();
    void restorePage_data();
    void restorePage();
    void restoreProgress();
    void restoreStop_data();
    void restoreStop();
    void watchdog();
    void fillPage_data();
    void fillPage();
    void fillStop_data();
    void fillStop();
    void grid_data();
    void grid();
    void minimiseKeepsState();
    void nextStepLineCentred();
    void stoppedPictures_data();
    void stoppedPictures();

private:
    KZErasePrivateDataModel* Model() const { return KZErasePrivateDataModel::GetInstance(); }
    // The wait page and the restart page are two objects of the same class: this one follows the
    // erase reports of the categories, the other the reports of the restore.
    DeviceRestartView* WaitPage() const { return Model()->GetEraseWaitView(); }
    DeviceRestartView* RestartPage() const { return Model()->GetDeviceRestartView(); }
    CompleteEraseView* FillPage() const
    {
        // The cast is unchecked and relies on the page order of the model; modelPages tests the
        // same index with qobject_cast.
        return static_cast<CompleteEraseView*>(Model()->Page(EP_FILLING));
    }
    ErasingReturnView* StoppedPage() const
    {
        return static_cast<ErasingReturnView*>(Model()->Page(EP_STOPPED));
    }
    // One tab button is read for the whole bar. init() disables the bar, so true means that
    // something in the test enabled it again.
    bool TabsEnabled() const { return m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled(); }

    std::unique_ptr<MainView> m_pView;
};

void TstErasePages::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    // Before the main window builds them there are no models; the private
    // one says so.
    QVERIFY(!KZEraseDeletedFilesModel::GetInstance());
    {
        DefaultDebugLines obLines;
        // ignoreMessage fails the test if the line does not come, so it checks the message as well
        // as hiding it. The line has to pass the category filter to be seen, hence the helper
        // object above.
        QTest::ignoreMessage(QtDebugMsg, "has not init privatemodel");
        QVERIFY(!KZErasePrivateDataModel::GetInstance());
    }
    // The models exist from here on, and Model() may be dereferenced.
    m_pView.reset(new MainView);
    m_pView->show();
}

void TstErasePages::cleanupTestCase()
{
    m_pView.reset();
}

void TstErasePages::init()
{
    // Going to the start page also ends what an earlier row left running: leaving the restart page
    // stops its timer and clears the restarting flag, as restorePage checks.
    m_pView->SwitchModel(eErasePrivateDataModel);
    Model()->SwitchPage(EP_START);
    // Comes after the page switches, because showing a page can enable the tabs, as the stopped
    // page does.
    m_pView->SetControlWidgetEnabled(false);
    // The level is static and restorePage changes it, so it is set again for each row.
    MainView::s_iSetLevel = SL_MEDIUM;
}

// The texts are compared in full, so the trailing blank of the start titles counts; the confirm
// titles have none.
void TstErasePages::modelPages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("startTitle");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("confirmTitle");
    QTest::addColumn<QString>("confirmIcon");
    QTest::newRow("Erase Deleted Files")
        << int(eEraseDeletedDataModel) << "Erase Deleted Files "
        << "Erase deleted files outright and your secrets are gone forever."
        << "Erase Deleted Files"
        << "erase_deleted_files_icon.png";
    QTest::newRow("Erase Private Data")
        << int(eErasePrivateDataModel) << "Erase Private Data "
        << "Erase paivate data securely and don't worry about security breaches."
        << "Erase Private Data"
        << "erase_private_data_icon.png";
}

void TstErasePages::modelPages()
{
    QFETCH(int, mode);
    QFETCH(QString, startTitle);
    QFETCH(QString, startText);
    QFETCH(QString, confirmTitle);
    QFETCH(QString, confirmIcon);
    KZModeModel* pModel = mode == eEraseDeletedDataModel
        ? static_cast<KZModeModel*>(KZEraseDeletedFilesModel::GetInstance())
        : static_cast<KZModeModel*>(KZErasePrivateDataModel::GetInstance());
    QCOMPARE(pModel->PageCount(), 10);
    // qobject_cast gives null for another class, so this checks the place of the page in the model
    // as well as its presence.
    auto* pStart = qobject_cast<EraseTabPage*>(pModel->Page(EP_START));
    QVERIFY(pStart);
    QCOMPARE(pStart->form().pushButton_scan->text(), QString("Scan"));
    QCOMPARE(pStart->form().label_title->text(), startTitle);
    QCOMPARE(pStart->form().label_content->text(), startText);
    auto* pConfirm = qobject_cast<EraseSafeConfirm*>(pModel->Page(EP_CONFIRM));
    QVERIFY(pConfirm);
    QCOMPARE(pConfirm->form().label_erase_decription->text(), confirmTitle);
    const QImage obIcon = QPixmap(gSkin.GetImagePath() + confirmIcon).toImage();
    // Without this check a missing picture file would give an empty image, which equals the empty
    // image of a label without a picture.
    QVERIFY(!obIcon.isNull());
    QCOMPARE(pConfirm->form().label_BigImage->pixmap(Qt::ReturnByValue).toImage(), obIcon);
    // The next-step line of each progress page and the finished page's text.
    const QList<QPair<QLabel*, QString>> obLTexts = {
        { qobject_cast<ScanAnalyzeView*>(pModel->Page(EP_ANALYZING))->form().labelNoteText,
            "Next Process: Analyze Data" },
        { qobject_cast<DeviceRestartView*>(pModel->Page(EP_ERASING))->form().labelNoteText,
            "Next Process: Analyze Data" },
        { qobject_cast<DeviceRestartView*>(pModel->Page(EP_RESTARTING))->form().labelNoteText,
            "Next Process: Restart Device" },
        { qobject_cast<CompleteEraseView*>(pModel->Page(EP_FILLING))->form().labelNoteText,
            "Next Process: Finish" },
        { qobject_cast<EraseAllDataFinishedView*>(pModel->Page(EP_FINISHED))->form().label_row1,
            "Selected files have been erased thoroughly." },
    };
    for (const auto& obText : obLTexts)
        QCOMPARE(obText.first->text(), obText.second);
    // Only the class is checked here; stoppedPictures looks at what the page shows.
    QVERIFY(qobject_cast<ErasingReturnView*>(pModel->Page(EP_STOPPED)));
}

// Each row posts some categories and then delivers reports in the given order. The expected page
// is the argument of SignalSwitchPage: 5 leads on to the restore, 8 is the failure. The marks run
// parallel to the posted keys, and "" stands for a key posted as false, which gets no cell.
void TstErasePages::waitPage_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("page"); // -1: still waiting
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("marks"); // per posted key: 0 pending, 1 done, 2 failed

    QTest::newRow("both end well")
        << QStringList { "Message", "Note", "Call History=0" } << QStringList { "Note", "Message" }
        << 5 << QString() << QStringList { "1", "1", "" };
    QTest::newRow("LINE alone") << QStringList { "LINE" } << QStringList { "LINE" } << 5
                                << QString() << QStringList { "1" };
    // The second report of Message must not be counted for Note: the marks stay 1 and 0 and the
    // wait goes on.
    QTest::newRow("one reports twice")
        << QStringList { "Message", "Note" } << QStringList { "Message", "Message" } << -1
        << QString() << QStringList { "1", "0" };
    QTest::newRow("a report not awaited")
        << QStringList { "Message" } << QStringList { "Call History" } << -1 << QString()
        << QStringList { "0" };
    // A failure does not end the wait by itself: Note reports after it and is still marked as
    // done. Page 8 is asked for once.
    QTest::newRow("one fails") << QStringList { "Message", "Note" }
                               << QStringList { "Message:1022", "Note" } << 8
                               << QString("unknown reason") << QStringList { "2", "1" };
    // Two failures still give one box, and it names the code that came first, -40 and not 1022.
    QTest::newRow("the first failure's code")
        << QStringList { "Message", "Note" } << QStringList { "Note:-40", "Message:1022" } << 8
        << QString("(Error code: -40)") << QStringList { "2", "2" };
    QTest::newRow("WeChat accounts reported as one failure")
        << QStringList { "WeChat" } << QStringList { "WeChat:-35" } << 8
        << QString("locked with a passcode") << QStringList { "2" };
}

void TstErasePages::waitPage()
{
    QFETCH(QStringList, posted);
    QFETCH(QStringList, reports);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QStringList, marks);

    QMap<QString, bool> mapPosted = postedMap(posted);
    // The wait is set up before the page is shown, with the categories it has to hear from.
    QVERIFY(WaitPage()->ResetData(&mapPosted));
    Model()->SwitchPage(EP_ERASING);
    // The page stays shown, so that its grid can be read after the end.
    QObject::disconnect(WaitPage(), &DeviceRestartView::SignalSwitchPage, Model(), nullptr);
    // A failing QVERIFY or QCOMPARE returns from the test at once. The guard restores the
    // connection on that way out too; without it the wait page could no longer switch pages in the
    // tests that follow.
    auto reconnect = qScopeGuard([this] {
        connect(WaitPage(), &DeviceRestartView::SignalSwitchPage, Model(), &KZModel::SwitchPage);
    });
    QSignalSpy obPages(WaitPage(), &DeviceRestartView::SignalSwitchPage);
    // The script has to be in place before the reports, since a failure box may open inside
    // report() and needs an answer before the call can return.
    ModalScript obBoxes({ ModalScript::Click("pushButton_ok") });
    for (const QString& strReport : reports)
        report(strReport);
    // Lets the event loop run, so that work queued by the reports is done before the checks.
    QTest::qWait(100);

    if (page < 0) {
        QCOMPARE(obPages.count(), 0);
        QVERIFY(WaitPage()->IsWaiting());
    } else {
        QCOMPARE(obPages.count(), 1);
        QCOMPARE(obPages.at(0).at(0).toInt(), page);
        // Only the failure gives the tabs back; after a good end the restore follows and they stay
        // disabled.
        QCOMPARE(TabsEnabled(), page == 8);
    }
    if (box.isEmpty()) {
        QVERIFY(obBoxes.Seen().isEmpty());
    } else {
        QCOMPARE(obBoxes.Seen().size(), 1);
        QVERIFY2(obBoxes.Seen().first().contains("Data Erasing Failed"),
            qPrintable(obBoxes.Seen().first()));
        QVERIFY2(obBoxes.BoxTexts().first().contains(box), qPrintable(obBoxes.BoxTexts().first()));
    }
    // Each posted category's cell shows how it ended.
    const CEraseDataWid* pGrid = WaitPage()->form().widget_restart;
    // Marks are the numbers of the ItemState values, so "2" for Message means its cell shows a
    // failure. A key with an empty mark must not have a cell.
    for (int i = 0; i < posted.size(); ++i) {
        const QString strKey = posted.at(i).section('=', 0, 0);
        if (marks.at(i).isEmpty())
            QVERIFY(!pGrid->ItemKeys().contains(strKey));
        else
            QCOMPARE(int(pGrid->ItemState(strKey)), marks.at(i).toInt());
    }
    // Later reports change nothing once the wait ended.
    if (page >= 0) {
        // Repeats a report that was already counted; a second page request would show up in the
        // count.
        report(reports.first());
        QTest::qWait(50);
        QCOMPARE(obPages.count(), 1);
    }
}

void TstErasePages::waitPageStop_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("lastReportInBox");
    QTest::addColumn<int>("page");
    QTest::newRow("No: the wait goes on") << false << false << -1;
    QTest::newRow("Yes: stopped") << true << false << 7;
    // The end of the wait is held back while the question is open, and the answer decides: Yes
    // stops although nothing is left to wait for.
    QTest::newRow("end during the box, then Yes: stopped, no restore") << true << true << 7;
    // The same held-back end takes effect after No, and page 5 is asked for once.
    QTest::newRow("end during the box, then No: the restore") << false << true << 5;
}

void TstErasePages::waitPageStop()
{
    QFETCH(bool, yes);
    QFETCH(bool, lastReportInBox);
    QFETCH(int, page);

    QMap<QString, bool> mapPosted = postedMap({ "Message" });
    QVERIFY(WaitPage()->ResetData(&mapPosted));
    Model()->SwitchPage(EP_ERASING);
    QSignalSpy obPages(WaitPage(), &DeviceRestartView::SignalSwitchPage);
    QSignalSpy obStage(WaitPage(), &DeviceRestartView::SignalStopStage);
    // The step runs while the question is open inside OnRestartStopBtn. The report goes in before
    // the click, so the page learns of the end first and of the answer second.
    ModalScript obBoxes({ [&](QWidget* pBox) {
        if (lastReportInBox)
            report("Message");
        ModalScript::Click(yes ? "pushButton_yes" : "pushButton_no")(pBox);
    } });
    WaitPage()->OnRestartStopBtn();
    QTest::qWait(50);
    QCOMPARE(obBoxes.Seen().size(), 1);
    QCOMPARE(obPages.count(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(obPages.at(0).at(0).toInt(), page);
    // The stage signal belongs to a stop alone; it tells the stopped page how far the erase had
    // come.
    QCOMPARE(obStage.count(), page == 7 ? 1 : 0);
    // After No, or when the restore follows, the tabs remain disabled.
    QCOMPARE(TabsEnabled(), page == 7);
    if (page == 7) {
        // A report after the stop moves nothing.
        report("Message");
        QTest::qWait(50);
        QCOMPARE(obPages.count(), 1);
        QCOMPARE(StoppedPage()->Stage(), int(ErasingReturnView::SS_BEFORE_RESTORE));
    }
}

// Type 27 is the good end of the restore, and the page then stays to wait for the restart, hence
// page -1. Types 28 and 0 are failures that lead to page 8 with a box, or to page 7 without one
// after a stop by the program.
void TstErasePages::restorePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text"); // the next-step line or the box text

    // The next step depends on the level: Medium and High announce the unrecoverable erasure, Low
    // goes straight to "Finish".
    QTest::newRow("27, mode 3, Medium")
        << 3 << int(SL_MEDIUM) << 27 << 0 << -1 << QString("Next Process: Unrecoverable Erasure");
    QTest::newRow("27, mode 2, Low")
        << 2 << int(SL_LOW) << 27 << 0 << -1 << QString("Next Process: Finish");
    QTest::newRow("27, mode 2, High")
        << 2 << int(SL_HIGH) << 27 << 0 << -1 << QString("Next Process: Unrecoverable Erasure");
    // The codes -40, -36 and -35 have texts of their own. 1022 gets the general one, while 7 and
    // 1003 get the advice on iTunes.
    QTest::newRow("28, -40") << 3 << int(SL_MEDIUM) << 28 << -40 << 8
                             << QString("Your iDevice doesn't have enough storage");
    QTest::newRow("28, -36: the computer's disk")
        << 3 << int(SL_MEDIUM) << 28 << -36 << 8 << QString("Your PC doesn't have enough storage");
    QTest::newRow("28, -35") << 2 << int(SL_MEDIUM) << 28 << -35 << 8
                             << QString("locked with a passcode. You must enter");
    QTest::newRow("28, 1022") << 2 << int(SL_MEDIUM) << 28 << 1022 << 8
                              << QString("unknown reason");
    QTest::newRow("0, other code: iTunes text")
        << 3 << int(SL_MEDIUM) << 0 << 7 << 8 << QString("iTunes to fix");
    // The stop code is a stop only when the program stopped the helper.
    QTest::newRow("28, 1003, nobody stopped: the iTunes text")
        << 3 << int(SL_MEDIUM) << 28 << 1003 << 8 << QString("iTunes to fix");
    // The report is the same as in the row above. What differs is the CancelTask call, which
    // restorePage makes for page 7.
    QTest::newRow("28, 1003 after the program stopped the helper: no box")
        << 3 << int(SL_MEDIUM) << 28 << 1003 << 7 << QString();
}

void TstErasePages::restorePage()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(int, page);
    QFETCH(QString, text);

    m_pView->SwitchModel(mode);
    KZModeModel* pModel = mode == 2
        ? static_cast<KZModeModel*>(KZEraseDeletedFilesModel::GetInstance())
        : static_cast<KZModeModel*>(Model());
    DeviceRestartView* pRestart = static_cast<DeviceRestartView*>(pModel->Page(EP_RESTARTING));
    pModel->SwitchPage(EP_RESTARTING);
    // Disabled again, as the switches of model and page may have changed the tabs since init().
    m_pView->SetControlWidgetEnabled(false);
    // Has to be set before the report, which picks the next-step line by it.
    MainView::s_iSetLevel = level;
    // Without a device the post only forgets an earlier stop.
    CController::GetInstance()->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
    // Comes after the post, which would otherwise forget this stop; the 1003 that follows is then
    // taken as the answer to it and not as a failure.
    if (page == 7)
        CController::GetInstance()->CancelTask(TT_RESTORE);
    QSignalSpy obPages(pRestart, &DeviceRestartView::SignalSwitchPage);
    ModalScript obBoxes({ ModalScript::Click("pushButton_ok") });
    CTaskCallback::OnRestoreDevDataTask(type, value);
    QTest::qWait(50);

    if (type == 27) {
        QCOMPARE(pRestart->form().labelNoteText->text(), text);
        QVERIFY(pRestart->form().labelInfo_2->text().startsWith("Restarting, please unlock"));
        QVERIFY(m_pView->IsRestarting());
        QVERIFY(pRestart->form().pushButton_2->isHidden());
        QVERIFY(pRestart->IsTimerActive());
        QCOMPARE(obPages.count(), 0);
        // Another report of the same restore is not followed.
        CTaskCallback::OnRestoreDevDataTask(28, 1022);
        QTest::qWait(50);
        QCOMPARE(obPages.count(), 0);
        // Leaving the page clears the restarting flag, stops the timer and puts the first
        // next-step line back, so that a second erase starts from the same state.
        pModel->SwitchPage(EP_START);
        QVERIFY(!m_pView->IsRestarting());
        QVERIFY(!pRestart->IsTimerActive());
        QCOMPARE(pRestart->form().labelNoteText->text(), QString("Next Process: Restart Device"));
        return;
    }
    QCOMPARE(obPages.count(), 1);
    QCOMPARE(obPages.at(0).at(0).toInt(), page);
    // Both the failure page and the stopped page give the tabs back.
    QVERIFY(TabsEnabled());
    if (text.isEmpty()) {
        QVERIFY(obBoxes.Seen().isEmpty());
    } else {
        QCOMPARE(obBoxes.BoxTexts().size(), 1);
        QVERIFY2(obBoxes.BoxTexts().first().contains(text), qPrintable(obBoxes.BoxTexts().first()));
        // The box carries the code as it was reported: -40 gives "(Error code: -40)".
        QVERIFY(obBoxes.BoxTexts().first().contains(QString("(Error code: %1)").arg(value)));
    }
}

void TstErasePages::restoreProgress()
{
    Model()->SwitchPage(EP_RESTARTING);
    KZProgressBarGif* pBar = RestartPage()->form().widget_3;
    // Pairs of the reported and the shown percent. The bar is held at 99, so 100 and 150 both read
    // 99.
    const QList<QPair<int, int>> obLCases
        = { { 0, 0 }, { 42, 42 }, { 99, 99 }, { 100, 99 }, { 150, 99 } };
    for (const auto& stCase : obLCases) {
        CTaskCallback::OnRestoreDevDataTask(75, stCase.first);
        QCOMPARE(barPercent(pBar), stCase.second);
    }
    // Reports while another mode is shown are not followed.
    m_pView->SwitchModel(eEraseDeletedDataModel);
    // Read after the switch, so a change made by the switch itself is not blamed on the report.
    // The last value shown was 99, so a followed 42 would be noticed.
    const int nBefore = barPercent(pBar);
    CTaskCallback::OnRestoreDevDataTask(75, 42);
    QCOMPARE(barPercent(pBar), nBefore);
}

void TstErasePages::restoreStop_data()
{
    QTest::addColumn<QString>("inBox"); // report delivered while the Stop box is open
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("restarting");
    // The 1003 that comes after the stop must bring neither a second page request nor a failure
    // box.
    QTest::newRow("Yes, then the engine's 1003: stopped only") << "" << true << 7 << false;
    QTest::newRow("No: the restore goes on") << "" << false << -1 << false;
    // A report that comes in during the question outweighs the answer here: a restore that has
    // ended cannot be stopped, so the device goes on to restart and no page is asked for.
    QTest::newRow("27 during the box, then Yes: the restart goes on") << "27" << true << -1 << true;
    QTest::newRow("28 during the box, then Yes: the failure") << "28" << true << 8 << false;
}

void TstErasePages::restoreStop()
{
    QFETCH(QString, inBox);
    QFETCH(bool, yes);
    QFETCH(int, page);
    QFETCH(bool, restarting);

    Model()->SwitchPage(EP_RESTARTING);
    QSignalSpy obPages(RestartPage(), &DeviceRestartView::SignalSwitchPage);
    // The first step answers the Stop question. The second is used only if a failure box follows,
    // and otherwise stays in the script.
    ModalScript obBoxes({ [&](QWidget* pBox) {
                             // "27" or "28" becomes the type of the report, delivered before the
                             // click so that the restore has ended by the time the answer is
                             // known.
                             if (!inBox.isEmpty())
                                 CTaskCallback::OnRestoreDevDataTask(inBox.toInt(), 1022);
                             ModalScript::Click(yes ? "pushButton_yes" : "pushButton_no")(pBox);
                         },
        ModalScript::Click("pushButton_ok") });
    RestartPage()->OnRestartStopBtn();
    QTest::qWait(50);
    // The closing report the engine sends after a stop.
    if (inBox.isEmpty() && yes)
        CTaskCallback::OnRestoreDevDataTask(28, 1003);
    QTest::qWait(100);
    QCOMPARE(obPages.count(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(obPages.at(0).at(0).toInt(), page);
    QCOMPARE(m_pView->IsRestarting(), restarting);
    const QStringList obLTexts = obBoxes.BoxTexts();
    // Two boxes are the question and the failure message; otherwise only the question was shown.
    QCOMPARE(obLTexts.size(), page == 8 ? 2 : 1);
    // The row with 27 leaves the window marked as restarting, which must not carry over.
    m_pView->SetRestrartingFlag(false);
}

void TstErasePages::watchdog()
{
    Model()->SwitchPage(EP_RESTARTING);
    // The two pages share the class, so the same call has to start the timer here and do nothing
    // on the wait page below.
    RestartPage()->Startimer();
    QVERIFY(RestartPage()->IsTimerActive());
    RestartPage()->StopTimer();
    QVERIFY(!RestartPage()->IsTimerActive());
    // The wait page has no watchdog.
    WaitPage()->Startimer();
    QVERIFY(!WaitPage()->IsTimerActive());
    ModalScript obBoxes({ ModalScript::Click("pushButton_ok") });
    // Called directly in place of waiting for the timer to run out.
    RestartPage()->SlotTimeoutDone();
    QCOMPARE(obBoxes.BoxTexts().size(), 1);
    QVERIFY(obBoxes.BoxTexts().first().startsWith("Connection timeout!"));
    // The time-out only tells the user; the restart page stays open.
    QCOMPARE(Model()->CurrentPageIndex(), int(EP_RESTARTING));
}

// Type 18 carries a percent, 14 ends a pass and 15 is a failure with its code. There is one label
// per pair, so eight numbers need four labels.
void TstErasePages::fillPage_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<int>>("notes"); // type, value pairs
    QTest::addColumn<QStringList>("labels"); // the percent after each pair ("" unchanged)
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("secondPass");

    QTest::newRow("Medium: as they come, 100 as 99, first 14 finishes")
        << 1 << QList<int> { 18, 0, 18, 42, 18, 100, 14, 100 }
        << QStringList { "0%", "42%", "99%", "" } << 9 << false;
    // Each of two passes counts for half: 99 in the first gives 49% and 100 gives 50%. In the
    // second, 99 gives 50 + 49 = 99%, and 100 would make 100 but is held at 99%. The first 14 only
    // starts the second pass, the next one asks for page 9.
    QTest::newRow("High: halves, one second pass, then finished")
        << 2 << QList<int> { 18, 0, 18, 99, 18, 100, 14, 100, 18, 0, 18, 99, 18, 100, 14, 100 }
        << QStringList { "0%", "49%", "50%", "", "50%", "99%", "99%", "" } << 9 << true;
    QTest::newRow("a failure shows the library's code")
        << 1 << QList<int> { 18, 10, 15, -40 } << QStringList { "10%", "" } << 8 << false;
}

void TstErasePages::fillPage()
{
    QFETCH(int, passes);
    QFETCH(QList<int>, notes);
    QFETCH(QStringList, labels);
    QFETCH(int, page);
    QFETCH(bool, secondPass);

    // The number of passes is taken from the confirm page, so it is set before the fill page
    // opens.
    Model()->GetEraseSafeConfirm()->m_nTotalFillTimes = passes;
    Model()->SwitchPage(EP_FILLING);
    // The label of a page just opened has a blank before the sign; the reports write it without
    // one, as in "42%".
    QCOMPARE(FillPage()->form().label->text(), QString("0 %"));
    QSignalSpy obPages(FillPage(), &CompleteEraseView::SignalSwitchPage);
    ModalScript obBoxes({ ModalScript::Click("pushButton_ok") });
    bool bSawSecond = false;
    // Takes type and value together: i = 2 reads notes 2 and 3 and is checked against label 1.
    for (int i = 0; i + 1 < notes.size(); i += 2) {
        CTaskCallback::OnFillDataTask(notes.at(i), notes.at(i + 1));
        QTest::qWait(20);
        // Noted after each report, so the check below does not depend on what the page does with
        // this state once the fill has ended.
        bSawSecond = bSawSecond || FillPage()->IsSecondPass();
        if (!labels.at(i / 2).isEmpty())
            QCOMPARE(FillPage()->form().label->text(), labels.at(i / 2));
    }
    QCOMPARE(bSawSecond, secondPass);
    // One request in total also proves that the first of two passes asked for no page.
    QCOMPARE(obPages.count(), 1);
    QCOMPARE(obPages.at(0).at(0).toInt(), page);
    QVERIFY(TabsEnabled());
    if (page == 8) {
        QCOMPARE(obBoxes.BoxTexts(), QStringList { "Sorry, Fill failed!(Error code: -40)" });
    } else {
        QVERIFY(obBoxes.Seen().isEmpty());
    }
}

void TstErasePages::fillStop_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("endInBox");
    QTest::addColumn<int>("page");
    QTest::newRow("Cancel: the fill goes on") << false << false << -1;
    QTest::newRow("OK: stopped") << true << false << 7;
    // Unlike on the wait page, the finished work wins over the answer: OK comes too late and page
    // 9 is shown.
    QTest::newRow("the last pass ends during the box: finished") << true << true << 9;
}

void TstErasePages::fillStop()
{
    QFETCH(bool, ok);
    QFETCH(bool, endInBox);
    QFETCH(int, page);

    // With a single pass the one 14 sent during the box is the end of the whole fill.
    Model()->GetEraseSafeConfirm()->m_nTotalFillTimes = 1;
    Model()->SwitchPage(EP_FILLING);
    QSignalSpy obPages(FillPage(), &CompleteEraseView::SignalSwitchPage);
    QSignalSpy obStage(FillPage(), &CompleteEraseView::SignalStopStage);
    // The fill may end while the question is open, so the report is delivered first and the button
    // is clicked afterwards.
    ModalScript obBoxes({ [&](QWidget* pBox) {
        if (endInBox)
            CTaskCallback::OnFillDataTask(14, 100);
        ModalScript::Click(ok ? "pushButton_ok" : "pushButton_cancel")(pBox);
    } });
    FillPage()->OnFillDataStopBtn();
    QTest::qWait(50);
    QCOMPARE(obPages.count(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(obPages.at(0).at(0).toInt(), page);
    QCOMPARE(obStage.count(), page == 7 ? 1 : 0);
    // The fill comes after the restore, so the stopped page has to show a later stage than after a
    // stop on the wait page.
    if (page == 7)
        QCOMPARE(StoppedPage()->Stage(), int(ErasingReturnView::SS_AFTER_RESTORE));
}

// The posted strings are category keys while the cells are the names shown, which can differ:
// "Photo&Videos" appears as "Photo & Videos" and "Voice" as "Voice Memo".
void TstErasePages::grid_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("cells"); // shown names in grid order
    QTest::addColumn<int>("rows");

    // Three cells fill one row, so the fourth in the next data row needs a second. The key posted
    // as false takes no place.
    QTest::newRow("three of mode 3, one false")
        << 3 << QStringList { "Message", "Photo&Videos", "WhatsAppAttach", "Call History=0" }
        << QStringList { "Message", "Photo & Videos", "WhatsAppAttach" } << 1;
    QTest::newRow("four: a second row")
        << 3 << QStringList { "Message", "Note", "Voice", "Bookmark" }
        << QStringList { "Bookmark", "Message", "Note", "Voice Memo" } << 2;
    QTest::newRow("fragment apps") << 4 << QStringList { "Snapchat", "Facebook" }
                                   << QStringList { "Facebook", "Snapchat" } << 1;
    QTest::newRow("empty map") << 3 << QStringList {} << QStringList {} << 0;
    // A key the grid does not know is passed over without leaving a gap.
    QTest::newRow("an unknown key")
        << 2 << QStringList { "Telex", "Note" } << QStringList { "Note" } << 1;
}

void TstErasePages::grid()
{
    QFETCH(int, mode);
    QFETCH(QStringList, posted);
    QFETCH(QStringList, cells);
    QFETCH(int, rows);

    QWidget obPage;
    // The page owns the grid and deletes it when the test ends.
    CEraseDataWid* pGrid = new CEraseDataWid(&obPage);
    obPage.show();
    QMap<QString, bool> mapPosted = postedMap(posted);
    pGrid->InitGridLayout(ModelIndex(mode), &mapPosted);
    QStringList obLShown;
    for (const QString& strKey : pGrid->ItemKeys())
        obLShown.append(pGrid->ItemText(strKey));
    QCOMPARE(obLShown, cells);
    // An empty QGridLayout can still report a row, so a grid without items is counted as 0 rows.
    QCOMPARE(pGrid->form().gridLayout->rowCount() > 0 && pGrid->ItemCount() > 0
            ? pGrid->form().gridLayout->rowCount()
            : 0,
        rows);
    QCOMPARE(pGrid->form().labelTitle->text(),
        QString(mode == 4 ? "Erasing the selected app fragments:" : "Erasing the selected data:"));
    // In mode 4 the cells are shown as done from the start; in the other modes they begin as
    // pending and wait for their reports.
    for (const QString& strKey : pGrid->ItemKeys())
        QCOMPARE(int(pGrid->ItemState(strKey)),
            int(mode == 4 ? CEraseDataWid::IS_DONE : CEraseDataWid::IS_PENDING));
    // Hidden by its page, the grid empties; a new fill starts at row 0.
    obPage.hide();
    QCOMPARE(pGrid->ItemCount(), 0);
    // The layout has to be empty as well as the list of items, or leftover cells would push the
    // next fill down.
    QCOMPARE(pGrid->form().gridLayout->count(), 0);
}

void TstErasePages::nextStepLineCentred()
{
    // A second erase in the same run gives the shown page the same line again.
    Model()->SwitchPage(EP_RESTARTING);
    DeviceRestartView* pPage = RestartPage();
    QVERIFY(pPage->isVisible());
    // The second round sets the text that is already there on a page that is already visible, and
    // the line must not move away from its arrow.
    for (int nErase = 0; nErase < 2; ++nErase) {
        pPage->SetNextStepText(QStringLiteral("Next Process: Restart Device"));
        // A layout puts its widgets in place when posted events are handled, so the positions are
        // read only after that.
        QCoreApplication::processEvents();
        const int nArrow = pPage->form().labelNotePng->geometry().center().y();
        const int nLine = pPage->form().labelNoteText->geometry().center().y();
        // One pixel is allowed because centres are whole numbers: from the same top, heights of 20
        // and 21 have their centres at 9 and 10.
        QVERIFY2(qAbs(nArrow - nLine) <= 1, qPrintable(QStringLiteral("arrow at %1, line at %2").arg(nArrow).arg(nLine)));
    }
}

void TstErasePages::minimiseKeepsState()
{
    // The second pass and the grid survive a minimise of the window.
    Model()->GetEraseSafeConfirm()->m_nTotalFillTimes = 2;
    Model()->SwitchPage(EP_FILLING);
    // With two passes set, this ends only the first; the page stays and is now in its second pass.
    CTaskCallback::OnFillDataTask(14, 100);
    QVERIFY(FillPage()->IsSecondPass());
    // Attached once the page is open, so it counts only the hides that follow.
    SpontaneousHides obFillHides(FillPage());
    m_pView->showMinimized();
    QTest::qWait(200);
    m_pView->showNormal();
    QTest::qWait(200);
    // Makes sure that the minimise really reached the page as a hide; without one the next check
    // would prove nothing.
    QVERIFY(obFillHides.count > 0);
    QVERIFY(FillPage()->IsSecondPass());

    QMap<QString, bool> mapPosted = postedMap({ "Message", "Note" });
    QVERIFY(WaitPage()->ResetData(&mapPosted));
    Model()->SwitchPage(EP_ERASING);
    m_pView->showMinimized();
    QTest::qWait(200);
    m_pView->showNormal();
    QTest::qWait(200);
    // A hide by the program empties the grid, as the grid test shows; a minimise in the middle of
    // an erase must leave both cells and the wait as they were.
    QCOMPARE(WaitPage()->form().widget_restart->ItemCount(), 2);
    QVERIFY(WaitPage()->IsWaiting());
}

void TstErasePages::stoppedPictures_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("deletion");
    QTest::newRow("before the restore")
        << int(ErasingReturnView::SS_BEFORE_RESTORE) << QString("data_deletion_failed.png");
    QTest::newRow("after the restore")
        << int(ErasingReturnView::SS_AFTER_RESTORE) << QString("data_deletion_success.png");
}

// The stage decides only the deletion picture: data that was already restored counts as deleted,
// while the erasure picture shows a failure at both stages.
void TstErasePages::stoppedPictures()
{
    QFETCH(int, stage);
    QFETCH(QString, deletion);
    // The stage is given before the page is shown, as it is when a stop on another page leads
    // here.
    StoppedPage()->SlotStopStage(stage);
    const QImage obShown = StoppedPage()->form().label_4->pixmap(Qt::ReturnByValue).toImage();
    // Images of different formats do not compare as equal, and a pixmap may change the format on
    // loading, so the file's picture is converted first.
    QCOMPARE(obShown, QImage(":/Resources/" + deletion).convertToFormat(obShown.format()));
    const QImage obErasure = StoppedPage()->form().label_3->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(obErasure,
        QImage(":/Resources/data_erasure_failed.png").convertToFormat(obErasure.format()));
    // Shown, it enables the tabs; Home asks for the start page.
    QSignalSpy obPages(StoppedPage(), &ErasingReturnView::SignalSwitchPage);
    Model()->SwitchPage(EP_STOPPED);
    // init() had disabled the tabs, so it is the shown page that enabled them.
    QVERIFY(TabsEnabled());
    StoppedPage()->form().pushButton->click();
    QCOMPARE(obPages.count(), 1);
    QCOMPARE(obPages.at(0).at(0).toInt(), 0);
}

int main(int argc, char* argv[])
{
    // The reason for a main of its own: the fixture has to be set up before QApplication is
    // created, and if that fails no test runs and the exit code is 1.
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    // Created after the application object and so destroyed before it, along with a window that
    // cleanupTestCase might have left.
    TstErasePages obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_erasepages.moc"
