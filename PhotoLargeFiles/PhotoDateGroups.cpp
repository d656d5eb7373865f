/*
 * Groups photos by day in two passes over a list that it changes in place. The first writes each
 * day text into the record, ticks it and counts the day in a hash. The second sorts the distinct
 * days and looks up their counts, so both result lists share one index.
 */
#include "PhotoDateGroups.h"

#include "CDeviceTime.h"
#include "DeviceRecords.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <functional>

namespace {

// With a text maker for the many photos of a list, else for one.
QString dateText(
    const PHOTO_INFO& stInfo, PhotoDateGroups::Undated eUndated, CDeviceTime::TextMaker* pTimes)
{
    const QString strPattern = QStringLiteral("yyyy-MM-dd");
    auto text = [&](quint64 ullTime) {
        return pTimes ? pTimes->ToText(ullTime, strPattern)
                      : CDeviceTime::ToText(ullTime, strPattern);
    };
    if (stInfo.tmDate != 0 || eUndated == PhotoDateGroups::UD_DEVICE_TIME)
        return text(static_cast<quint64>(stInfo.tmDate));
    if (!stInfo.strDate.isEmpty())
        return text(stInfo.strDate.toUInt());
    return QDateTime::currentDateTime().toString(strPattern);
}

} // namespace

QString PhotoDateGroups::DateText(const PHOTO_INFO& stInfo, Undated eUndated)
{
    return dateText(stInfo, eUndated, nullptr);
}

PhotoDateGroups PhotoDateGroups::Group(QList<PHOTO_INFO>& obLPhotos, Undated eUndated)
{
    QHash<QString, int> mapCounts;
    // tens of thousands of photos on some hundreds of days
    CDeviceTime::TextMaker obTimes;
    for (PHOTO_INFO& stInfo : obLPhotos) {
        stInfo.strDate = dateText(stInfo, eUndated, &obTimes);
        stInfo.bChecked = true;
        ++mapCounts[stInfo.strDate];
    }
    PhotoDateGroups stGroups;
    stGroups.obLDates = mapCounts.keys();
    // Hash keys come in no set order. Year-first, zero-padded text sorts like the dates
    // themselves, so descending order puts "2024-10-01" before "2024-09-30".
    std::sort(stGroups.obLDates.begin(), stGroups.obLDates.end(), std::greater<QString>());
    for (const QString& strDate : qAsConst(stGroups.obLDates))
        stGroups.obLCounts.append(mapCounts.value(strDate));
    return stGroups;
}
