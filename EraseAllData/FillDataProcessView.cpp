/*
 * Shows the progress of overwriting free space, with a percentage, a bar and a Stop button. The
 * constructor sets up the whole page, so the owner only feeds it values through setFillProgress()
 * and the note through SetNextStepText(). Stop asks first and then only emits SignalFillStop;
 * ending the fill is up to the receiver.
 */
#include "FillDataProcessView.h"

#include "KZMessageBox.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QMovie>

FillDataProcessView::FillDataProcessView(QWidget* parent)
    : QWidget(parent)
{
    // Creates the widgets that the rest of the constructor uses, so it must stay first.
    ui.setupUi(this);
    connect(ui.pushButton_stop, &QPushButton::clicked, this, &FillDataProcessView::slotStop);
    const QString strImages = gSkin.GetImagePath();
    ui.label_percent->setAttribute(Qt::WA_TranslucentBackground);
    // Started once and parented to its label, the movie lives as long as the page does.
    m_pFillMovie = new QMovie(
        KZPicture::File(strImages + "fill_process_gif.gif"), QByteArray(), ui.label_image);
    ui.label_image->setMovie(m_pFillMovie);
    KZMovieGate::Watch(ui.label_image);
    m_pFillMovie->start();
    ui.label_image1->setPixmap(KZPicture::Pixmap(strImages + "/tip_erase.png"));
    ui.label_image2->setPixmap(KZPicture::Pixmap(strImages + "/tip_erase.png"));
    ui.labelNotePng->setPixmap(KZPicture::Pixmap(strImages + "/next_process.png"));
    ui.labelNoteText->adjustSize();
    eraseparts::StyleImageButton(ui.pushButton_stop, "common_button_normal.png",
        "common_button_hover.png", "common_button_pressing.png");
    ui.pushButton_stop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
    m_pDeviceMovie = new QMovie(
        KZPicture::File(strImages + "device_mini.png"), QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    KZMovieGate::Watch(ui.labelImageMini_2);
    m_pDeviceMovie->start();
    ui.label_percent->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    ui.label_warnning1->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.label_warnning2->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.pushButton_stop->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.labelNoteText->setFont(gSkin.GetFontStyle(CSkin::FS_16PX));
    ui.widgetPro_2->setProgressBarTime(0);
}

void FillDataProcessView::setFillProgress(int nValue)
{
    // Capped at 99, so the page does not claim completion by itself: 42 shows as 42, while 100 or
    // more shows as 99. The owner has to leave the page to mark the end. Values below zero are not
    // limited.
    const int nShown = nValue < 100 ? nValue : 99;
    ui.label_percent->setText(tr("%1 %").arg(nShown));
    ui.widgetPro_2->setProgressBarTime(nShown);
}

void FillDataProcessView::SetNextStepText(QString strText)
{
    ui.labelNoteText->setText(strText);
    // The label does not follow its text by itself here, so a longer note would be cut off without
    // this.
    ui.labelNoteText->adjustSize();
}

void FillDataProcessView::slotStop()
{
    // Any answer but OK leaves the fill and the display untouched.
    if (KZMessageBox::AskWarning(this,
            tr("It may damage your data or device if you stop the unrecoverable erasing "
               "process. Are you sure you want to stop now?"),
            MBB_OK | MBB_CANCEL)
        != MBB_OK)
        return;
    // Directly connected receivers run before the reset below, so the bar and the percentage still
    // show the last progress while they handle the stop. Afterwards both return to zero, ready for
    // another fill.
    emit SignalFillStop(10);
    ui.widgetPro_2->setProgressBarTime(0);
    ui.label_percent->setText(tr("0 %"));
}
