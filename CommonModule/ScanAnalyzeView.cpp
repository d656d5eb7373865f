/*
 * Drives the page shown while a backup is analysed: two movies, a progress bar and a Stop button.
 * Progress values arrive through slotUpdateBackupProcess. A confirmed Stop cancels the backup
 * task, shows a waiting text and starts a timer, whose slot enables the main window's controls and
 * asks for page 0. Hiding the page undoes the changes to text and button, so the next showing
 * starts afresh.
 */
#include "ScanAnalyzeView.h"

#include "CController.h"
#include "CSkin.h"
#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QHideEvent>
#include <QMovie>
#include <QShowEvent>
#include <QTimer>

ScanAnalyzeView::ScanAnalyzeView(ModelIndex index, QWidget* parent)
    : QWidget(parent)
    , m_pAnalyzeMovie(nullptr)
    , m_pDeviceMovie(nullptr)
    , m_nModelIndex(index)
{
    ui.setupUi(this);
    const QString strRoot = gSkin.GetImagePath();
    m_pAnalyzeMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("erase_analyzing.gif")),
        QByteArray(), ui.labelImageMax_2);
    m_pDeviceMovie = new QMovie(KZPicture::File(strRoot + QStringLiteral("device_mini.png")),
        QByteArray(), ui.labelImageMini_2);
    ui.labelImageMax_2->setMovie(m_pAnalyzeMovie);
    KZMovieGate::Watch(ui.labelImageMax_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    KZMovieGate::Watch(ui.labelImageMini_2);
    m_pAnalyzeMovie->start();
    m_pDeviceMovie->start();

    eraseparts::StyleStopButton(ui.pushButton_2, gSkin.GetFontStyle(CSkin::FS_14PX), QSize(60, 21));
    ui.widget_3->setProgressBarTime(1);
    connect(ui.pushButton_2, SIGNAL(clicked()), this, SLOT(OnClickedAnalyzeStopBtn()));

    ui.labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.labelNotePng->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("/next_process.png")));
    ui.labelNoteText->adjustSize();
    if (m_nModelIndex == eEraseFragmentDataModel) {
        ui.labelNotePng->hide();
        ui.labelFootLine->hide();
    }
}

// The labels are parents of the movies, but they are destroyed after this body runs. Deleting a
// movie here takes it off its parent, so it is not deleted twice.
ScanAnalyzeView::~ScanAnalyzeView()
{
    m_pAnalyzeMovie->stop();
    m_pDeviceMovie->stop();
    delete m_pAnalyzeMovie;
    delete m_pDeviceMovie;
}

void ScanAnalyzeView::StartGfi()
{
    m_pAnalyzeMovie->start();
    m_pDeviceMovie->start();
    ui.widget_3->initData();
    ui.widget_3->setProgressBarTime(1);
}

void ScanAnalyzeView::SetNextStepText(QString strText)
{
    ui.labelNoteText->setText(strText);
}

void ScanAnalyzeView::slotUpdateBackupProcess(int nValue)
{
    // Caps the bar at 99: 42 stays 42, while 100 shows as 99.
    ui.widget_3->setProgressBarTime(qMin(nValue, 99));
}

void ScanAnalyzeView::OnClickedAnalyzeStopBtn()
{
    if (KZMessageBox::Ask(this,
            tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"),
            QString(), MBB_YES | MBB_NO)
        != MBB_YES)
        return;
    ui.widget_3->SetResatrtGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    ui.labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    // Keeps Stop from being clicked again during the wait; hideEvent brings it back.
    ui.pushButton_2->hide();
    CController::GetInstance()->CancelTask(TT_BACKUP);
    // The return depends on time, not on the task reporting its end. Qt drops the timer if this
    // view is destroyed first.
    QTimer::singleShot(m_nReturnHomeMs, this, SLOT(SlotReturnHome()));
}

void ScanAnalyzeView::SlotReturnHome()
{
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(true);
    ui.widget_3->setProgressBarTime(1);
    emit SignalSwitchPage(0);
}

void ScanAnalyzeView::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        ui.widget_3->setProgressBarTime(0);
    QWidget::showEvent(event);
}

void ScanAnalyzeView::hideEvent(QHideEvent* event)
{
    // Spontaneous events come from the window system, such as minimising, and must not reset a
    // running analysis.
    if (!event->spontaneous()) {
        ui.widget_3->setProgressBarTime(1);
        ui.labelInfo_2->setText(tr("Loading data, please wait..."));
        ui.pushButton_2->show();
    }
    QWidget::hideEvent(event);
}
