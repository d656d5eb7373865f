/*
 * Shows an animated picture while no device is connected and turns link clicks and the connect
 * event into signals. Both slots do nothing while the page is hidden.
 */
#include "DevConnectNullView.h"
#include "KZMovieGate.h"

#include <QMovie>

DevConnectNullView::DevConnectNullView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitImage();
    connect(ui.labelLink, &QLabel::linkActivated, this, &DevConnectNullView::slotDeviceTip);
}

void DevConnectNullView::InitImage()
{
    ui.labelImageMini->setImages(gSkin.GetImagePath() + QStringLiteral("question_mark.png"));
    // The label is the movie's parent and deletes it.
    m_pMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("device_not_connect.gif"),
        QByteArray(), ui.label_img);
    ui.label_img->setMovie(m_pMovie);
    KZMovieGate::Watch(ui.label_img);
    m_pMovie->start();
}

void DevConnectNullView::slotDeviceTip(QString)
{
    if (isHidden())
        return;
    emit SignalLinkClicked();
}

void DevConnectNullView::slotDeviceConnect()
{
    if (isHidden())
        return;
    // Hidden before the signal, so receivers find this page already gone.
    hide();
    emit ShowDevConnectView();
}
