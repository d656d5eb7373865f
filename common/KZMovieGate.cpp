/*
 * Ties two triggers to one decision: the label's show and hide events and the movie's state
 * changes both lead to Apply(), which compares visibility with the movie's state. The gate is a
 * child of its label, so Watch() can find and reuse it, and it goes when the label goes.
 */
#include "KZMovieGate.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

void KZMovieGate::Watch(QLabel* pLabel)
{
    if (!pLabel)
        return;
    KZMovieGate* pGate = pLabel->findChild<KZMovieGate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pGate)
        pGate = new KZMovieGate(pLabel);
    pGate->Apply();
}

KZMovieGate::KZMovieGate(QLabel* pLabel)
    : QObject(pLabel)
    , m_pLabel(pLabel)
{
    pLabel->installEventFilter(this);
}

bool KZMovieGate::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pLabel && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Hide))
        Apply();
    return false;
}

void KZMovieGate::Apply()
{
    QMovie* pMovie = m_pLabel->movie();
    if (pMovie != m_pFollowed) {
        if (m_pFollowed)
            disconnect(m_pFollowed, nullptr, this, nullptr);
        m_pFollowed = pMovie;
        m_pPausedHere = nullptr;
        if (pMovie)
            connect(pMovie, &QMovie::stateChanged, this, [this](QMovie::MovieState eState) {
                // A stopped movie loses the mark, so showing the label does not restart it.
                if (eState == QMovie::NotRunning)
                    m_pPausedHere = nullptr;
                else if (eState == QMovie::Running)
                    Apply();
            });
    }
    if (!pMovie)
        return;
    const bool bSeen = m_pLabel->isVisible();
    if (!bSeen && pMovie->state() == QMovie::Running) {
        // Marks the pause as the gate's own; without the mark, a pause made by the page would be
        // undone on show.
        m_pPausedHere = pMovie;
        pMovie->setPaused(true);
    } else if (bSeen && m_pPausedHere == pMovie && pMovie->state() == QMovie::Paused) {
        m_pPausedHere = nullptr;
        pMovie->setPaused(false);
    }
}
