#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <vector>

// A heartbeat on the GUI thread: a 1 ms timer whose gaps show how long the
// thread was busy between two turns of the event loop.
class GuiClock : public QObject {
public:
    explicit GuiClock(QObject* pParent = nullptr)
        : QObject(pParent)
    {
        m_obClock.start();
        m_obTimer.setTimerType(Qt::PreciseTimer);
        m_obTimer.setInterval(1);
        connect(&m_obTimer, &QTimer::timeout, this, [this] {
            const qint64 llNow = m_obClock.nsecsElapsed();
            if (m_llLast >= 0)
                m_vGaps.push_back(double(llNow - m_llLast) / 1e6);
            m_llLast = llNow;
        });
    }

    void Start()
    {
        m_vGaps.clear();
        m_llLast = -1;
        m_obTimer.start();
    }
    void Stop() { m_obTimer.stop(); }
    // Gaps in ms since Start.
    const std::vector<double>& Gaps() const { return m_vGaps; }
    double Longest() const
    {
        return m_vGaps.empty() ? 0 : *std::max_element(m_vGaps.begin(), m_vGaps.end());
    }
    double Percentile(double dFraction) const
    {
        if (m_vGaps.empty())
            return 0;
        std::vector<double> v = m_vGaps;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(dFraction * double(v.size())))];
    }

private:
    QElapsedTimer m_obClock;
    QTimer m_obTimer;
    qint64 m_llLast = -1;
    std::vector<double> m_vGaps;
};

// Resident memory of this process in MiB.
inline double residentMiB()
{
    QFile obFile("/proc/self/status");
    if (!obFile.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& obLine : obFile.readAll().split('\n')) {
        if (obLine.startsWith("VmRSS:"))
            return obLine.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
