/*
 * Follows a fill task of one or two passes and leaves the page when it ends, fails or is stopped.
 * Signals from the shared task callback enter SlotEraseConducting, which drops those not meant for
 * this page, scales the progress, starts a second pass or passes the end to EndFill. The stop
 * button's box and the task can finish in either order, so flags record a stop, an end and an end
 * held back. Each real show of the page resets them.
 */
#include "CompleteEraseView.h"

#include "CController.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "EraseModelAccess.h"
#include "EraseSafeConfirm.h"
#include "ErasingReturnView.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QDebug>
#include <QHideEvent>
#include <QMovie>
#include <QShowEvent>
#include <QTimer>

namespace {
// Signal types: 14 ends a pass and 18 carries progress. Another type is treated as a failure.
constexpr int kPassDone = 14;
constexpr int kFillProgress = 18;
} // namespace

CompleteEraseView::CompleteEraseView(ModelIndex index, QWidget* parent)
    : QWidget(parent)
    , m_pDeviceMovie(nullptr)
    , m_pFillMovie(nullptr)
    , m_nModelIndex(index)
{
    ui.setupUi(this);
    for (QWidget* pWidget : { static_cast<QWidget*>(ui.label_image), ui.widgetBackground,
             static_cast<QWidget*>(ui.label) })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.label->setText(tr("1 %"));

    const QString strRoot = gSkin.GetImagePath();
    m_pDeviceMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("device_mini.png")),
        QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    KZMovieGate::Watch(ui.labelImageMini_2);
    m_pDeviceMovie->start();
    m_pFillMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("fill_process_gif.gif")),
        QByteArray(), ui.label_image);
    ui.label_image->setMovie(m_pFillMovie);
    KZMovieGate::Watch(ui.label_image);
    m_pFillMovie->start();

    ui.label_image1->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("tip_erase.png")));
    ui.label_image2->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("tip_erase.png")));
    eraseparts::StyleStopButton(ui.pushButton_2, gSkin.GetFontStyle(CSkin::FS_14PX), QSize(60, 24));
    connect(ui.pushButton_2, SIGNAL(clicked()), this, SLOT(OnFillDataStopBtn()));
    ui.widgetPro_2->setProgressBarTime(1);
    for (QLabel* pLabel : { ui.labelInfo_2, ui.label_warnning1, ui.label_warnning2 })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.labelNotePng->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("next_process.png")));
    ui.labelNoteText->adjustSize();

    connect(CTaskCallback::GetInstance(), SIGNAL(signalFillDataSignal(int, int)), this,
        SLOT(SlotEraseConducting(int, int)));
    connect(this, SIGNAL(signalUpdateFillProcess(int)), this, SLOT(slotUpdateFillProcess(int)));
}

// The movies are children of labels that are destroyed later; deleting them here takes them off
// their parents first, so they are not deleted twice.
CompleteEraseView::~CompleteEraseView()
{
    m_pDeviceMovie->stop();
    m_pFillMovie->stop();
    delete m_pDeviceMovie;
    delete m_pFillMovie;
}

void CompleteEraseView::SetNextStepText(QString strText)
{
    ui.labelNoteText->setText(strText);
    ui.labelNoteText->adjustSize();
}

void CompleteEraseView::SetInitLable()
{
    ui.label->setText(tr("0 %"));
}

// The display stops at 99: a value of 100 shows 99 and starts the timer that leads to the finished
// signal.
void CompleteEraseView::setFillProgress(int nPercent)
{
    const int nShown = qMin(nPercent, 99);
    ui.widgetPro_2->setProgressBarTime(nShown);
    ui.label->setText(tr("%1 %").arg(nShown));
    if (nPercent >= 99)
        QTimer::singleShot(kFinishedSignalMs, this, SLOT(SetSendFinishedSignal()));
}

// Starts no timer, unlike setFillProgress, because the end of a pass arrives as a signal type of
// its own.
void CompleteEraseView::slotUpdateFillProcess(int nValue)
{
    const int nShown = qMin(nValue, 99);
    ui.widgetPro_2->setProgressBarTime(nShown);
    ui.label->setText(QStringLiteral("%1").arg(nShown) + QStringLiteral("%"));
}

void CompleteEraseView::SlotEraseConducting(int type, int value)
{
    if (m_nModelIndex == eEraseFragmentDataModel)
        return;
    qDebug() << "<<<<<<type >>>>> " << type << "value ====== >" << value;
    // The callback is shared by the modes, so only the page of the current mode may react.
    MainView* pMain = MainView::GetMainView();
    if (!pMain || pMain->GetCurrentModelIndex() != m_nModelIndex)
        return;
    // Late signals after a stop or an end are ignored until the page is shown again.
    if (m_bFillStopped || m_bFillEnded)
        return;
    if (type == kFillProgress) {
        int nShown = value;
        // With two passes each one fills half of the bar: a value of 60 shows as 30 in the first
        // pass and as 80 in the second.
        if (EraseSafeConfirm* pConfirm = eraseaccess::ConfirmPageOf(m_nModelIndex);
            pConfirm && pConfirm->m_nTotalFillTimes == 2)
            nShown = value / 2 + (m_bSecondPass ? 50 : 0);
        emit signalUpdateFillProcess(nShown);
        return;
    }
    EraseSafeConfirm* pConfirm = eraseaccess::ConfirmPageOf(m_nModelIndex);
    const int nPasses = pConfirm ? pConfirm->m_nTotalFillTimes : 1;
    // The end of the first of two passes only posts the second. With no confirm page the count is
    // 1, so the first end is final.
    if (type == kPassDone && nPasses == 2 && !m_bSecondPass) {
        CController::GetInstance()->PostFillDataTask();
        m_bSecondPass = true;
        return;
    }
    // Set before the returns below, so that an open stop box also learns that there is nothing
    // left to cancel.
    m_bFillEnded = true;
    // A pass cut off by the device's removal: the removal resets the mode.
    if (type != kPassDone && CController::GetInstance()->GetRemovalCount() != m_nRemovals)
        return;
    // Switching pages under an open box is avoided: the result is kept, and OnFillDataStopBtn
    // delivers it once the box closes.
    if (m_bStopBoxOpen) {
        m_bEndHeld = true;
        m_nHeldType = type;
        m_nHeldValue = value;
        return;
    }
    EndFill(type, value);
}

void CompleteEraseView::EndFill(int type, int value)
{
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    if (type == kPassDone) {
        emit SignalSwitchPage(9);
        return;
    }
    // exec returns when the box is closed, so the switch to page 8 waits for the user.
    KZMessageBox obBox(
        tr("Sorry, Fill failed!(Error code: %1)").arg(value), tr("warning"), MBB_OK, this);
    obBox.exec();
    emit SignalSwitchPage(8);
}

void CompleteEraseView::OnFillDataStopBtn()
{
    KZMessageBox obBox(tr("It may damage your data or device if you stop the unrecoverable "
                          "erasing process. Are you sure you want to stop now?"),
        tr("Warning"), MBB_OK | MBB_CANCEL, this);
    obBox.setIcon(QStringLiteral("/tip_warning.png"));
    // exec runs its own event loop, so fill signals keep arriving meanwhile; the flag tells
    // SlotEraseConducting to hold the end.
    m_bStopBoxOpen = true;
    obBox.exec();
    m_bStopBoxOpen = false;
    // An end that came while the box was open wins over the answer.
    if (m_bEndHeld) {
        m_bEndHeld = false;
        EndFill(m_nHeldType, m_nHeldValue);
        return;
    }
    // m_bFillEnded without a held end means that the device was removed during the pass; the
    // answer then has no effect.
    if (obBox.GetClickedBtn() != MBB_OK || m_bFillEnded)
        return;
    CController::GetInstance()->CancelTask(TT_FILL);
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    // From here on late progress is dropped and a pending timer no longer reports a finish.
    m_bFillStopped = true;
    emit SignalStopStage(ErasingReturnView::SS_AFTER_RESTORE);
    emit SignalSwitchPage(7);
}

// Usually reached through the timer, which may fire after the user has stopped the fill.
void CompleteEraseView::SetSendFinishedSignal()
{
    if (!m_bFillStopped)
        emit signalFillDataFinished();
}

void CompleteEraseView::SignalEraseSuccess()
{
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    emit SignalSwitchPage(9);
    ui.widgetPro_2->setProgressBarTime(0);
}

// A spontaneous show, such as a restore after a minimise, must not reset a running fill, so only a
// show by the program starts afresh.
void CompleteEraseView::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        SetInitLable();
        ui.widgetPro_2->setProgressBarTime(0);
        m_bSecondPass = false;
        m_bFillStopped = false;
        m_bFillEnded = false;
        m_bEndHeld = false;
        // The starting count for the failure check: a different count at the end shows that a
        // device was removed in between.
        m_nRemovals = CController::GetInstance()->GetRemovalCount();
    }
    QWidget::showEvent(event);
}

void CompleteEraseView::hideEvent(QHideEvent* event)
{
    // A minimise hides the window spontaneously: the passes go on.
    if (!event->spontaneous()) {
        m_bSecondPass = false;
        ui.widgetPro_2->setProgressBarTime(0);
    }
    QWidget::hideEvent(event);
}
