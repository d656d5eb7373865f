// The rules the loaders apply to each record: orders, binary insertion,
// note bodies, display names, durations, chat times, the WeChat filters
// and the freeing of the WeChat tree.

#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <cstdlib>
#include <ctime>

#include "CAddressBookManager.h"
#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "CProcessLoadCallLogTask.h"
#include "CProcessLoadNoteTask.h"
#include "CProcessLoadSMSTask.h"
#include "CProcessLoadWeChatTask.h"
#include "LoaderTools.h"

namespace {

// A library message record as the WeChat manager hands it out.
class TestWechat : public IWechat {
public:
    ~TestWechat() override = default;
};

// Counts its destruction, to see the tree freed.
class CountedMessage : public WeChatSMSInfo {
public:
    // The counter is borrowed and must outlive the message, because the destructor writes through
    // it.
    explicit CountedMessage(int* pCount)
        : m_pCount(pCount)
    {
    }
    // Overriding the virtual destructor lets a delete through a WeChatSMSInfo pointer reach this
    // count as well.
    ~CountedMessage() override { ++*m_pCount; }

private:
    int* m_pCount;
};

CALENDAR makeEvent(const QString& strTitle, qint64 llStart, qint64 llEnd)
{
    CALENDAR stEvent;
    stEvent.strTitle = strTitle;
    stEvent.tmStart = llStart;
    stEvent.tmEnd = llEnd;
    return stEvent;
}

// Flattens the parts to "type:content" joined by "|", so one string comparison checks number,
// order, type and content together. A text "a" followed by a picture gives "0:a|1:/p.png"; an
// empty list gives an empty string. The records stay with the caller.
QString partsText(const QList<STNoteRecord*>& listParts)
{
    QStringList obParts;
    for (const STNoteRecord* pPart : listParts)
        obParts << QString::number(pPart->nType) + QLatin1Char(':') + pPart->strContent;
    return obParts.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared; a slot ending in
// _data fills the rows for the slot of the same name.
class TstLoadersRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void predicatesAreStrict();
    void conversationsByNewestMessage();
    void calendarOrder_data();
    void calendarOrder();
    void binaryInsertion();
    void noteBody_data();
    void noteBody();
    void displayNames_data();
    void displayNames();
    void callDuration_data();
    void callDuration();
    void chatTime_data();
    void chatTime();
    void objectReplacementRemovedOnly();
    void eraseTypeFilter();
    void weChatKept_data();
    void weChatKept();
    void weChatMessageFields();
    void weChatTreeFreed();
};

void TstLoadersRules::initTestCase()
{
    // The expected date texts in chatTime and weChatMessageFields are written for UTC, so the zone
    // is fixed before any of them is formatted. tzset makes the C library read the changed
    // variable.
    qputenv("TZ", "UTC");
    tzset();
}

// std::sort needs a strict ordering: a predicate that answers true for two equal elements is
// undefined behaviour and can walk past the ends of the list. Comparing an element with itself is
// the shortest check of that rule.
void TstLoadersRules::predicatesAreStrict()
{
    SMS_MESSAGE stSms;
    stSms.tmDate = 7;
    QVERIFY(!CompareMSGInByDate(stSms, stSms));
    SMS_SESSION stSession;
    // One message in the conversation makes this a comparison of equal dates and not of two empty
    // lists.
    stSession.listMessage << stSms;
    QVERIFY(!CompareMSGOutByDate(stSession, stSession));
    OTHER_APP_INFO stWhatsApp;
    stWhatsApp.tmDate = 7;
    QVERIFY(!CompareWhatsAppInByDate(stWhatsApp, stWhatsApp));
    OTHER_APP stChat;
    stChat.vecMessage << stWhatsApp;
    QVERIFY(!CompareWhatsAppOutByDate(stChat, stChat));
    VIBER_SMS_INFO stViber;
    stViber.tmDate = 7;
    QVERIFY(!CompareViberInByDate(stViber, stViber));
    VIBER_SMS stViberChat;
    stViberChat.vecMessage << stViber;
    QVERIFY(!CompareViberOutByDate(stViberChat, stViberChat));
    KIK_SMS_INFO stKik;
    stKik.tmDate = 7;
    QVERIFY(!CompareKikInByDate(stKik, stKik));
    KIK_SMS stKikChat;
    stKikChat.vecMessage << stKik;
    QVERIFY(!CompareKikOutByDate(stKikChat, stKikChat));
    const CALENDAR stEvent = makeEvent(QStringLiteral("a"), 5, 9);
    QVERIFY(!CompareCalendarByDate(stEvent, stEvent));

    // Newer first, unsigned: a time with the top bit set is the newest.
    KIK_SMS_INFO stNewer;
    // Read as a signed 32-bit number this would be negative and would sort behind the 7 of stKik.
    stNewer.tmDate = 0x80000000u;
    QVERIFY(CompareKikInByDate(stNewer, stKik));
    QVERIFY(!CompareKikInByDate(stKik, stNewer));

    // A long run of equal keys sorts without leaving the range.
    QList<SMS_MESSAGE> obList;
    for (int i = 0; i < 500; ++i) {
        SMS_MESSAGE stMessage;
        // Of the 500 records 167 get 100 and 333 get 50, so nearly all comparisons inside a run
        // meet equal keys, where a predicate that is not strict does its damage.
        stMessage.tmDate = i % 3 == 0 ? 100 : 50;
        obList << stMessage;
    }
    std::sort(obList.begin(), obList.end(), CompareMSGInByDate);
    QCOMPARE(obList.size(), 500);
    QCOMPARE(obList.first().tmDate, quint64(100));
    QCOMPARE(obList.last().tmDate, quint64(50));
}

void TstLoadersRules::conversationsByNewestMessage()
{
    // A conversation is placed by its first (newest) message only.
    QList<OTHER_APP> obList;
    for (quint32 nNewest : { 10u, 30u, 20u }) {
        OTHER_APP stChat;
        stChat.strName = QString::number(nNewest);
        OTHER_APP_INFO stMessage;
        stMessage.tmDate = nNewest;
        stChat.vecMessage << stMessage;
        // The list already holds a copy, so the object can be reused. Every conversation ends with
        // the same date 1; an order taken from the last message would see three ties instead of
        // 30, 20, 10.
        stMessage.tmDate = 1;
        stChat.vecMessage << stMessage;
        obList << stChat;
    }
    std::sort(obList.begin(), obList.end(), CompareWhatsAppOutByDate);
    QStringList obNames;
    for (const OTHER_APP& stChat : obList)
        obNames << stChat.strName;
    QCOMPARE(obNames, QStringList({ "30", "20", "10" }));
}

void TstLoadersRules::calendarOrder_data()
{
    // Events as "title:start:end".
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("order");
    // The event "mid" ends before it starts. Its end of 50 is the largest here, so sorting by end
    // would put it first; the expected order shows that the start decides.
    QTest::newRow("start times newest first") << QStringList { "old:100:0", "new:300:0",
        "mid:200:50" } << QStringList { "new", "mid", "old" };
    // "end9" has a start of -4 and still lands among the events without a start, so a negative
    // start counts as none. Within that group the ends 9, 5 and 0 give the order, while "start1"
    // leads with a start of only 1.
    QTest::newRow("without start after every start, later end first") << QStringList { "none:0:0",
        "end5:0:5", "start1:1:0", "end9:-4:9" } << QStringList { "start1", "end9", "end5", "none" };
}

void TstLoadersRules::calendarOrder()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, order);
    QList<CALENDAR> obEvents;
    for (const QString& strEvent : events) {
        // A title must not contain a colon, since the fields are taken by position.
        const QStringList obFields = strEvent.split(QLatin1Char(':'));
        obEvents << makeEvent(
            obFields.at(0), obFields.at(1).toLongLong(), obFields.at(2).toLongLong());
    }
    SortCalendarByDate(&obEvents);
    QStringList obTitles;
    for (const CALENDAR& stEvent : obEvents)
        obTitles << stEvent.strTitle;
    QCOMPARE(obTitles, order);
}

// InsertNewestFirst searches by halves, so the list has to be in descending order before each
// call. Inserting 5, 9, 7 gives [5], then [9, 5], then [9, 7, 5].
void TstLoadersRules::binaryInsertion()
{
    const auto key = [](const CALL_LOG_SESSION& stCall) { return stCall.tmDate; };
    QList<CALL_LOG_SESSION> obList;
    for (quint32 nTime : { 5u, 9u, 7u }) {
        CALL_LOG_SESSION stCall;
        stCall.tmDate = nTime;
        stCall.strName = QStringLiteral("first");
        InsertNewestFirst(obList, stCall, key);
    }
    QCOMPARE(obList.at(0).tmDate, 9u);
    QCOMPARE(obList.at(1).tmDate, 7u);
    QCOMPARE(obList.at(2).tmDate, 5u);

    // The search lands on the record of time 7 (mid of 3) and goes in front.
    CALL_LOG_SESSION stSecond;
    stSecond.tmDate = 7;
    stSecond.strName = QStringLiteral("second");
    InsertNewestFirst(obList, stSecond, key);
    QCOMPARE(obList.size(), 4);
    // The list is now 9, 7 "second", 7 "first", 5: the record inserted later stands before the one
    // with the same time.
    QCOMPARE(obList.at(1).strName, QStringLiteral("second"));
    QCOMPARE(obList.at(2).strName, QStringLiteral("first"));

    // Both ends.
    CALL_LOG_SESSION stEdge;
    // The largest and smallest unsigned keys must go to the very front and the very end. Taken as
    // signed, 0xFFFFFFFF would be -1 and fall behind the others.
    stEdge.tmDate = 0xFFFFFFFFu;
    InsertNewestFirst(obList, stEdge, key);
    stEdge.tmDate = 0;
    InsertNewestFirst(obList, stEdge, key);
    QCOMPARE(obList.first().tmDate, 0xFFFFFFFFu);
    QCOMPARE(obList.last().tmDate, 0u);
}

void TstLoadersRules::noteBody_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("parts");
    // U+FFFC is the object replacement character; in a note's text it marks the place of an
    // attachment.
    const QString strMark(QChar(0xFFFC));
    QTest::newRow("plain") << "Buy milk" << QStringList() << "0:Buy milk";
    // Two marks but one attachment: the first mark takes "/a.jpg", the second still yields a part
    // of type 1 with an empty path. The line break before "x" stays in the text part.
    QTest::newRow("missing second attachment")
        << strMark + "\nx" + strMark << QStringList { "/a.jpg" } << "1:/a.jpg|0:\nx|1:";
    QTest::newRow("final line break adds nothing") << "a" + strMark + "\n"
                                                   << QStringList { "/p.png" } << "0:a|1:/p.png";
    // A row writes an attachment as "path|alternative". Here the first half is empty, so the
    // alternative path is the one expected.
    QTest::newRow("alternative path") << strMark << QStringList { "|/alt.heic" } << "1:/alt.heic";
    QTest::newRow("empty") << QString() << QStringList() << QString();
}

void TstLoadersRules::noteBody()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QFETCH(QString, parts);
    // The store gets its full size at once because vecAttachments keeps pointers into it; growing
    // it in the loop could move the elements and leave those pointers dangling.
    std::vector<NoteAttachment> vecStore(size_t(paths.size()));
    std::vector<NoteAttachment*> vecAttachments;
    for (int i = 0; i < paths.size(); ++i) {
        const QStringList obPaths = paths.at(i).split(QLatin1Char('|'));
        vecStore[size_t(i)].strPath = obPaths.at(0).toStdString();
        if (obPaths.size() > 1)
            vecStore[size_t(i)].strAltPath = obPaths.at(1).toStdString();
        vecAttachments.push_back(&vecStore[size_t(i)]);
    }
    const QList<STNoteRecord*> listParts = CProcessLoadNoteTask::SplitBody(text, vecAttachments);
    QCOMPARE(partsText(listParts), parts);
    // SplitBody hands over records from the heap, and the caller has to delete them.
    qDeleteAll(listParts);
}

void TstLoadersRules::displayNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("names");
    // Each part between commas is looked up on its own. "+1 555" matches no contact and stays as
    // written, blank included; "0171-234-567" is reduced to its digits and found.
    QTest::newRow("second number is a contact") << "+1 555,0171-234-567"
                                                << "+1 555,Anna Berg";
    QTest::newRow("blanks and hyphens ignored") << "017 1234 567"
                                                << "Anna Berg";
    // The empty part is kept, so the names stand at the same positions as the addresses.
    QTest::newRow("empty part between commas") << "Bob@x,,0171234567"
                                               << "Bob@x,,Anna Berg";
    QTest::newRow("empty") << ""
                           << "";
}

void TstLoadersRules::displayNames()
{
    QFETCH(QString, address);
    QFETCH(QString, names);
    CAddressBookManager obBook;
    CONTACT_INFO stContact;
    stContact.strName = QStringLiteral("Anna Berg");
    // The number is stored in its stripped form, 0171234567, which is what an address without its
    // blanks and hyphens is compared with.
    stContact.listPhone << CAddressBookManager::StripPhoneNumber(QStringLiteral("0171-234 567"));
    obBook.m_obLContactInfo << stContact;
    QCOMPARE(CProcessLoadSMSTask::MakeDisplayNames(address, obBook), names);
}

void TstLoadersRules::callDuration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("one hour two minutes five") << 3725 << "01:02:05";
    QTest::newRow("zero") << 0 << "00:00:00";
    // 360000 / 3600 = 100: the hours grow to three digits and are neither cut nor carried into
    // days.
    QTest::newRow("hundred hours") << 360000 << "100:00:00";
}

void TstLoadersRules::callDuration()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(CProcessLoadCallLogTask::FormatDuration(seconds), text);
}

void TstLoadersRules::chatTime_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("date");
    // Times count seconds from 01/01/2001. 599 seconds are 9 minutes 59; rounding up to 600 would
    // show 00:10:00.
    QTest::newRow("fraction truncated") << "599.9" << 599u << "01/01/2001 00:09:59";
    QTest::newRow("no number") << "abc" << 0u << "01/01/2001 00:00:00";
    QTest::newRow("empty") << "" << 0u << "01/01/2001 00:00:00";
    // The value does not fit 32 bits, and converting such a double directly is undefined in C++,
    // so the rule is to answer 0, the same as for text without a number.
    QTest::newRow("too large") << "1e300" << 0u << "01/01/2001 00:00:00";
    // 2004-02-29 00:00:00 UTC, a leap day.
    QTest::newRow("leap day") << "99705600" << 99705600u << "02/29/2004 00:00:00";
}

void TstLoadersRules::chatTime()
{
    QFETCH(QString, timeText);
    QFETCH(quint32, seconds);
    QFETCH(QString, date);
    QCOMPARE(ChatTimeSeconds(timeText.toStdString()), seconds);
    QCOMPARE(ChatDateText(timeText.toStdString()), date);
}

void TstLoadersRules::objectReplacementRemovedOnly()
{
    const QString strMark(QChar(0xFFFC));
    // The blank before the first mark stays; only the marks themselves go.
    QCOMPARE(
        WithoutObjectReplacement("see " + strMark + "this" + strMark), QStringLiteral("see this"));
    QCOMPARE(WithoutObjectReplacement(strMark), QString());
    QCOMPARE(WithoutObjectReplacement(QStringLiteral("plain")), QStringLiteral("plain"));
}

void TstLoadersRules::eraseTypeFilter()
{
    // The first argument is the record's deleted flag; each of the two filters must accept one
    // value and refuse the other.
    QVERIFY(MatchesEraseType(1, ET_DELETED));
    QVERIFY(!MatchesEraseType(0, ET_DELETED));
    QVERIFY(MatchesEraseType(0, ET_EXISTING));
    QVERIFY(!MatchesEraseType(1, ET_EXISTING));
}

void TstLoadersRules::weChatKept_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mediaPath");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("attachment");
    // A document is kept when its name contains a known type anywhere, not just as its ending:
    // "mydocs.txt" passes through "doc". It needs no media path.
    QTest::newRow("doc inside a name") << 100049 << "mydocs.txt"
                                       << "" << true << true;
    QTest::newRow("upper-case pdf") << 100049 << "Report.PDF"
                                    << "" << true << true;
    // The media path does not help here: for this type the name alone decides.
    QTest::newRow("unknown archive") << 100049 << "archive.rar"
                                     << "/f" << false << true;
    QTest::newRow("image without media") << 3 << ""
                                         << "" << false << true;
    QTest::newRow("image") << 3 << ""
                           << "/i.jpg" << true << true;
    // Unlike images and videos, a voice message is kept even when its media file is absent.
    QTest::newRow("voice without media") << 34 << ""
                                         << "" << true << true;
    QTest::newRow("video without media") << 43 << "v.mp4"
                                         << "" << false << true;
    QTest::newRow("short video without media") << 62 << ""
                                               << "" << false << true;
    QTest::newRow("text") << 1 << ""
                          << "" << true << false;
    QTest::newRow("shared item") << 49 << ""
                                 << "" << true << false;
}

void TstLoadersRules::weChatKept()
{
    QFETCH(int, type);
    QFETCH(QString, fileName);
    QFETCH(QString, mediaPath);
    QFETCH(bool, kept);
    QFETCH(bool, attachment);
    TestWechat obSource;
    obSource.nMsgType = type;
    obSource.strFileExt = fileName.toStdString();
    obSource.strMediaPath = mediaPath.toStdString();
    // The record comes from the heap and belongs to the caller. It keeps a pointer to obSource,
    // which therefore has to outlive it.
    WeChatSMSInfo* pMessage = CProcessLoadWeChatTask::MakeMessage(&obSource, 0);
    QCOMPARE(CProcessLoadWeChatTask::IsKeptMessage(*pMessage), kept);
    QCOMPARE(CProcessLoadWeChatTask::IsAttachmentType(type), attachment);
    delete pMessage;
}

void TstLoadersRules::weChatMessageFields()
{
    TestWechat obSource;
    obSource.nDirection = 1;
    obSource.nMsgType = 60049;
    obSource.nDeleted = 1;
    obSource.nSelected = 0;
    obSource.ullTime = 0x100000000ull + 60; // only the low 32 bits make the date
    obSource.message = "Überweisung";
    obSource.strFileExt = "ignored.pdf";
    CWechatXmlItem stItem;
    stItem.strTitle = "¥ 20";
    stItem.nValue = 3;
    stItem.strDescription = "received";
    stItem.strDetail = "detail";
    // Two items, so that a conversion stopping after the first would show in the size.
    obSource.vecXmlItems = { stItem, stItem };
    WeChatSMSInfo* pMessage = CProcessLoadWeChatTask::MakeMessage(&obSource, 4);
    QCOMPARE(pMessage->pMessage, static_cast<IWechat*>(&obSource));
    QCOMPARE(pMessage->nMsgId, 4);
    QCOMPARE(pMessage->nDirection, 1);
    QVERIFY(pMessage->bDeleted);
    QVERIFY(!pMessage->bChecked);
    // The full value 4294967356 is kept, while the text below comes from its low 32 bits, 60, one
    // minute after the start of 2001.
    QCOMPARE(pMessage->tmDate, obSource.ullTime);
    QCOMPARE(pMessage->strDate, QStringLiteral("01/01/2001 00:01:00"));
    QCOMPARE(pMessage->strContent, QStringLiteral("Überweisung"));
    QVERIFY(pMessage->strFileExt.isEmpty()); // only videos and documents carry it
    QCOMPARE(pMessage->vecXml.size(), 2);
    QCOMPARE(pMessage->vecXml.at(0)->strTitle, QStringLiteral("¥ 20"));
    QCOMPARE(pMessage->vecXml.at(0)->nValue, 3);
    QCOMPARE(pMessage->vecXml.at(0)->strDescription, QStringLiteral("received"));
    QCOMPARE(pMessage->vecXml.at(0)->strDetail, QStringLiteral("detail"));
    // Deleting through the base is defined only while WeChatSMSBase has a virtual destructor.
    delete static_cast<WeChatSMSBase*>(pMessage);

    obSource.nMsgType = 1; // a text keeps no parts
    pMessage = CProcessLoadWeChatTask::MakeMessage(&obSource, 0);
    // The source still holds both items, so the empty list shows that the message type decides,
    // not the presence of items.
    QVERIFY(pMessage->vecXml.isEmpty());
    delete pMessage;
}

void TstLoadersRules::weChatTreeFreed()
{
    CGlobalData* pData = CGlobalData::GetInstance();
    int nFreed = 0;
    for (int a = 0; a < 2; ++a) {
        WeChatAccount stAccount;
        for (int s = 0; s < 3; ++s) {
            // Sessions, messages and their parts are raw pointers that the tree owns once they are
            // added; copying the account into the global list copies the pointers, not the
            // sessions.
            auto* pSession = new WeChatSession;
            for (int m = 0; m < 2; ++m) {
                auto* pMessage = new CountedMessage(&nFreed);
                pMessage->vecXml << new WeChatSMSXml;
                pSession->vWeChatMsgs << pMessage;
            }
            stAccount.vecSession << pSession;
        }
        stAccount.vecSession << nullptr; // tolerated
        pData->m_obLWeChatAccount << stAccount;
        pData->m_obLWeChatAttachment << WeChatAttachmentAccount();
    }
    pData->ClearWeChatAccounts();
    // 2 accounts * 3 sessions * 2 messages = 12. A lower count would mean leaked messages, a
    // higher one a message destroyed twice.
    QCOMPARE(nFreed, 12);
    QVERIFY(pData->m_obLWeChatAccount.isEmpty());
    QVERIFY(pData->m_obLWeChatAttachment.isEmpty());
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TstLoadersRules)
#include "tst_loaders_rules.moc"
