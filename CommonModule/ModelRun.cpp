/*
 * Keeps only the reports and delayed calls that still belong to the current run.
 */
#include "ModelRun.h"

#include "MainView.h"

#include <QTimer>

bool ModelRun::IsMyReport() const
{
    MainView* pMain = MainView::GetMainView();
    return pMain && pMain->GetCurrentModelIndex() == m_nModel && m_bRunning;
}

void ModelRun::After(int nMs, QObject* pContext, const std::function<void()>& fnDo) const
{
    // Copied now, so a Begin, End or Renew during the wait makes the numbers differ and drops
    // fnDo. The ModelRun must live as long as pContext, since the timer reads it.
    const int nNumber = m_nNumber;
    QTimer::singleShot(nMs, pContext, [this, nNumber, fnDo]() {
        if (nNumber == m_nNumber)
            fnDo();
    });
}
