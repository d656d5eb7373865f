#include "CDeviceTime.h"

#include <ctime>

namespace {

qint64 unixSeconds(quint64 ullDeviceTime)
{
    return CDeviceTime::kEpochOffset + static_cast<qint64>(static_cast<quint32>(ullDeviceTime));
}

// Characters written into a buffer on the stack: the text is made once, at
// the end, not grown a character at a time (this runs for every record).
class TextBuffer {
public:
    bool Append(QChar c)
    {
        if (m_nSize == kCapacity)
            return false;
        m_aChars[m_nSize++] = c;
        return true;
    }
    bool AppendNumber(int nValue, int nWidth)
    {
        char szDigits[12];
        int n = 0;
        do {
            szDigits[n++] = char('0' + nValue % 10);
            nValue /= 10;
        } while (nValue > 0);
        for (int i = n; i < nWidth; ++i) {
            if (!Append(QLatin1Char('0')))
                return false;
        }
        while (n > 0) {
            if (!Append(QLatin1Char(szDigits[--n])))
                return false;
        }
        return true;
    }
    QString Text() const { return QString(m_aChars, m_nSize); }

private:
    static constexpr int kCapacity = 64;
    QChar m_aChars[kCapacity];
    int m_nSize = 0;
};

// Writes the pattern for the local time parts when it holds only numeric
// fields (yyyy, yy, M, MM, d, dd, H, HH, h, hh, m, mm, s, ss) and characters
// that are not letters or quotes; false for anything else (or a text too
// long for the buffer).
bool formatNumeric(const tm& stLocal, const QString& strPattern, QString& strOut)
{
    TextBuffer obText;
    const int nSize = strPattern.size();
    const QChar* pPattern = strPattern.constData();
    for (int i = 0; i < nSize;) {
        const QChar c = pPattern[i];
        int nRun = 1;
        while (i + nRun < nSize && pPattern[i + nRun] == c)
            ++nRun;
        int nValue = -1;
        switch (c.unicode()) {
        case 'y':
            if (nRun == 4) {
                if (!obText.AppendNumber(stLocal.tm_year + 1900, 4))
                    return false;
            } else if (nRun == 2) {
                if (!obText.AppendNumber((stLocal.tm_year + 1900) % 100, 2))
                    return false;
            } else {
                return false;
            }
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
            for (int k = 0; k < nRun; ++k) {
                if (!obText.Append(c))
                    return false;
            }
            i += nRun;
            continue;
        }
        if (nRun > 2 || !obText.AppendNumber(nValue, nRun))
            return false;
        i += nRun;
    }
    strOut = obText.Text();
    return true;
}

// The UTC date and time of seconds since 1970 (days to civil date after
// H. Hinnant's algorithm), as localtime_r fills them.
void civilTime(qint64 llSeconds, tm& stOut)
{
    qint64 llDays = llSeconds / 86400;
    qint64 llOfDay = llSeconds % 86400;
    if (llOfDay < 0) {
        llOfDay += 86400;
        --llDays;
    }
    llDays += 719468;
    const qint64 llEra = (llDays >= 0 ? llDays : llDays - 146096) / 146097;
    const qint64 llOfEra = llDays - llEra * 146097;
    const qint64 llYearOfEra
        = (llOfEra - llOfEra / 1460 + llOfEra / 36524 - llOfEra / 146096) / 365;
    const qint64 llDayOfYear = llOfEra - (365 * llYearOfEra + llYearOfEra / 4 - llYearOfEra / 100);
    const qint64 llMonthIndex = (5 * llDayOfYear + 2) / 153;
    const int nDay = int(llDayOfYear - (153 * llMonthIndex + 2) / 5 + 1);
    const int nMonth = int(llMonthIndex < 10 ? llMonthIndex + 3 : llMonthIndex - 9);
    const qint64 llYear = llYearOfEra + llEra * 400 + (nMonth <= 2 ? 1 : 0);
    stOut = tm {};
    stOut.tm_year = int(llYear - 1900);
    stOut.tm_mon = nMonth - 1;
    stOut.tm_mday = nDay;
    stOut.tm_hour = int(llOfDay / 3600);
    stOut.tm_min = int(llOfDay % 3600 / 60);
    stOut.tm_sec = int(llOfDay % 60);
}

bool sameFields(const tm& a, const tm& b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday
        && a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The offset of a local time the library gave, when the arithmetic makes
// the same fields of it (not so in zones that count leap seconds).
bool offsetOf(time_t tmSeconds, long* pOffset)
{
    tm stLocal {};
    if (!localtime_r(&tmSeconds, &stLocal))
        return false;
    tm stMade {};
    civilTime(qint64(tmSeconds) + stLocal.tm_gmtoff, stMade);
    *pOffset = stLocal.tm_gmtoff;
    return sameFields(stLocal, stMade);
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

CDeviceTime::TextMaker::TextMaker()
    : m_vDays(kDays)
{
}

QString CDeviceTime::TextMaker::ToText(quint64 ullDeviceTime, const QString& strPattern)
{
    const qint64 llSeconds = unixSeconds(ullDeviceTime);
    // device times are never before 1970
    const qint64 llDay = llSeconds / 86400;
    Day& stDay = m_vDays[size_t(llDay % kDays)];
    if (stDay.llDay != llDay) {
        // One offset at the day's first and last second, each matching the
        // arithmetic, is taken as the offset all day: no zone changes its
        // offset twice within a day.
        long lFirst = 0;
        long lLast = 0;
        stDay.llDay = llDay;
        stDay.bOneOffset = offsetOf(time_t(llDay * 86400), &lFirst)
            && offsetOf(time_t(llDay * 86400 + 86399), &lLast) && lFirst == lLast;
        stDay.lOffset = lFirst;
    }
    if (!stDay.bOneOffset)
        return CDeviceTime::ToText(ullDeviceTime, strPattern);
    tm stLocal {};
    civilTime(llSeconds + stDay.lOffset, stLocal);
    QString strText;
    if (formatNumeric(stLocal, strPattern, strText))
        return strText;
    return CDeviceTime::ToText(ullDeviceTime, strPattern);
}
