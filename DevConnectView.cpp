/*
 * Shows an animation while a device is being connected and turns each outcome into a request for
 * another view. The outcome slots share one pattern: ignore the call if the page is hidden,
 * otherwise hide and emit the matching signal.
 */
#include "DevConnectView.h"
#include "KZMovieGate.h"

#include <QMovie>

DevConnectView::DevConnectView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    InitImage();
}

void DevConnectView::InitImage()
{
    QMovie* pMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("device_connect.gif"),
        QByteArray(), ui.label_ima_top);
    ui.label_ima_top->setMovie(pMovie);
    KZMovieGate::Watch(ui.label_ima_top);
    pMovie->start();
}

void DevConnectView::SLOT_DeviceDisconnect()
{
    // isHidden() tests this page's own state, so an outcome still counts while only a parent is
    // hidden.
    if (isHidden())
        return;
    hide();
    emit ShowDevConnectNullView();
}

void DevConnectView::SLOT_DeviceConnectSucceed()
{
    if (isHidden())
        return;
    hide();
    emit ShowDevConnectSucceedView();
}

void DevConnectView::SLOT_DeviceConnectFailed()
{
    if (isHidden())
        return;
    hide();
    emit ShowDevConnectFailedView();
}
