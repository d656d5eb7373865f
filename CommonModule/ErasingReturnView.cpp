/*
 * Shows the page a stopped erase ends on. The stopping page's stage arrives through SlotStopStage
 * and decides the pictures; the button asks for page 0 by signal. Showing the page unlocks the
 * main view's controls.
 */
#include "ErasingReturnView.h"

#include "CSkin.h"
#include "KZPicture.h"
#include "MainView.h"

ErasingReturnView::ErasingReturnView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.pushButton, SIGNAL(clicked()), this, SLOT(OnClickedHomeBtn()));
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_24PX));
    ui.label_5->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.label_6->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.pushButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.pushButton->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.pushButton->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    ui.pushButton->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    const QColor white(255, 255, 255);
    ui.pushButton->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);
}

void ErasingReturnView::SetReturnShowImage(int nImage, int nStage)
{
    // Another image set is ignored entirely: the pictures and the stored stage both stay as they
    // were.
    if (nImage != 0)
        return;
    m_nStage = nStage;
    const QString strRoot = gSkin.GetImagePath();
    // Only SS_BEFORE_RESTORE gives the failed picture; any other value counts as deleted. The
    // erasure picture below is the failed one at both stages.
    ui.label_4->setPixmap(KZPicture::Pixmap(strRoot
        + (nStage == SS_BEFORE_RESTORE ? QStringLiteral("data_deletion_failed.png")
                                       : QStringLiteral("data_deletion_success.png"))));
    ui.label_3->setPixmap(KZPicture::Pixmap(strRoot + QStringLiteral("data_erasure_failed.png")));
}

void ErasingReturnView::SlotStopStage(int nStage)
{
    SetReturnShowImage(0, nStage);
}

void ErasingReturnView::OnClickedHomeBtn()
{
    emit SignalSwitchPage(0);
}

void ErasingReturnView::showEvent(QShowEvent* event)
{
    // Reverses the lock the start page sets before posting a backup; without it the controls could
    // stay disabled after a stop.
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(true);
    QWidget::showEvent(event);
}
