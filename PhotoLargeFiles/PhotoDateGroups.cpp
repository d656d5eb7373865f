#include "PhotoDateGroups.h"

#include "CDeviceTime.h"
#include "DeviceRecords.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <functional>

QString PhotoDateGroups::DateText(const PHOTO_INFO& stInfo, Undated eUndated)
{
    const QString strPattern = QStringLiteral("yyyy-MM-dd");
    if (stInfo.tmDate != 0 || eUndated == UD_DEVICE_TIME)
        return CDeviceTime::ToText(static_cast<quint64>(stInfo.tmDate), strPattern);
    if (!stInfo.strDate.isEmpty())
        return CDeviceTime::ToText(stInfo.strDate.toUInt(), strPattern);
    return QDateTime::currentDateTime().toString(strPattern);
}

PhotoDateGroups PhotoDateGroups::Group(QList<PHOTO_INFO>& obLPhotos, Undated eUndated)
{
    QHash<QString, int> mapCounts;
    for (PHOTO_INFO& stInfo : obLPhotos) {
        stInfo.strDate = DateText(stInfo, eUndated);
        stInfo.bChecked = true;
        ++mapCounts[stInfo.strDate];
    }
    PhotoDateGroups stGroups;
    stGroups.obLDates = mapCounts.keys();
    std::sort(stGroups.obLDates.begin(), stGroups.obLDates.end(), std::greater<QString>());
    for (const QString& strDate : qAsConst(stGroups.obLDates))
        stGroups.obLCounts.append(mapCounts.value(strDate));
    return stGroups;
}
