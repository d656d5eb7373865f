#include "CDeviceTime.h"

#include <ctime>

namespace {

qint64 unixSeconds(quint64 ullDeviceTime)
{
    return CDeviceTime::kEpochOffset + static_cast<qint64>(static_cast<quint32>(ullDeviceTime));
}

void appendNumber(QString& strOut, int nValue, int nWidth)
{
    char szDigits[12];
    int n = 0;
    do {
        szDigits[n++] = char('0' + nValue % 10);
        nValue /= 10;
    } while (nValue > 0);
    for (int i = n; i < nWidth; ++i)
        strOut += QLatin1Char('0');
    while (n > 0)
        strOut += QLatin1Char(szDigits[--n]);
}

// Writes the pattern for the local time parts when it holds only numeric
// fields (yyyy, yy, M, MM, d, dd, H, HH, h, hh, m, mm, s, ss) and characters
// that are not letters or quotes; false for anything else.
bool formatNumeric(const tm& stLocal, const QString& strPattern, QString& strOut)
{
    strOut.reserve(strPattern.size() + 4);
    const int nSize = strPattern.size();
    for (int i = 0; i < nSize;) {
        const QChar c = strPattern.at(i);
        int nRun = 1;
        while (i + nRun < nSize && strPattern.at(i + nRun) == c)
            ++nRun;
        int nValue = -1;
        switch (c.unicode()) {
        case 'y':
            if (nRun == 4)
                appendNumber(strOut, stLocal.tm_year + 1900, 4);
            else if (nRun == 2)
                appendNumber(strOut, (stLocal.tm_year + 1900) % 100, 2);
            else
                return false;
            i += nRun;
            continue;
        case 'M':
            nValue = stLocal.tm_mon + 1;
            break;
        case 'd':
            nValue = stLocal.tm_mday;
            break;
        case 'H':
        case 'h':
            // Without an AM/PM field Qt writes 24-hour values for both.
            nValue = stLocal.tm_hour;
            break;
        case 'm':
            nValue = stLocal.tm_min;
            break;
        case 's':
            nValue = stLocal.tm_sec;
            break;
        default:
            if (c.isLetter() || c == QLatin1Char('\''))
                return false;
            strOut.append(strPattern.midRef(i, nRun));
            i += nRun;
            continue;
        }
        if (nRun > 2)
            return false;
        appendNumber(strOut, nValue, nRun);
        i += nRun;
    }
    return true;
}

} // namespace

QDateTime CDeviceTime::ToLocalDateTime(quint64 ullDeviceTime)
{
    return QDateTime::fromSecsSinceEpoch(unixSeconds(ullDeviceTime), Qt::LocalTime);
}

QString CDeviceTime::ToText(quint64 ullDeviceTime, const QString& strPattern)
{
    const time_t tmSeconds = static_cast<time_t>(unixSeconds(ullDeviceTime));
    tm stLocal {};
    if (!localtime_r(&tmSeconds, &stLocal))
        return ToLocalDateTime(ullDeviceTime).toString(strPattern);
    QString strText;
    if (formatNumeric(stLocal, strPattern, strText))
        return strText;
    // Names, AM/PM, zones and quoted text: Qt's own formatting.
    return ToLocalDateTime(ullDeviceTime).toString(strPattern);
}
