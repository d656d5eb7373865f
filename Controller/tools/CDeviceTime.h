#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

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

    // ToText for many times in a row on one thread: the local offset of each
    // day is asked of the C library once (whose every call takes one lock
    // for all threads), and a time of a day with one offset throughout is
    // turned into its local date and time by arithmetic. A day whose offset
    // changes goes through ToText. The zone is that of the first look at a
    // day: one maker per load and thread.
    class TextMaker {
    public:
        TextMaker();
        QString ToText(quint64 ullDeviceTime, const QString& strPattern);

    private:
        struct Day {
            qint64 llDay = -1; // days since 1970, -1 for none
            long lOffset = 0; // seconds east of UTC
            bool bOneOffset = false;
        };
        static constexpr int kDays = 1024;
        std::vector<Day> m_vDays;
    };
};
