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
