#include "CDeviceTime.h"

QDateTime CDeviceTime::ToLocalDateTime(quint64 ullDeviceTime)
{
    const qint64 llSeconds = static_cast<qint64>(static_cast<quint32>(ullDeviceTime));
    return QDateTime::fromSecsSinceEpoch(kEpochOffset + llSeconds, Qt::LocalTime);
}

QString CDeviceTime::ToText(quint64 ullDeviceTime, const QString& strPattern)
{
    return ToLocalDateTime(ullDeviceTime).toString(strPattern);
}
