/*
 * Switches one label between a running movie and a still picture, and owns the movie. Start
 * replaces the former movie, while SetImage stops it and puts a pixmap in its place.
 */
#include "ScanningData.h"

#include "CSkin.h"
#include "KZMovieGate.h"
#include "KZPicture.h"
#include "MainView.h"

#include <QMovie>
#include <QPixmap>

ScanningData::ScanningData(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    connect(ui.labelDesc, &QLabel::linkActivated, this, &ScanningData::SlotOpenFeedback);
}

ScanningData::~ScanningData()
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
        m_pMovie = nullptr;
    }
}

void ScanningData::InitView()
{
    ui.labelTitle->setFont(gSkin.GetFontStyle(CSkin::FS_18PX));
    ui.labelDesc->setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    ui.labelTitle->setText(tr("No data scanned"));
    ui.labelDesc->setText(
        tr("No data scanned? Please confirm your device can be backed up via Itunes."));
}

void ScanningData::Start(QString gif, int kind)
{
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
    }
    m_pMovie = new QMovie(KZPicture::File(gif), QByteArray(), ui.labelImageMax);
    ui.labelImageMax->setMovie(m_pMovie);
    KZMovieGate::Watch(ui.labelImageMax);
    m_pMovie->start();
    if (kind == 1)
        ui.widget->hide();
}

// Keeps the stopped movie, which the next Start or the destructor deletes.
void ScanningData::Stop()
{
    if (m_pMovie)
        m_pMovie->stop();
}

void ScanningData::SetImage(QString path, int kind)
{
    Stop();
    // The meaning of kind is reversed against Start: 1 shows the widget here and hides it there.
    ui.widget->setVisible(kind == 1);
    ui.labelImageMax->setPixmap(KZPicture::Pixmap(path));
}

void ScanningData::SlotOpenFeedback(QString link)
{
    Q_UNUSED(link);
    if (MainView* pMain = MainView::GetMainView())
        pMain->SlotFeedback();
}
