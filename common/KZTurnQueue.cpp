#include "KZTurnQueue.h"

#include <QElapsedTimer>

namespace {

QElapsedTimer g_obTurnClock;

qint64 turnClock()
{
    return g_obTurnClock.nsecsElapsed();
}

} // namespace

KZTurnQueue* KZTurnQueue::Instance()
{
    static KZTurnQueue* s_pQueue = new KZTurnQueue;
    return s_pQueue;
}

KZTurnQueue::KZTurnQueue()
{
    // A timer, not a queued call: queued calls posted meanwhile would all be
    // delivered before the next timer or paint.
    m_obTimer.setSingleShot(true);
    m_obTimer.setInterval(0);
    connect(&m_obTimer, &QTimer::timeout, this, &KZTurnQueue::TakeTurn);
}

void KZTurnQueue::Request(QObject* pOwner, Step fnStep)
{
    m_obLEntries.append({ pOwner, std::move(fnStep) });
    if (!m_obTimer.isActive())
        m_obTimer.start();
}

void KZTurnQueue::TakeTurn()
{
    g_obTurnClock.start();
    // The steps take turns: a step that still has work goes to the back.
    for (int n = m_obLEntries.size(); n > 0 && !m_obLEntries.isEmpty(); --n) {
        if (turnClock() >= kTurnNs)
            break;
        Entry stEntry = m_obLEntries.takeFirst();
        if (stEntry.pOwner && stEntry.fnStep(&turnClock, kTurnNs))
            m_obLEntries.append(std::move(stEntry));
    }
    if (!m_obLEntries.isEmpty())
        m_obTimer.start();
}
