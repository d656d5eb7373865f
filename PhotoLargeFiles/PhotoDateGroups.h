#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct PHOTO_INFO;

// The days a photo list is grouped by, as the photo pages show them: each
// photo is dated "yyyy-MM-dd" in local time and ticked, and the days come
// newest first with the number of photos of each.
class PhotoDateGroups {
public:
    // Where a photo's day comes from when it has no device time.
    enum Undated {
        UD_DEVICE_TIME, // the device time all the same (its epoch)
        UD_DATE_FIELD // a device time in its date field; without one, today
    };

    // The day of one photo.
    static QString DateText(const PHOTO_INFO& stInfo, Undated eUndated);

    // Dates and ticks every photo of the list, and groups them by day.
    static PhotoDateGroups Group(QList<PHOTO_INFO>& obLPhotos, Undated eUndated);

    QStringList obLDates;
    QList<int> obLCounts;
};
