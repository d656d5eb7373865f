/*
 * Drives the page seen during scanning, erasing and the device restart. initEraseProcessView() and
 * initRestartView() set up its two forms on the same widgets, and the progress slots then move the
 * bar and change the texts. A confirmed Stop cancels the backup task and tells the owner by
 * signal. During a restart a timer waits for the device to come back; it is stopped by the owner,
 * by its own timeout or when the page is left.
 */
#include "EraseAllDataProcessView.h"

#include "CController.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"
#include "MainView.h"

#include <QDebug>
#include <QHideEvent>
#include <QMovie>
#include <QTimer>

EraseAllDataProcessView::EraseAllDataProcessView(QWidget* parent)
    : QWidget(parent)
    , m_ResartTimer(new QTimer)
{
    ui.setupUi(this);
    ui.pushButton_stop->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.labelNotePng->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/next_process.png"));
    ui.labelNoteText->adjustSize();
    connect(ui.pushButton_stop, &QPushButton::clicked, this, &EraseAllDataProcessView::slotStop);
    connect(m_ResartTimer, &QTimer::timeout, this, &EraseAllDataProcessView::SlotRestartTimeOut);
}

EraseAllDataProcessView::~EraseAllDataProcessView()
{
    // The timer was created without a parent, so it must be deleted here.
    delete m_ResartTimer;
}

// pMovie is a reference to the member that belongs to pLabel, so the next call finds the movie
// made here and can retire it. Without that, each change of form would leave another movie running
// under the label.
void EraseAllDataProcessView::playOn(QLabel* pLabel, QMovie*& pMovie, const QString& strName)
{
    if (pMovie) {
        pMovie->stop();
        // Deferred because the label still refers to the old movie until setMovie() below replaces
        // it.
        pMovie->deleteLater();
    }
    pMovie = new QMovie(KZPicture::File(gSkin.GetImagePath() + strName), QByteArray(), pLabel);
    pLabel->setMovie(pMovie);
    KZMovieGate::Watch(pLabel);
    pMovie->start();
}

void EraseAllDataProcessView::styleStopButton()
{
    eraseparts::StyleImageButton(ui.pushButton_stop, "common_button_normal.png",
        "common_button_hover.png", "common_button_pressing.png");
    ui.pushButton_stop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
}

// Sets up the scanning form. It does not show the Stop button, so after a restart form or a
// confirmed stop, SetShowStopBtn() or SlotEraseReturnHome() has to bring it back.
void EraseAllDataProcessView::initEraseProcessView()
{
    ui.widget_3->setProgressBarTime(1);
    playOn(ui.labelImageMini_2, m_pDeviceMovie, QStringLiteral("/device_mini.png"));
    SetLabelInfo(tr("Scanning, please wait..."));
    ui.label_image->setFixedSize(652, 335);
    styleStopButton();
    ui.label_image->setAttribute(Qt::WA_TranslucentBackground);
    playOn(ui.label_image, m_pPageMovie, QStringLiteral("/erase_analyzing.gif"));
}

void EraseAllDataProcessView::initRestartView()
{
    playOn(ui.labelImageMini_2, m_pDeviceMovie, QStringLiteral("/device_mini.png"));
    SetLabelInfo(tr("Restarting, please unlock your device after it restarts..."));
    ui.widget_3->setGif(gSkin.GetImagePath() + "/cache_clean_processBar.gif");
    ui.widget_3->setTotalTime(10);
    ui.label_image->setFixedSize(174, 349);
    ui.label_image->setAttribute(Qt::WA_TranslucentBackground);
    playOn(ui.label_image, m_pPageMovie, QStringLiteral("/erase_process.gif"));
    styleStopButton();
    // A restart cannot be cancelled from this page, so Stop is hidden once styled.
    ui.pushButton_stop->hide();
}

void EraseAllDataProcessView::SetNextStepText(QString strText)
{
    ui.labelNoteText->setText(strText);
    ui.labelNoteText->adjustSize();
}

void EraseAllDataProcessView::SetLabelInfo(QString strText)
{
    ui.labelInfo_2->setText(strText);
}

void EraseAllDataProcessView::SetShowStopBtn()
{
    ui.pushButton_stop->show();
}

void EraseAllDataProcessView::slotScanDataProcess(int nPercent)
{
    ui.widget_3->setProgressBarTime(nPercent);
    // 100 ends the scan rather than the run: the texts move on to erasing and the bar drops back
    // to 1 for the next phase. A value such as 40 only moves the bar.
    if (nPercent == 100) {
        SetLabelInfo(tr("Erasing, please wait..."));
        SetNextStepText(tr("Next Process: Restart Device"));
        ui.widget_3->setProgressBarTime(1);
    }
}

void EraseAllDataProcessView::slotEraseDataProcess(int nValue)
{
    ui.widget_3->setProgressBarTime(nValue);
    SetLabelInfo(tr("Erasing, please wait..."));
    // At 100 this replaces the erasing text set just above with the scanning text.
    if (nValue == 100)
        SetLabelInfo(tr("Scanning, please wait..."));
}

void EraseAllDataProcessView::slotStop()
{
    if (KZMessageBox::AskWarning(this,
            tr("It may damage your data or device, if you stop. Are you sure you want to stop "
               "now?"),
            MBB_OK | MBB_CANCEL)
        == MBB_OK)
        BackupStopTime();
}

// Cancels without asking; the question belongs to slotStop(). Stop is hidden first, so the user
// cannot request a second cancel while this one is under way.
void EraseAllDataProcessView::BackupStopTime()
{
    ui.widget_3->SetResatrtGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    SetLabelInfo(tr("Cancelling, please wait a moment ..."));
    ui.pushButton_stop->hide();
    CController::GetInstance()->CancelTask(TT_BACKUP);
    // The model ends the run: it shows the stopped page once the backup has
    // ended, or after its own delay.
    emit SignalBackupStop(3);
}

// Cancels the backup and resets the page at once, with no question and no SignalBackupStop, unlike
// BackupStopTime().
void EraseAllDataProcessView::SlotEraseStopTask()
{
    CController::GetInstance()->CancelTask(TT_BACKUP);
    SlotEraseReturnHome();
}

// Puts bar, text and Stop back to their scanning state; it does not switch pages itself.
void EraseAllDataProcessView::SlotEraseReturnHome()
{
    ui.widget_3->setProgressBarTime(1);
    SetLabelInfo(tr("Scanning, please wait..."));
    ui.pushButton_stop->show();
}

void EraseAllDataProcessView::SetRestartTimerStart()
{
    // A call during a running wait starts the full time again: 300000 ms is 5 minutes from the
    // latest call.
    if (m_ResartTimer->isActive())
        m_ResartTimer->stop();
    qDebug() << "EraseAllDataProcessView: restart watchdog started";
    m_ResartTimer->start(kRestartWatchdogMs);
}

void EraseAllDataProcessView::StopRestartTimer()
{
    qDebug() << "EraseAllDataProcessView: restart watchdog stopped";
    if (m_ResartTimer->isActive())
        m_ResartTimer->stop();
}

bool EraseAllDataProcessView::IsRestartTimerActive() const
{
    return m_ResartTimer->isActive();
}

void EraseAllDataProcessView::SlotRestartTimeOut()
{
    if (m_ResartTimer->isActive()) {
        qDebug() << "EraseAllDataProcessView: restart watchdog expired";
        // QTimer repeats by default, and exec() below runs an event loop, so without this stop the
        // timeout could fire again behind the open box.
        m_ResartTimer->stop();
    }
    // The wait ends either way, but the box appears only if the user can see this page.
    if (!isVisible())
        return;
    KZMessageBox obBox(tr("Connection timeout! Please disconnect your device and reconnect it. "
                          "Then unlock your device and click \"OK\" to continue."),
        tr("Warning"), MBB_OK, this);
    obBox.setIcon(QStringLiteral("/tip_warning.png"));
    obBox.exec();
}

void EraseAllDataProcessView::hideEvent(QHideEvent* event)
{
    // Only when the page stack leaves this page; a minimised window hides the
    // page too, and the restart must go on then.
    if (m_nPageType == 1 && isHidden()) {
        // Leaving the page ends the wait, so no timeout is left pending and the shared flag no
        // longer reports a restart. This applies only to page type 1, which the owner sets through
        // SetPageType().
        StopRestartTimer();
        MainView::m_bIsRestarting = false;
    }
    QWidget::hideEvent(event);
}
