/*
 * Shows a running scan and handles the ways it can be interrupted. scanCallBackNotify resets the
 * page before a new scan; after that slotOneKeyScanProcess takes the reports, shows each name and
 * adds its size to m_llTotalSize. Two fixed name-and-size pairs are not items but control
 * messages: the unlock question and the give-up. StopScan sets m_bIsStopScan, which makes later
 * item reports ignored until the next reset.
 */
#include "KZStyleScanProcessView.h"

#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CommonTools.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"
#include "MainView.h"
#include "OneKeyStyle.h"

#include <QMovie>

namespace {

const char kBarGif[] = "cache_clean_processBar.gif";

} // namespace

KZStyleScanProcessView::KZStyleScanProcessView(
    const QString& strGif, QWidget* parent, OneKeyClearPageIndex nPage)
    : QWidget(parent)
    , m_nPageIndex(nPage)
{
    ui.setupUi(this);
    ui.label->hide();
    for (QWidget* pWidget :
        std::initializer_list<QWidget*> { ui.labelImage, ui.widget, ui.labelInfo })
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget* pWidget : std::initializer_list<QWidget*> { ui.labelInfo, ui.label, ui.btnStop })
        pWidget->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelImageMini->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "device_mini.png"));
    m_pMovie = new QMovie(KZPicture::File(strGif), QByteArray(), ui.labelImage);
    ui.labelImage->setMovie(m_pMovie);
    KZMovieGate::Watch(ui.labelImage);
    m_pMovie->start();
    OneKeyStyle::SetupStopButton(ui.btnStop);
    ui.btnStop->setText(tr("Stop"));
    ui.label->setText(tr("Please wait..."));
    connect(ui.btnStop, &QPushButton::clicked, this, &KZStyleScanProcessView::StopScan);
    ui.labelInfo->setText(
        tr("Scanning your device. Please do not use the device to avoid any problems."));
    ShowTotal();
}

KZStyleScanProcessView::~KZStyleScanProcessView()
{
    // Null if no unlock question was ever shown, in which case the delete does nothing.
    delete m_pMessageBox;
}

void KZStyleScanProcessView::scanCallBackNotify()
{
    m_llTotalSize = 0;
    m_bIsStopScan = false;
    // StopScan leaves the movie paused. Stopping it first makes start() play from the beginning
    // instead of resuming at the paused frame.
    m_pMovie->stop();
    m_pMovie->start();
    ui.labelInfo->setText(
        tr("Scanning your device. Please do not use the device to avoid any problems."));
    ui.scanFileName->clear();
    ui.btnStop->show();
    ShowTotal();
}

void KZStyleScanProcessView::ProgressInitView()
{
    ui.scanFileName->clear();
    ui.widgetPro->setTaskExecuteGif(gSkin.GetImagePath() + kBarGif);
}

void KZStyleScanProcessView::ProgressChangeView()
{
    const DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    // Both sizes are unsigned, so a free space above the total would wrap to a huge number; it
    // counts as 0 used instead.
    const quint64 ullUsed = stInfo.ullTotalSpace > stInfo.ullFreeSpace
        ? stInfo.ullTotalSpace - stInfo.ullFreeSpace
        : 0;
    ui.widgetPro->setGif(gSkin.GetImagePath() + kBarGif);
    // One step per full 3 GiB in use, plus 2: 64 GiB used gives 21 + 2 = 23, and an empty device
    // still gives 2.
    ui.widgetPro->ResetTimer(int(ullUsed / 3221225472ULL) + 2);
}

void KZStyleScanProcessView::StopScan()
{
    const bool bYes = OneKeyStyle::AskYesNo(this,
        tr("If you stop scanning, some data won't be detected. Are you sure you want to stop?"),
        QString(), QString(), tr("Yes"), tr("No"));
    // The page may have been left while the question was open. A Yes given then must not cancel
    // tasks that no longer belong to this scan.
    if (!bYes || isHidden())
        return;
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    ui.btnStop->hide();
    ui.scanFileName->clear();
    ui.labelInfo->setText(tr("Canceling, please wait a moment..."));
    ui.widgetPro->clearTimerShow();
    m_pMovie->setPaused(true);
    // The page stays open after Stop and only drops further item reports; it does not emit
    // ShowNextView here.
    m_bIsStopScan = true;
}

void KZStyleScanProcessView::slotOneKeyScanProcess(QString strName, qlonglong llSize, void* ptr)
{
    // Control messages are tested before m_bIsStopScan, so they are still handled after Stop. ptr
    // names the page that is meant, and other pages receiving the same message return at once.
    if (strName == QLatin1String("DEVICE-LOCK") && llSize == 101) {
        if (ptr != this)
            return;
        // The box of an earlier question is kept until here or the destructor, so its clicked
        // button can still be read after exec().
        delete m_pMessageBox;
        m_pMessageBox = new KZMessageBox(tr("It failed to access your apps. Please enter your "
                                            "password to unlock your device. Then click \"OK\" "
                                            "to continue."),
            QString(), MBB_YES | MBB_NO, this);
        m_pMessageBox->setButtonText(tr("OK"), tr("Cancel"), tr("OK"), tr("Cancel"));
        m_pMessageBox->exec();
        // The answer is handed over only after exec() returns; whatever closes the box without OK
        // counts as cancel.
        CTaskCallback::SetMakeSure(
            m_pMessageBox->GetClickedBtn() == MBB_YES ? MAKE_SURE_OK : MAKE_SURE_CANCEL);
        return;
    }
    if (strName == QLatin1String("VIEWRETURN") && llSize == -101) {
        // A give-up that arrives after the mode has left the scan (the
        // device went) changes nothing.
        if (ptr != this || isHidden())
            return;
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        CController::GetInstance()->PostCancalAllTask();
        // A quick scan that gives up still opens its result page, while the other scans go back
        // home. The total is cleared after the signal, so directly connected slots can still read
        // it through TotalSize().
        emit ShowNextView(m_nPageIndex == OKP_QUICK_SCAN ? OKP_QUICK_SCAN_RESULT : OKP_HOME);
        m_llTotalSize = 0;
        return;
    }
    if (m_bIsStopScan)
        return;
    ui.scanFileName->setText(strName);
    m_llTotalSize += llSize;
    ShowTotal();
}

void KZStyleScanProcessView::ShowTotal()
{
    // A negative sum is shown as 0, because the cast to quint64 would turn it into an enormous
    // size.
    ui.label_AllFileSize->setText(
        QStringLiteral("<html><head/><body><p style=\"height:18px;line-height:38px;font-size:18px;"
                       "font-family:Avenir;color:#f7961f\">%1<font  color=\"#484848\">%2</font>"
                       "</p></body></html>")
            .arg(CommonTools::GetSizeText(quint64(qMax(m_llTotalSize, 0LL)), 2),
                tr("   more can be freed up")));
}
