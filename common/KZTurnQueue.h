#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Work that the GUI thread does in short pieces, between its other events:
// each turn of the event loop gives the waiting steps together a few
// milliseconds, one step after the other, so that timers and painting never
// wait long for pieces of many owners at once. GUI thread only.
class KZTurnQueue : public QObject {
    Q_OBJECT
public:
    // A step does a share of its owner's work and returns true while more
    // remains; it stops once the turn's clock (nanoseconds since the turn
    // began) has passed the deadline.
    using Step = std::function<bool(qint64 (*fnClock)(), qint64 llDeadlineNs)>;

    static KZTurnQueue* Instance();
    // The time the steps of one turn share.
    static constexpr qint64 kTurnNs = 4000000;

    // Adds a step; it is dropped with its owner.
    void Request(QObject* pOwner, Step fnStep);
    // True when no step waits for a turn.
    bool IsIdle() const { return m_obLEntries.isEmpty(); }

private:
    KZTurnQueue();
    void TakeTurn();

    struct Entry {
        QPointer<QObject> pOwner;
        Step fnStep;
    };
    QList<Entry> m_obLEntries;
    QTimer m_obTimer;
};
