/*
 * Copies the library's calendar events into the shared m_obLCalendarInfo list and sorts them once
 * all are in. Times are kept both as numbers, for ordering, and as ready-made text, for display.
 */
#include "CProcessLoadCallendarTask.h"

#include <kzdriver/kzdriver.h>

#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "LoaderTools.h"

CProcessLoadCallendarTask::CProcessLoadCallendarTask(ReportFn pfnCallback)
    : CProcessLoadTask(pfnCallback, "CProcessLoadCallendarTask")
{
}

void CProcessLoadCallendarTask::ClearLists()
{
    CGlobalData::GetInstance()->m_obLCalendarInfo.clear();
}

CProcessLoadTask::LoadResult CProcessLoadCallendarTask::Load(IPrivacyDataManager* pRoot)
{
    QList<CALENDAR>& obList = CGlobalData::GetInstance()->m_obLCalendarInfo;
    ICalendarManager* pManager = nullptr;
    pRoot->GetCalendarManager(&pManager);
    if (!pManager || !RunLoad(pManager->LoadCalendarData()))
        return LR_DONE;
    const QString strPattern = QStringLiteral("MM/dd/yyyy hh:mm");
    ForEachItem(pManager, false, [&obList, &strPattern](CCalendar* pEvent) {
        CALENDAR stEvent;
        // The address of the library's object serves as the id, so it identifies the event only
        // while that object exists.
        stEvent.llId = reinterpret_cast<quint64>(pEvent);
        stEvent.strExtra1 = QString::fromStdString(pEvent->strExtra1);
        stEvent.nExtra1 = pEvent->nExtra1;
        stEvent.strExtra2 = QString::fromStdString(pEvent->strExtra2);
        stEvent.strLocation = QString::fromStdString(pEvent->strLocation);
        stEvent.strExtra3 = QString::fromStdString(pEvent->strExtra3);
        stEvent.strTitle = QString::fromStdString(pEvent->strTitle);
        stEvent.bExtra1 = pEvent->nFlag != 0;
        stEvent.bDeleted = pEvent->nDeleted != 0;
        // Read as signed, a huge unsigned value turns negative: all bits set becomes -1, fails the
        // test below and counts as no time, as 0 does. The start fields then keep their initial
        // values.
        const auto llStart = static_cast<qint64>(pEvent->ullStartTime);
        if (llStart > 0) {
            stEvent.tmStart = llStart;
            stEvent.strStart = CDeviceTime::ToText(static_cast<quint64>(llStart), strPattern);
        }
        const auto llEnd = static_cast<qint64>(pEvent->ullEndTime);
        if (llEnd > 0) {
            stEvent.tmEnd = llEnd;
            stEvent.strEnd = CDeviceTime::ToText(static_cast<quint64>(llEnd), strPattern);
        }
        obList.append(stEvent);
    });
    // Sorted after the walk, since events are appended in the library's order.
    SortCalendarByDate(&obList);
    return LR_DONE;
}
