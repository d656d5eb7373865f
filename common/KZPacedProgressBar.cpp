/*
 * Keeps a value and two image paths for a bar and, on request, advances the value by timer ticks.
 * startPaceTimer() resets value and count, and timerEvent() then spaces the steps by reloading
 * m_nTickCount.
 */
#include "KZPacedProgressBar.h"

#include "CSkin.h"

#include <QTimerEvent>

KZPacedProgressBar::KZPacedProgressBar(const QString& track, const QString& chunk, QWidget* parent)
    : QWidget(parent)
    , m_strBackImage(gSkin.GetImagePath() + track)
    , m_strChunkImage(gSkin.GetImagePath() + chunk)
{
}

KZPacedProgressBar::~KZPacedProgressBar()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
}

void KZPacedProgressBar::SetValue(unsigned int value)
{
    // A running timer goes on from the value set here, as the tick count is left alone.
    m_nValue = qMin(value, 99u);
    if (m_bUpdateView)
        update();
}

void KZPacedProgressBar::startPaceTimer(int interval)
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(interval);
    m_nTickCount = 1;
    m_nValue = 0;
}

void KZPacedProgressBar::CreateTimer(unsigned int)
{
    startPaceTimer(1000);
}

void KZPacedProgressBar::StopTimer()
{
    // The id is cleared so that a later CreateTimer or the destructor does not
    // kill a timer that no longer exists.
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void KZPacedProgressBar::SetImage(const QString& track, const QString& chunk)
{
    // Paths are taken as they are, while the constructor puts the image root in front.
    m_strBackImage = track;
    m_strChunkImage = chunk;
}

void KZPacedProgressBar::SetUpdateView(bool update)
{
    m_bUpdateView = update;
}

int KZPacedProgressBar::getW(int width)
{
    // A width of 200 at value 99 gives 198.
    return int(unsigned(width) * m_nValue / 100);
}

void KZPacedProgressBar::timerEvent(QTimerEvent*)
{
    // Ticks that arrive while isHidden() is true are not counted, so the pace stands still.
    if (isHidden())
        return;
    // At 1000 ms a tick, 75 is reached after 75 s, 90 after 118 s and 99 after 201 s.
    if (--m_nTickCount == 0) {
        if (m_nValue < 75) {
            ++m_nValue;
            m_nTickCount = 1;
        } else if (m_nValue < 90) {
            ++m_nValue;
            m_nTickCount = 3;
        } else if (m_nValue < 99) {
            ++m_nValue;
            m_nTickCount = 10;
        } else {
            m_nValue = 99;
            m_nTickCount = 10000000;
        }
    }
    if (m_bUpdateView)
        update();
}
