/*
 * Shows the closing page of an erase with an animated icon, a text line that the owner sets
 * through setLabelText(), and a Done button. The constructor wires the button and loads the
 * images; Done only emits SignalSwitchPage(0), so the receiver does the switch.
 */
#include "EraseAllDataFinishedView.h"

#include "KZPicture.h"

#include <QMovie>

EraseAllDataFinishedView::EraseAllDataFinishedView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.pushButton_done, &QPushButton::clicked, this,
        &EraseAllDataFinishedView::DoneButtonClicked);
    initView();
}

void EraseAllDataFinishedView::initView()
{
    const QString strImages = gSkin.GetImagePath();
    // The label is the movie's parent and deletes it, as setMovie() does not take ownership.
    QMovie* pMovie
        = new QMovie(KZPicture::File(strImages + "succeed_icon.gif"), QByteArray(), ui.label_image);
    ui.label_image->setMovie(pMovie);
    pMovie->start();
    ui.labelNoteIcon->setPixmap(KZPicture::Pixmap(strImages + "tip_mini.png"));
    ui.pushButton_done->setImages(strImages + "common_button_normal.png",
        strImages + "common_button_hover.png", strImages + "common_button_pressing.png");
}

void EraseAllDataFinishedView::setLabelText(QString strText)
{
    ui.label_row1->setText(strText);
}

void EraseAllDataFinishedView::DoneButtonClicked()
{
    emit SignalSwitchPage(0);
}
