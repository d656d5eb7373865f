#pragma once

#include <functional>

class QObject;

// The run of a mode's model: whether one is going on, and its number, so
// that late reports and timers of an ended run change nothing.
class ModelRun {
public:
    // nModel: the model's ModelIndex.
    explicit ModelRun(int nModel)
        : m_nModel(nModel)
    {
    }

    // Ends the run before, if any, and starts a new one.
    void Begin()
    {
        End();
        m_bRunning = true;
    }
    // Ends the run: what it still has waiting is void.
    void End()
    {
        m_bRunning = false;
        Renew();
    }
    // A new part of the run: what was waiting before is void.
    void Renew() { ++m_nNumber; }

    bool IsRunning() const { return m_bRunning; }
    // A report is the run's: one is going on and the model is the one shown.
    bool IsMyReport() const;
    // Calls fnDo after nMs on pContext's thread, unless the run or its part
    // has ended or been renewed by then.
    void After(int nMs, QObject* pContext, const std::function<void()>& fnDo) const;

private:
    int m_nModel;
    int m_nNumber = 0;
    bool m_bRunning = false;
};
