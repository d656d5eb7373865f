/*
 * Shows that temporary files are being cleared, with a rough number of minutes left and a Stop
 * button. The estimate comes from the device's free space, not from reported progress. ResetTimer
 * begins a run with a fresh estimate and a one-minute tick, and StopTimer ends the tick. Stop,
 * once confirmed, cancels the controller's tasks and asks for the stopped page.
 */
#include "CacheCleanProcessView.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "KZMovieGate.h"
#include "KZPicture.h"
#include "OneKeyClearPageIndex.h"
#include "OneKeyStyle.h"

CacheCleanProcessView::CacheCleanProcessView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    OneKeyStyle::SetupStopButton(ui.btnStop);
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.widget, ui.labelInfo, ui.lbTime, ui.lbClear, ui.widget_2, ui.lbProcess })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget* pWidget : std::initializer_list<QWidget*> { ui.btnStop, ui.lbTime, ui.labelInfo })
        pWidget->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.lbTime->setStyleSheet(QStringLiteral("padding-bottom: 10px; color: #2990ff"));
    ui.lbIcon->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/device_mini.png"));
    m_movieClear.setFileName(KZPicture::File(gSkin.GetImagePath() + "/cache_clean_process.gif"));
    m_movieBar.setFileName(KZPicture::File(gSkin.GetImagePath() + "/cache_clean_processBar.gif"));
    ui.lbClear->setMovie(&m_movieClear);
    KZMovieGate::Watch(ui.lbClear);
    ui.lbProcess->setMovie(&m_movieBar);
    KZMovieGate::Watch(ui.lbProcess);
    m_movieClear.start();
    m_movieBar.start();
    ui.btnStop->setText(tr("Stop"));
    ui.labelInfo->setText(
        tr("Clearing temporary files. Please do not use the device to avoid any problems."));
    m_ullMinutes = FreeGiB() + 5;
    ShowMinutes();
    connect(ui.btnStop, &QPushButton::clicked, this, &CacheCleanProcessView::ClickedCancel);
    connect(&m_timer, &QTimer::timeout, this, &CacheCleanProcessView::SlotTimerOut);
}

// Whole GiB, rounded down; zero or a value that turns negative in the cast gives 0. With
// 3,900,000,000 bytes free this is 3, so the estimate starts at 3 + 5 = 8 minutes.
qulonglong CacheCleanProcessView::FreeGiB()
{
    const qint64 llFree = qint64(CGlobalData::GetInstance()->m_stDeviceDetailInfo.ullFreeSpace);
    return llFree > 0 ? qulonglong(llFree >> 30) : 0;
}

void CacheCleanProcessView::ShowMinutes()
{
    ui.lbTime->setText(tr("About %1 Minute(s)").arg(m_ullMinutes));
}

void CacheCleanProcessView::ResetTimer()
{
    m_ullMinutes = FreeGiB() + 5;
    ShowMinutes();
    // HideStop may have hidden the button at the end of an earlier run.
    ui.btnStop->show();
    m_timer.start(60000);
}

void CacheCleanProcessView::StopTimer()
{
    m_timer.stop();
}

void CacheCleanProcessView::HideStop()
{
    ui.btnStop->hide();
}

void CacheCleanProcessView::SlotTimerOut()
{
    // The count is unsigned, so lowering it from 0 would wrap to a huge number.
    if (m_ullMinutes == 0)
        return;
    --m_ullMinutes;
    // From 5 minutes down the free space is read again on each tick, and a larger GiB figure
    // replaces the count: at 5 minutes with 9 GiB free it goes back up to 9. The estimate can
    // therefore rise as well as fall.
    if (m_ullMinutes <= 5) {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        const qulonglong ullGiB = FreeGiB();
        if (ullGiB > m_ullMinutes || m_ullMinutes == 0)
            m_ullMinutes = ullGiB;
    }
    ShowMinutes();
}

void CacheCleanProcessView::ClickedCancel()
{
    // Answering No leaves the tasks and the countdown running.
    if (!OneKeyStyle::AskYesNo(this,
            tr("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"),
            QString(), QStringLiteral("/tip_warning.png"), tr("Yes"), tr("No")))
        return;
    CController::GetInstance()->PostCancalAllTask();
    emit onClickedCancel(OKP_CACHE_STOPPED);
}
