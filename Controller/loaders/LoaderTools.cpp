/*
 * Gives the loaders their sort orders, chat time conversion, splitting of work over threads and
 * text cleanup. The "In" comparers order messages within a conversation, and the "Out" ones order
 * conversations by their first message alone. Messages therefore have to be sorted before
 * conversations, or the first message is not the newest.
 */
#include "LoaderTools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "CDeviceTime.h"

namespace {

// Conversations by the time of their first (newest) message.
template <class Session> bool firstMessageNewer(const Session& stFirst, const Session& stSecond)
{
    // first() must not be called on an empty list.
    if (stFirst.vecMessage.isEmpty() || stSecond.vecMessage.isEmpty())
        return false;
    return stFirst.vecMessage.first().tmDate > stSecond.vecMessage.first().tmDate;
}

template <class Message> bool messageNewer(const Message& stFirst, const Message& stSecond)
{
    return stFirst.tmDate > stSecond.tmDate;
}

} // namespace

bool CompareMSGInByDate(const SMS_MESSAGE& stFirst, const SMS_MESSAGE& stSecond)
{
    return messageNewer(stFirst, stSecond);
}

bool CompareMSGOutByDate(const SMS_SESSION& stFirst, const SMS_SESSION& stSecond)
{
    // Written out because SMS_SESSION calls its list listMessage, which the vecMessage template
    // cannot use.
    if (stFirst.listMessage.isEmpty() || stSecond.listMessage.isEmpty())
        return false;
    return stFirst.listMessage.first().tmDate > stSecond.listMessage.first().tmDate;
}

bool CompareWhatsAppInByDate(const OTHER_APP_INFO& stFirst, const OTHER_APP_INFO& stSecond)
{
    return messageNewer(stFirst, stSecond);
}

bool CompareWhatsAppOutByDate(const OTHER_APP& stFirst, const OTHER_APP& stSecond)
{
    return firstMessageNewer(stFirst, stSecond);
}

bool CompareViberInByDate(const VIBER_SMS_INFO& stFirst, const VIBER_SMS_INFO& stSecond)
{
    return messageNewer(stFirst, stSecond);
}

bool CompareViberOutByDate(const VIBER_SMS& stFirst, const VIBER_SMS& stSecond)
{
    return firstMessageNewer(stFirst, stSecond);
}

bool CompareKikInByDate(const KIK_SMS_INFO& stFirst, const KIK_SMS_INFO& stSecond)
{
    return messageNewer(stFirst, stSecond);
}

bool CompareKikOutByDate(const KIK_SMS& stFirst, const KIK_SMS& stSecond)
{
    return firstMessageNewer(stFirst, stSecond);
}

bool CompareCalendarByDate(const CALENDAR& stFirst, const CALENDAR& stSecond)
{
    // A start of zero or less counts as none. Starts of 50, 0 and 90 sort as 90, 50, 0, and two
    // events without a start are ordered by tmEnd.
    if (stFirst.tmStart > 0)
        return stSecond.tmStart <= 0 || stFirst.tmStart > stSecond.tmStart;
    if (stSecond.tmStart > 0)
        return false;
    return stFirst.tmEnd > stSecond.tmEnd;
}

void SortCalendarByDate(QList<CALENDAR>* pList)
{
    if (pList && !pList->isEmpty())
        std::sort(pList->begin(), pList->end(), CompareCalendarByDate);
}

quint32 ChatTimeSeconds(const std::string& strTime)
{
    bool bOk = false;
    const double dSeconds = QString::fromStdString(strTime).trimmed().toDouble(&bOk);
    if (!bOk || !std::isfinite(dSeconds))
        return 0;
    const double dWhole = std::trunc(dSeconds);
    // Casting a double outside the qint64 range is undefined, so this comes before the cast. The
    // maximum rounds up to 2^63 as a double, hence >= and not >.
    if (dWhole >= static_cast<double>(std::numeric_limits<qint64>::max())
        || dWhole <= static_cast<double>(std::numeric_limits<qint64>::min()))
        return 0;
    // Only the low 32 bits remain: "12.9" gives 12, "4294967297" gives 1 and "-1" gives
    // 4294967295.
    return static_cast<quint32>(static_cast<quint64>(static_cast<qint64>(dWhole)));
}

QString ChatDateText(const std::string& strTime)
{
    return CDeviceTime::ToText(ChatTimeSeconds(strTime), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

void MakeInParts(
    int nCount, int nPerPart, const std::function<void(int nFirst, int nLast)>& fnMakePart)
{
    // hardware_concurrency may return 0, so the outer max keeps one part. On four cores, 1000
    // items at 300 per part make 3 parts of up to 334: [0, 334), [334, 668) and [668, 1000).
    const int nParts = std::max(1,
        std::min({ nCount / std::max(1, nPerPart), 4, int(std::thread::hardware_concurrency()) }));
    const int nPartSize = (nCount + nParts - 1) / nParts;
    std::vector<std::thread> vThreads;
    for (int nPart = 1; nPart < nParts; ++nPart) {
        const int nFirst = nPart * nPartSize;
        const int nLast = std::min(nCount, nFirst + nPartSize);
        try {
            // Parts run at the same time, so fnMakePart must not write to anything another part
            // uses without a lock. It must not throw either: an exception leaving a std::thread
            // ends the program.
            vThreads.emplace_back(fnMakePart, nFirst, nLast);
        } catch (const std::system_error&) {
            // no thread to be had: this one makes the part
            fnMakePart(nFirst, nLast);
        }
    }
    // The first part runs here, after the others have started, so this thread works alongside
    // them. With no items it is still called, as (0, 0).
    fnMakePart(0, std::min(nCount, nPartSize));
    // Destroying an unjoined std::thread terminates the program, and the callback may refer to the
    // caller's locals, so all are joined before returning.
    for (std::thread& obThread : vThreads)
        obThread.join();
}

QString WithoutObjectReplacement(const QString& strText)
{
    QString strResult = strText;
    // remove edits in place, so it works on the copy and leaves the caller's text as it was.
    strResult.remove(QChar(0xFFFC));
    return strResult;
}
