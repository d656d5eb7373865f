/*
 * Switches one row between a movie with a minute estimate and a percent bar. Two minute counters
 * run side by side: m_pTimeoutTimer lowers m_nRemainTime and rewrites the label, while
 * m_pProcessTimer lowers m_nTotalTime without showing it. Changes of movie go through
 * replaceMovie(), which keeps the label, m_pMovie and the movie gate in step.
 */
#include "KZProgressBarGif.h"

#include "CGlobalData.h"
#include "CSkin.h"
#include "KZMovieGate.h"
#include "KZPicture.h"

#include <QMovie>
#include <QTimer>

KZProgressBarGif::KZProgressBarGif(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    // Creates the movie and m_pProcessTimer, which the other methods use without a null check. It
    // runs before m_pTimeoutTimer exists and so must not touch it.
    initView();
    m_pTimeoutTimer = new QTimer(this);
    connect(m_pTimeoutTimer, SIGNAL(timeout()), this, SLOT(SlotTimeoutdone()));
}

KZProgressBarGif::~KZProgressBarGif()
{
    // This timer has no parent, so it is deleted by hand; m_pTimeoutTimer is a child and goes with
    // the widget.
    delete m_pProcessTimer;
}

void KZProgressBarGif::initView()
{
    const bool german = g_sAppLanguage.compare(QLatin1String("German"), Qt::CaseInsensitive) == 0;
    ui.label_time->setFont(gSkin.GetFontStyle(german ? CSkin::FS_11PX_ALT : CSkin::FS_14PX));
    ui.label_time->setStyleSheet(QStringLiteral("color: #2990ff"));
    ui.label->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    ui.progressBar->setValue(0);
    ui.progressBar->setMaximum(100);
    ui.progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{border:none;background-color: #E6E6E6;border-radius:3px;}"
        "QProgressBar:chunk{background: qlineargradient(x1:0, y1:0, x2:1, y2:0,stop:0 #5fc6fa, "
        "stop:1 #2990ff); border-radius:3px}"));
    ui.progressBar->hide();
    ui.label->hide();
    ui.label_gif->setAttribute(Qt::WA_TranslucentBackground);
    // The movie is only loaded here; initData() or one of the GIF methods starts it.
    replaceMovie(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    m_nTimeInterval = 1;
    m_nTotalTime = 60;
    showEstimate(60);
    // initView() is public: a second call would otherwise leak the first timer and leave it
    // connected.
    delete m_pProcessTimer;
    m_pProcessTimer = new QTimer();
    m_pProcessTimer->setInterval(m_nTimeInterval * 60000);
    connect(m_pProcessTimer, SIGNAL(timeout()), this, SLOT(slotProcessTimer()));
}

void KZProgressBarGif::initData()
{
    m_pMovie->start();
    m_pProcessTimer->start();
    m_nTimeInterval = 1;
    m_nTotalTime = 60;
}

// Only whole GiB count: 5.9 GiB used gives 5 + 2 = 7 minutes, and an empty device gives 2.
int KZProgressBarGif::EstimateMinutes(long long usedBytes)
{
    // Free above total would give a negative estimate: count such a device as empty.
    return int(qMax(usedBytes, 0LL) / 1073741824LL) + 2;
}

void KZProgressBarGif::showEstimate(int minutes)
{
    ui.label_time->setText(tr("About %1 Minute(s)").arg(minutes));
}

void KZProgressBarGif::replaceMovie(const QString& path)
{
    // The replaced movie is stopped and released, so movies do not pile up on label_gif.
    QMovie* old = m_pMovie;
    m_pMovie = new QMovie(KZPicture::File(path), QByteArray(), ui.label_gif);
    // The label takes the new movie before the gate looks at it and before the old one is
    // released; in another order the gate would go on following the old movie.
    ui.label_gif->setMovie(m_pMovie);
    KZMovieGate::Watch(ui.label_gif);
    if (old) {
        old->stop();
        // Deletion waits for the event loop, so a call that comes from one of the old movie's own
        // signals does not destroy it in mid-emission.
        old->deleteLater();
    }
}

void KZProgressBarGif::playMovie(const QString& path)
{
    replaceMovie(path);
    m_pMovie->start();
}

void KZProgressBarGif::showGifFace(const QString& path, int minutes)
{
    m_nRemainTime = 0;
    ui.progressBar->hide();
    ui.label->hide();
    ui.label_gif->show();
    ui.label_time->show();
    // A running timer keeps its phase: if 40 s of its minute have passed, the new estimate drops
    // by one after 20 s.
    if (!m_pTimeoutTimer->isActive())
        m_pTimeoutTimer->start(60000);
    playMovie(path);
    showEstimate(minutes);
    m_nRemainTime = minutes;
}

void KZProgressBarGif::setGif(QString path)
{
    const DEVICE_DETAIL_INFO& device = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    // Both sizes are made signed before the subtraction; unsigned, free space above the total
    // would wrap to a huge number instead of the negative one that EstimateMinutes() raises to 0.
    showGifFace(path,
        EstimateMinutes(static_cast<long long>(device.ullTotalSpace)
            - static_cast<long long>(device.ullFreeSpace)));
}

void KZProgressBarGif::setTaskExecuteGif(QString path)
{
    showGifFace(path, 5);
}

void KZProgressBarGif::SetResatrtGif(QString path)
{
    ui.label_gif->show();
    ui.label_time->hide();
    ui.progressBar->hide();
    ui.label->hide();
    playMovie(path);
}

void KZProgressBarGif::setProgressBarTime(int percent)
{
    // Ends the countdown while percents are shown; the next showGifFace() finds the timer inactive
    // and starts a full minute.
    if (m_pTimeoutTimer->isActive())
        m_pTimeoutTimer->stop();
    ui.label_gif->hide();
    ui.label_time->hide();
    ui.progressBar->show();
    ui.label->show();
    // Exactly 100 is held at 99, so the row does not read as finished on its own.
    if (percent == 100)
        percent = 99;
    ui.label->setText(QStringLiteral("%1%").arg(percent));
    // A progress bar paints itself at once on every new value; here the
    // window's next paint shows it, so a caller's turn stays short.
    ui.progressBar->setUpdatesEnabled(false);
    ui.progressBar->setValue(percent);
    ui.progressBar->setUpdatesEnabled(true);
}

void KZProgressBarGif::setTotalTime(int minutes)
{
    m_pProcessTimer->start();
    m_nTotalTime = minutes;
    showEstimate(minutes);
    ui.label_time->show();
    ui.label_gif->show();
}

void KZProgressBarGif::ResetTimer(int minutes)
{
    // Starts no timer: a countdown that is already running goes on from the new number at its next
    // tick.
    showEstimate(minutes);
    m_nRemainTime = minutes;
}

void KZProgressBarGif::setTimeInterval(int minutes)
{
    m_nTimeInterval = minutes;
    // The new length applies from now: 5 gives 300000 ms, and m_nTotalTime then drops by one every
    // five minutes.
    m_pProcessTimer->setInterval(minutes * 60000);
    m_pProcessTimer->start();
}

void KZProgressBarGif::stopGif()
{
    // The gate forgets its own pause on a stop, so the movie stays stopped when the label is shown
    // again.
    m_pMovie->stop();
}

void KZProgressBarGif::stopTimer()
{
    m_pProcessTimer->stop();
}

void KZProgressBarGif::stopProgressBar()
{
    ui.progressBar->hide();
    ui.label->hide();
}

void KZProgressBarGif::setTimeHide()
{
    // Later ticks change only the label's text, so it stays hidden until a method shows it.
    ui.label_time->hide();
}

void KZProgressBarGif::HideLabeltime()
{
    ui.label_time->hide();
}

void KZProgressBarGif::setTimeShow()
{
    ui.label_time->show();
}

void KZProgressBarGif::clearTimerShow()
{
    ui.label_time->setText(QString());
}

void KZProgressBarGif::SlotTimeoutdone()
{
    // From 5 the ticks show 4, 3, 2 and 1; the fifth finds 1, stops the timer and leaves 1 on the
    // label.
    if (m_nRemainTime < 2)
        m_pTimeoutTimer->stop();
    else
        --m_nRemainTime;
    showEstimate(m_nRemainTime);
}

void KZProgressBarGif::slotProcessTimer()
{
    // The test uses the value before the decrement: from 60, the 59th tick finds 2, leaves 1 and
    // stops.
    const int before = m_nTotalTime--;
    if (before <= 2)
        m_pProcessTimer->stop();
}
