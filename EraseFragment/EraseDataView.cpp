/*
 * Shows the progress of a running erase, with the list of apps and a Stop button that asks before
 * it acts. The constructor lays the page out with the eraseparts helpers, then InitCtrl starts the
 * animation and connects Stop, and InitView styles the foot. The page is reused: before each erase
 * ReInitCtrl resets the progress and ResetFragmentData refills the list. It cancels nothing
 * itself; a confirmed Stop is passed on as a signal.
 */
#include "EraseDataView.h"

#include "CEraseDataWid.h"
#include "CSkin.h"
#include "ErasePageParts.h"
#include "KZCustomNOButton.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
#include "KZProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

EraseDataView::EraseDataView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseDataView"));
    resize(977, 708);
    QVBoxLayout* pColumn = new QVBoxLayout(this);
    pColumn->setSpacing(0);
    // Sets m_pDevice, m_pInfo, m_pProgress and m_pStop, which the lines below and InitCtrl rely
    // on.
    eraseparts::BuildProgressBand(
        this, pColumn, 85, QSize(24, 42), QSize(60, 24), m_pDevice, m_pInfo, m_pProgress, m_pStop);
    m_pInfo->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_pInfo->setText(tr("Erasing data..."));
    m_pStop->setText(tr("Stop"));
    pColumn->addWidget(eraseparts::BuildRule(this, "label_21", "rgb(232, 232, 232)"));
    QWidget* pListArea = new QWidget(this);
    pListArea->setObjectName(QStringLiteral("widget_2"));
    QGridLayout* pGrid = new QGridLayout(pListArea);
    pGrid->setContentsMargins(0, 0, 60, 0);
    m_pList = new CEraseDataWid(pListArea);
    m_pList->setObjectName(QStringLiteral("widget_4"));
    pGrid->addWidget(m_pList, 0, 0);
    pColumn->addWidget(pListArea, 1);
    // Needed just to receive the rule through the reference parameter; the page does not use it
    // again.
    QLabel* pRule = nullptr;
    eraseparts::AddRuledFoot(this, pColumn, "label", pRule, m_pNotePng, m_pNoteText);
    m_pNotePng->setScaledContents(true);
    InitCtrl();
    InitView();
}

// The movie is a child of m_pDevice. Deleting it here takes it out of that parent first, so it is
// not deleted again when the child widgets go.
EraseDataView::~EraseDataView()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
    }
}

void EraseDataView::InitCtrl()
{
    m_pMovie = new QMovie(
        KZPicture::File(gSkin.GetImagePath() + "/device_mini.png"), QByteArray(), m_pDevice);
    m_pDevice->setMovie(m_pMovie);
    m_pMovie->start();
    connect(m_pStop, &QPushButton::clicked, this, &EraseDataView::OnClickedEraseDataStopBtn);
    m_pInfo->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    eraseparts::StyleStopButton(m_pStop, gSkin.GetFontStyle(CSkin::FS_14PX), QSize(60, 24));
}

void EraseDataView::InitView()
{
    m_pNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    m_pNotePng->setPixmap(KZPicture::Pixmap(gSkin.GetImagePath() + "/next_process.png"));
    m_pNoteText->adjustSize();
}

// Prepares the page for another run, since the same object is shown each time.
void EraseDataView::ReInitCtrl()
{
    m_pMovie->start();
    m_pProgress->setTotalTime(1);
    m_pProgress->initData();
}

void EraseDataView::ResetFragmentData(ModelIndex eIndex, QMap<QString, bool>* pSelected)
{
    m_pList->InitGridLayout(eIndex, pSelected);
}

void EraseDataView::SetNextStepText(QString strText)
{
    m_pNoteText->setText(strText);
    m_pNoteText->adjustSize();
}

// Page number 0 goes out with the signal after a Yes; with another answer the erase carries on
// untouched.
void EraseDataView::OnClickedEraseDataStopBtn()
{
    if (KZMessageBox::AskWarning(this,
            tr("It may damage your data or device if you stop erasing. Are you sure you want to "
               "stop now?"))
        == MBB_YES)
        emit signalEraseDataClickedStopBtn(0);
}
