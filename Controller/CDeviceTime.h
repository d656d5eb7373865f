#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Device times are seconds since 2001-01-01 00:00:00 UTC. Every date text
// made from one goes through here.
class CDeviceTime {
public:
    // Seconds between 1970-01-01 and 2001-01-01.
    static constexpr qint64 kEpochOffset = 978307200;

    // The low 32 bits of the device time, as local date and time.
    static QDateTime ToLocalDateTime(quint64 ullDeviceTime);
    // The same formatted with a QDateTime pattern. The loaders call this once
    // per record: the local time comes from the C library's zone, read once
    // (again only after a tzset()), not from a fresh look at the zone file
    // per call, and the numeric patterns are written without QDateTime.
    static QString ToText(quint64 ullDeviceTime, const QString& strPattern);
};
