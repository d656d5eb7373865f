/*
 * One widget serves as two pages of an erase, the role being fixed by m_type at construction. In
 * the erase wait role it ticks off the posted kinds as the hub reports them, using the flags named
 * in the DataKinds rows, and then posts the restore or shows the failure. In the restart role it
 * follows a restore to its end and then waits for the device under a timer. ResetData must run
 * before erase reports count, while showing the page readies the restart role. Stop serves both
 * roles, with flags settling an end that arrives while its question is open.
 */
#include "DeviceRestartView.h"

#include "CController.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "ErasingReturnView.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QDebug>
#include <QHideEvent>
#include <QMovie>
#include <QTimer>

namespace {

// The first two are compared with the type of a restore report, kEraseSuccess with the type of a
// kind's erase report. kStoppedCode is compared with a restore report's value instead. A type
// outside these is handled as a failure.
constexpr int kRestoreDone = 27;
constexpr int kRestoreProgress = 75;
constexpr int kEraseSuccess = 14;
constexpr int kStoppedCode = 1003;

} // namespace

// Gives the keys in wait order. They are the same strings ResetData looks up in its map, so a map
// built from this list matches the rows.
QStringList DeviceRestartView::CategoryKeys()
{
    QStringList obLKeys;
    for (DataKinds::ScanKind eKind : DataKinds::WaitOrder())
        obLKeys.append(QLatin1String(DataKinds::Kind(eKind).pszEraseKey));
    return obLKeys;
}

DeviceRestartView::DeviceRestartView(ModelIndex index, etype type, QWidget* parent)
    : QWidget(parent)
    , m_pDeviceMovie(nullptr)
    , m_pEraseMovie(nullptr)
    , m_timer(nullptr)
    , m_type(type)
    , m_nModelIndex(index)
{
    // Must come first: the lines below work on the widgets that setupUi creates.
    ui.setupUi(this);
    const QString strRoot = gSkin.GetImagePath();
    m_pDeviceMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("device_mini.png")),
        QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    KZMovieGate::Watch(ui.labelImageMini_2);
    m_pDeviceMovie->start();
    m_pEraseMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("erase_process.gif")),
        QByteArray(), ui.labelImageMax_2);
    ui.labelImageMax_2->setMovie(m_pEraseMovie);
    KZMovieGate::Watch(ui.labelImageMax_2);
    m_pEraseMovie->start();

    ui.widget_3->setProgressBarTime(1);
    ui.labelInfo_2->setText(tr("Erasing data, please wait..."));
    ui.labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    eraseparts::StyleStopButton(ui.pushButton_2, gSkin.GetFontStyle(CSkin::FS_14PX), QSize(60, 24));
    connect(ui.pushButton_2, SIGNAL(clicked()), this, SLOT(OnRestartStopBtn()));
    // The erase wait role leaves this picture hidden; InitUpdateWid shows it again for the restart
    // role.
    ui.labelImageMax_2->hide();
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.labelNotePng->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("/next_process.png")));
    ui.labelNoteText->adjustSize();

    // Has to exist before InitUpdateWid is called below, because that method stops it.
    m_timer = new QTimer(this);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(SlotTimeoutDone()));

    CTaskCallback* pHub = CTaskCallback::GetInstance();
    if (m_type == ETYPE_ERASE_WAIT) {
        ui.labelInfo_2->setText(tr("Erasing data..."));
        ui.widget_3->setGif(strRoot + QStringLiteral("cache_clean_processBar.gif"));
        for (DataKinds::ScanKind eKind : DataKinds::WaitOrder()) {
            const DataKinds::Row& stKind = DataKinds::Kind(eKind);
            // True means that no report is owed for the kind. Starting with true keeps reports
            // without effect until ResetData opens the flags of the kinds really posted.
            this->*stKind.pWaitFlag = true;
            connect(pHub, stKind.pfnEraseSignal, this, stKind.pfnWaitSlot);
        }
        // The page listens to its own signal, so CheckEraseFinished leads straight into
        // slotEraseFinished.
        connect(this, &DeviceRestartView::signEraseFinished, this,
            &DeviceRestartView::slotEraseFinished);
    } else {
        InitUpdateWid();
        connect(
            pHub, SIGNAL(signalRestoreDevData(int, int)), this, SLOT(slotResatrProcess(int, int)));
        // Progress takes a detour through the page's own signal: slotResatrProcess filters the
        // report first, then slotUpdateBackupProcess moves the bar.
        connect(this, SIGNAL(signalUpdateRestoreProcess(int)), this,
            SLOT(slotUpdateBackupProcess(int)));
    }
}

// The movies are children of their labels. Deleting them here is sound because a QObject leaves
// its parent's child list when it is deleted, so the labels don't delete them a second time.
DeviceRestartView::~DeviceRestartView()
{
    m_pDeviceMovie->stop();
    m_pEraseMovie->stop();
    delete m_pDeviceMovie;
    delete m_pEraseMovie;
}

// The hub is shared, so its reports also reach a page whose mode isn't the one in use. Without a
// main view the answer is false, and the report is dropped.
bool DeviceRestartView::IsCurrentMode() const
{
    MainView* pMain = MainView::GetMainView();
    return pMain && pMain->GetCurrentModelIndex() == m_nModelIndex;
}

void DeviceRestartView::SetNextStepText(QString strText)
{
    ui.labelNoteText->setText(strText);
    ui.labelNoteText->adjustSize();
}

bool DeviceRestartView::IsTimerActive() const
{
    return m_timer->isActive();
}

// ---- erase wait role ----

bool DeviceRestartView::ResetData(QMap<QString, bool>* map)
{
    // Starts a new wait from the map of postings and tells whether there is anything to wait for.
    // A key that is absent or maps to false counts as already ended, and so does everything when
    // the map is null. With two kinds mapped to true, two flags become false and the result is
    // true.
    bool bAwaiting = false;
    for (DataKinds::ScanKind eKind : DataKinds::WaitOrder()) {
        const DataKinds::Row& stKind = DataKinds::Kind(eKind);
        const bool bPosted = map && map->value(QLatin1String(stKind.pszEraseKey), false);
        this->*stKind.pWaitFlag = !bPosted;
        bAwaiting = bAwaiting || bPosted;
    }
    m_bWaiting = bAwaiting;
    // Remembered so that the end can tell whether a device was removed during this wait: a changed
    // count then explains a failure.
    m_nRemovals = CController::GetInstance()->GetRemovalCount();
    m_bEraseFailed = false;
    m_nEraseFailCode = 0;
    m_bCompletionHeld = false;
    // The estimate is of the device connected now.
    ui.widget_3->setGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    ui.widget_restart->InitGridLayout(m_nModelIndex, map);
    return bAwaiting;
}

// Common end of the category slots: closes the kind's flag, marks its cell in the grid and checks
// whether the wait is over. The log line is written before the filters, so ignored reports show up
// there too.
void DeviceRestartView::OnCategoryReport(DataKinds::ScanKind eKind, int nType, int nParam)
{
    const DataKinds::Row& stKind = DataKinds::Kind(eKind);
    if (stKind.pszWaitSlot)
        qDebug() << stKind.pszWaitSlot << "Over";
    if (!IsCurrentMode())
        return;
    // Reports not awaited, or of a category that already ended, change nothing.
    if (!m_bWaiting || this->*stKind.pWaitFlag)
        return;
    // Closed on failure as well as on success; otherwise one failed kind would keep the wait open
    // for good. It also makes a second report of the same kind stop at the test above.
    this->*stKind.pWaitFlag = true;
    const QString strKey = QLatin1String(stKind.pszEraseKey);
    if (nType == kEraseSuccess) {
        ui.widget_restart->SetItemState(strKey, CEraseDataWid::IS_DONE);
    } else {
        ui.widget_restart->SetItemState(strKey, CEraseDataWid::IS_FAILED);
        // The first failure's code is kept. If one kind fails with -40 and a later one with -36,
        // the message shows -40.
        if (!m_bEraseFailed) {
            m_bEraseFailed = true;
            m_nEraseFailCode = nParam;
        }
    }
    CheckEraseFinished();
}

// The wait is over when no flag is false. With messages and photos posted, the first report leaves
// the other flag false and the loop returns; the second lets it run through and the signal is
// emitted.
void DeviceRestartView::CheckEraseFinished()
{
    for (DataKinds::ScanKind eKind : DataKinds::WaitOrder()) {
        if (!(this->*DataKinds::Kind(eKind).pWaitFlag))
            return;
    }
    emit signEraseFinished();
}

// Decides what follows the erase: a restore and page 5 if no kind failed, otherwise a message and
// page 8. One failed kind is enough to withhold the restore.
void DeviceRestartView::slotEraseFinished()
{
    if (!m_bWaiting || !IsCurrentMode())
        return;
    // The end is parked while the Stop question is open, so that the page doesn't change under it.
    // OnRestartStopBtn calls this slot again if the answer is No.
    if (m_bStopBoxOpen) {
        m_bCompletionHeld = true;
        return;
    }
    // Cleared before the message box or the page switch, so that reports coming later find no wait
    // and the end is handled once.
    m_bWaiting = false;
    m_bCompletionHeld = false;
    // Erases cut off by the device's removal: the removal resets the mode.
    if (m_bEraseFailed && CController::GetInstance()->GetRemovalCount() != m_nRemovals)
        return;
    if (m_bEraseFailed) {
        // The records are still on the device: restoring would hide that.
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        // Erase failures share the restore's texts, with the code of the first failed kind.
        KZMessageBox obBox(
            RestoreFailureText(m_nEraseFailCode), tr("Data Erasing Failed"), MBB_OK, this);
        obBox.exec();
        emit SignalSwitchPage(8);
        return;
    }
    CController::GetInstance()->PostRestoreDevDataTask(RT_AFTER_SELECTIVE_ERASE);
    emit SignalSwitchPage(5);
}

// The hub's signals carry a type and a parameter but not the kind, so the slot itself has to
// supply it. The kind given here must be the one whose row names this slot as pfnWaitSlot;
// otherwise the wrong flag would close and the awaited one would stay open.
#define KZ_CATEGORY_SLOT(Slot, Kind)                                                               \
    void DeviceRestartView::Slot(int nType, int nParam)                                            \
    {                                                                                              \
        OnCategoryReport(DataKinds::Kind, nType, nParam);                                          \
    }

KZ_CATEGORY_SLOT(slotEraseMsgFinished, SK_MSG)
KZ_CATEGORY_SLOT(slotEraseCallhistoryFinished, SK_CALLLOG)
KZ_CATEGORY_SLOT(slotEraseSafiriCookieFinished, SK_SAFARI_COOKIE)
KZ_CATEGORY_SLOT(slotEraseSafiriCacheFinished, SK_SAFARI_CACHE)
KZ_CATEGORY_SLOT(slotEraseSafiriHistoryFinished, SK_SAFARI_HISTORY)
KZ_CATEGORY_SLOT(slotErasePhotosFinished, SK_PHOTO)
KZ_CATEGORY_SLOT(slotEraseNoteFinished, SK_NOTE)
KZ_CATEGORY_SLOT(slotEraseMsgAttachFinished, SK_SMS_ATTACH)
KZ_CATEGORY_SLOT(slotEraseNoteAttachFinished, SK_NOTE_ATTACH)
KZ_CATEGORY_SLOT(slotEraseWhatappsFinished, SK_WHATSAPP)
KZ_CATEGORY_SLOT(slotEraseWhatappsAttachFinished, SK_WHATSAPP_ATTACH)
KZ_CATEGORY_SLOT(slotEraseWechatFinished, SK_WECHAT)
KZ_CATEGORY_SLOT(slotEraseWechatAttachmentFinished, SK_WECHAT_ATTACH)
KZ_CATEGORY_SLOT(slotEraseViberFinished, SK_VIBER)
KZ_CATEGORY_SLOT(slotEraseLineFinished, SK_LINE)
KZ_CATEGORY_SLOT(slotEraseKikFinished, SK_KIK)
KZ_CATEGORY_SLOT(slotEraseKikAttachFinished, SK_KIK_ATTACH)
KZ_CATEGORY_SLOT(slotEraseContactFinished, SK_CONTACT)
KZ_CATEGORY_SLOT(slotEraseCalendarFinished, SK_CALENDAR)
KZ_CATEGORY_SLOT(slotEraseBookmarkFinished, SK_BOOKMARK)
KZ_CATEGORY_SLOT(slotEraseVoiceFinished, SK_VOICE)

#undef KZ_CATEGORY_SLOT

// ---- both roles: Stop ----

int DeviceRestartView::StopPage() const
{
    // The page to go back to after a stop depends on the mode: 6 for the fragment mode, 7 for the
    // others.
    return m_nModelIndex == eEraseFragmentDataModel ? 6 : 7;
}

void DeviceRestartView::OnRestartStopBtn()
{
    // Reports can still arrive while the question is open, and the end handlers read this flag to
    // know that. It is cleared before the answer is acted on, or the repeated slotEraseFinished
    // would park the end again.
    m_bStopBoxOpen = true;
    const bool bYes = KZMessageBox::AskWarning(this,
                          tr("It may damage your data or device if you stop. Are you sure you "
                             "want to stop now?"))
        == MBB_YES;
    m_bStopBoxOpen = false;

    if (m_type == ETYPE_ERASE_WAIT) {
        if (!bYes) {
            if (m_bCompletionHeld)
                slotEraseFinished();
            return;
        }
        // Yes wins over an end that came meanwhile: nothing is restored.
        m_bWaiting = false;
        m_bCompletionHeld = false;
        CController::GetInstance()->PostCancalAllTask();
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit SignalStopStage(ErasingReturnView::SS_BEFORE_RESTORE);
        emit SignalSwitchPage(StopPage());
        return;
    }

    // Restart role: an end that came while the box was open wins.
    if (m_bEndHeld) {
        m_bEndHeld = false;
        EndRestore(m_nHeldType, m_nHeldValue);
        return;
    }
    // After a success that came under the box, m_bRestoreEnded is set, so even a Yes no longer
    // cancels anything.
    if (!bYes || m_bRestoreEnded || m_bRestoreStopped)
        return;
    // Set before the cancelling, so that the report the cancelled restore may send is dropped by
    // slotResatrProcess and StopRestore isn't run a second time for it.
    m_bRestoreStopped = true;
    CController::GetInstance()->CancelTask(TT_RESTORE);
    CController::GetInstance()->PostCancalAllTask();
    StopRestore();
}

// Leaves the page after a stopped restore, whether the stop came from the button or was recognised
// in EndRestore. The fragment mode shows a cancelling notice for m_nStopReturnMs and then goes to
// page 6; other modes leave at once.
void DeviceRestartView::StopRestore()
{
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    emit SignalStopStage(ErasingReturnView::SS_BEFORE_RESTORE);
    if (m_nModelIndex == eEraseFragmentDataModel) {
        ui.widget_3->SetResatrtGif(
            gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
        ui.labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
        // Hidden so that Stop can't be pressed again during the delay. InitUpdateWid brings it
        // back when the page is hidden.
        ui.pushButton_2->hide();
        QTimer::singleShot(m_nStopReturnMs, this, SLOT(SlotRestoreReturn()));
    } else {
        emit SignalSwitchPage(StopPage());
    }
}

// ---- restart role ----

void DeviceRestartView::InitUpdateWid()
{
    ui.widget_3->setProgressBarTime(1);
    ui.labelInfo_2->setText(tr("Analyzing data, please wait..."));
    ui.labelNoteText->setText(tr("Next Process: Restart Device"));
    ui.labelNoteText->adjustSize();
    ui.labelImageMax_2->show();
    ui.widget_restart->hide();
    ui.pushButton_2->show();
    m_timer->stop();
}

void DeviceRestartView::slotResatrProcess(int type, int value)
{
    if (m_nModelIndex < eEraseDeletedDataModel || m_nModelIndex > eEraseFragmentDataModel
        || !IsCurrentMode())
        return;
    // Reports of a restore this page no longer follows (stopped, ended, or
    // the page left) change nothing.
    if (!isVisible() || m_bRestoreStopped || m_bRestoreEnded)
        return;
    qDebug() << ">>>>restore<<<<"
             << "type:" << type << "value:" << value;
    if (type == kRestoreProgress) {
        emit signalUpdateRestoreProcess(value);
        return;
    }
    // Set before the tests below, so that the first report other than progress is final, even if
    // it is then ignored or held.
    m_bRestoreEnded = true;
    // A restore cut off by the device's removal: the removal resets the mode.
    if (type != kRestoreDone && CController::GetInstance()->GetRemovalCount() != m_nRemovals)
        return;
    // A failure would open its own box on top of the Stop question, so its type and value are kept
    // for OnRestartStopBtn to pass on.
    if (m_bStopBoxOpen && type != kRestoreDone) {
        m_bEndHeld = true;
        m_nHeldType = type;
        m_nHeldValue = value;
        return;
    }
    EndRestore(type, value);
}

// Carries out the end of a restore: success leads to waiting for the restart, a stop that was
// asked for to StopRestore, and the rest to a failure message and page 8.
void DeviceRestartView::EndRestore(int nType, int nValue)
{
    if (nType == kRestoreDone) {
        ui.labelInfo_2->setText(tr("Restarting, please unlock your device after it restarts..."));
        const int nLevel = MainView::s_iSetLevel;
        // The note depends on the level and the mode. Low gives Finish in any mode; high and
        // medium give Finish in the fragment mode and Unrecoverable Erasure in the others. For
        // another level the text stays as it was.
        if (nLevel == SL_LOW
            || ((nLevel == SL_HIGH || nLevel == SL_MEDIUM)
                && m_nModelIndex == eEraseFragmentDataModel))
            ui.labelNoteText->setText(tr("Next Process: Finish"));
        else if (nLevel == SL_HIGH || nLevel == SL_MEDIUM)
            ui.labelNoteText->setText(tr("Next Process: Unrecoverable Erasure"));
        ui.labelNoteText->adjustSize();
        // Stays set while the page waits for the device; hideEvent clears it when the page is
        // left.
        MainView::GetMainView()->SetRestrartingFlag(true);
        ui.widget_3->SetResatrtGif(
            gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
        ui.pushButton_2->hide();
        // If the page is still shown and nobody has stopped the timer when it runs out,
        // SlotTimeoutDone asks the user to reconnect the device.
        m_timer->start(kWatchdogMs);
        return;
    }
    if (nValue == kStoppedCode && CController::GetInstance()->WasStopAsked(TT_RESTORE)) {
        // The end of a restore this program stopped: a stop, not a failure.
        // A helper that ended by itself reports the same code: a failure.
        StopRestore();
        return;
    }
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    KZMessageBox obBox(RestoreFailureText(nValue), tr("Data Erasing Failed"), MBB_OK, this);
    obBox.exec();
    emit SignalSwitchPage(8);
}

// Each text holds one %1, which the last line fills with the code: -36 gives the disk space text
// ending in "(Error code: -36)". A new text needs the placeholder too, or the code would be lost.
QString DeviceRestartView::RestoreFailureText(int nCode)
{
    QString strText;
    switch (nCode) {
    case 1022:
        strText = tr("Data erasing failed for unknown reason. Please restart the program and try "
                     "it again. (Error code: %1)");
        break;
    case -40:
        strText = tr("Your iDevice doesn't have enough storage to process data. Please free up "
                     "your device space and try it again. (Error code: %1)");
        break;
    case -36:
        strText = tr("Your PC doesn't have enough storage for data processing. Please free up "
                     "space in the disk which has the most available space and try it again. "
                     "(Error code: %1)");
        break;
    case -35:
        strText = tr("Kadro Pro could not erase your device because it's locked with a passcode. "
                     "You must enter your passcode on the device before it can be erased. (Error "
                     "code: %1)");
        break;
    default:
        strText = tr("There may be unknown error with your iTunes. Please uninstall and reinstall "
                     "iTunes to fix. Make sure you have the latest version of iTunes and try it "
                     "again. (Error code: %1)");
        break;
    }
    return strText.arg(nCode);
}

void DeviceRestartView::slotUpdateBackupProcess(int nValue)
{
    // Capped so the bar isn't full before the end is reported: 42 is shown as 42, 100 as 99.
    ui.widget_3->setProgressBarTime(qMin(nValue, 99));
}

void DeviceRestartView::Startimer()
{
    if (m_timer->isActive())
        m_timer->stop();
    // The erase wait role has no restart to watch, so for it the call can stop the timer but not
    // start it.
    if (m_type == ETYPE_RESTART)
        m_timer->start(kWatchdogMs);
}

void DeviceRestartView::StopTimer()
{
    if (m_type == ETYPE_RESTART && m_timer->isActive())
        m_timer->stop();
}

void DeviceRestartView::SlotTimeoutDone()
{
    KZMessageBox obBox(tr("Connection timeout! Please disconnect your device and reconnect it. "
                          "Then unlock your device and click \"OK\" to continue. "),
        tr("Warning"), MBB_OK, this);
    obBox.setIcon(QStringLiteral("/tip_warning.png"));
    obBox.exec();
}

void DeviceRestartView::SlotRestoreReturn()
{
    emit SignalSwitchPage(6);
}

void DeviceRestartView::showEvent(QShowEvent* event)
{
    // Readies the page for a new restore. A spontaneous show, such as the window coming back from
    // being minimised, must not do this, or a stopped or ended restore would be followed again.
    if (m_type == ETYPE_RESTART && !event->spontaneous()) {
        m_bRestoreEnded = false;
        m_bRestoreStopped = false;
        m_bEndHeld = false;
        // Taken anew at each such show, since slotResatrProcess compares against it to recognise a
        // failure caused by removing the device.
        m_nRemovals = CController::GetInstance()->GetRemovalCount();
    }
    QWidget::showEvent(event);
}

void DeviceRestartView::hideEvent(QHideEvent* event)
{
    qDebug() << "hideEvent"
             << "m_type =" << m_type;
    // A minimise hides the window spontaneously: the restart goes on.
    if (!event->spontaneous()) {
        if (m_type == ETYPE_RESTART) {
            InitUpdateWid();
            if (m_timer->isActive())
                m_timer->stop();
        }
        if (MainView* pMain = MainView::GetMainView())
            pMain->SetRestrartingFlag(false);
    }
    QWidget::hideEvent(event);
}
