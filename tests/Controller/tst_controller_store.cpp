// The result store: phone-number matching, device dates and the
// conversions of the one-click records.

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <kzdriver/kzdriver.h>

#include <ctime>

#include "CAddressBookManager.h"
#include "CDeviceTime.h"
#include "CGlobalData.h"
#include "UtilityTool.h"

// Three groups of tests that share no data: phone-number matching, dates under changing time
// zones, and conversions between library and view records. The date tests change the zone of the
// whole process and put back the value they saved, so they must not run alongside other code that
// reads local time.
class TstControllerStore : public QObject {
    Q_OBJECT

private slots:
    void matchContact_data();
    void matchContact();
    void firstMatchWins();
    void indexFollowsTheRule();
    void deviceDate_data();
    void deviceDate();
    void deviceDateAsQtHasIt_data();
    void deviceDateAsQtHasIt();
    void textMakerAcrossTheDay_data();
    void textMakerAcrossTheDay();
    void appRecordSizes();
    void photoIndexRoundTrip();
    void textBackToLibraryIsUtf8CutAtNul();

private:
    // TZ belongs to the whole process. tzset() makes the C library take up the new value at once;
    // not every local time function rereads the variable by itself.
    static void setTimeZone(const QByteArray& obZone)
    {
        qputenv("TZ", obZone);
        tzset();
    }
};

// Separators are stripped from the query, then one of three rules must hold: both numbers are
// equal, a query of more than five characters lies inside the stored number, or a stored number of
// more than five characters lies inside the query.
void TstControllerStore::matchContact_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("match");
    QTest::newRow("equal after stripping") << "5551234567"
                                           << "555-123 4567" << true;
    QTest::newRow("no-break space dropped") << "5551234567" << QString("555\u00A01234567") << true;
    // Stripping leaves +1(555)1234567, which contains the seven stored digits. Plus sign and
    // brackets are kept.
    QTest::newRow("seven digits at the end of the query") << "1234567"
                                                          << "+1 (555) 1234567" << true;
    // The closing bracket stays in the query and separates 555 from 1234, so the stored 5551234
    // isn't found in it.
    QTest::newRow("digits across the bracket") << "5551234"
                                               << "(555)1234567" << false;
    // 12345 does occur in 5551234567, but five characters are too few for a partial match. The
    // next rows show that equality has no minimum length and that six characters are enough.
    QTest::newRow("five-char query inside longer number") << "5551234567"
                                                          << "12345" << false;
    QTest::newRow("five-char query equal") << "12345"
                                           << "12345" << true;
    QTest::newRow("six-char query inside longer number") << "5551234567"
                                                         << "123456" << true;
    // The limit holds the other way round too: the five stored digits end the query but are too
    // few to count.
    QTest::newRow("short stored number in query") << "12345"
                                                  << "99912345" << false;
    QTest::newRow("empty query") << "12345"
                                 << "" << false;
    // Nothing is left after stripping, so this must behave like the empty query.
    QTest::newRow("only separators") << "12345"
                                     << " - -" << false;
}

void TstControllerStore::matchContact()
{
    QFETCH(QString, stored);
    QFETCH(QString, query);
    QFETCH(bool, match);
    CAddressBookManager obBook;
    // A contact with an empty number goes in front of the real one. An empty text is contained in
    // every other and equals an empty query, so without its exclusion this contact would win
    // nearly every lookup.
    CONTACT_INFO stEmpty;
    stEmpty.strName = "Empty";
    stEmpty.listPhone << "";
    CONTACT_INFO stContact;
    stContact.strName = "Alice";
    stContact.listPhone << stored;
    obBook.m_obLContactInfo << stEmpty << stContact;
    QCOMPARE(obBook.GetMatchedContactName(query), match ? QString("Alice") : QString());
}

void TstControllerStore::firstMatchWins()
{
    CAddressBookManager obBook;
    CONTACT_INFO stFirst, stSecond;
    stFirst.strName = "First";
    // The match is the second number of the first contact: all numbers of a contact are tried
    // before the next contact has its turn.
    stFirst.listPhone << "0000"
                      << "5551234567";
    stSecond.strName = "Second";
    stSecond.listPhone << "5551234567";
    obBook.m_obLContactInfo << stFirst << stSecond;
    QCOMPARE(obBook.GetMatchedContactName("555 123 4567"), QString("First"));
    // Over the three rules: the earliest contact, whichever rule matched it.
    CONTACT_INFO stHolder, stEqual, stPart;
    // For the query 5550123, Holder contains it, Equal is the same and Part, with six digits, lies
    // inside it. All three match, so only the order of the book can decide.
    stHolder.strName = "Holder";
    stHolder.listPhone << "+4915550123";
    stEqual.strName = "Equal";
    stEqual.listPhone << "5550123";
    stPart.strName = "Part";
    stPart.listPhone << "550123";
    obBook.m_obLContactInfo = { stPart, stEqual, stHolder };
    const CAddressBookManager::NumberIndex obIndex(obBook);
    QCOMPARE(obIndex.MatchedName("555-0123"), QString("Part"));
    // 0123 occurs in all three numbers, but it equals none and has only four characters.
    QCOMPARE(obIndex.MatchedName("0123"), QString());
    obBook.m_obLContactInfo = { stHolder, stPart, stEqual };
    QCOMPARE(obBook.GetMatchedContactName("555 0123"), QString("Holder"));
    // The index is a copy: the book may change under it.
    const CAddressBookManager::NumberIndex obKept(obBook);
    obBook.m_obLContactInfo.clear();
    // Stripped, the query is +4915550123 and equals Holder's number, although the book is empty by
    // now.
    QCOMPARE(obKept.MatchedName("+49 1555 0123"), QString("Holder"));
}

// The lambda below is the reference: a slow, direct form of the matching rule. A change to the
// rule has to be made in both places, or this test fails.
void TstControllerStore::indexFollowsTheRule()
{
    // The index against the matching rule done the plain way, contact by
    // contact and number by number, on a book whose numbers share many runs
    // (few digits) and on queries that hold, equal or are held by them.
    auto plainMatch = [](const QList<CONTACT_INFO>& obLBook, const QString& strNumber) {
        const QString strQuery = CAddressBookManager::StripPhoneNumber(strNumber);
        const int nL = strQuery.length();
        for (const CONTACT_INFO& stContact : obLBook) {
            for (const QString& strStored : stContact.listPhone) {
                const int nE = strStored.length();
                // Without this skip an empty stored number would equal an empty query and return a
                // name.
                if (nE == 0)
                    continue;
                // If the stored number is shorter, it must lie inside the query and have at least
                // six characters. Otherwise the query must lie inside it with at least six
                // characters, or equal it. With 12345 on both sides the length test fails and
                // equality decides.
                if (nE < nL ? strQuery.contains(strStored) && nE > 5
                            : (strStored.contains(strQuery) && nL > 5) || strStored == strQuery)
                    return stContact.strName;
            }
        }
        return QString();
    };
    // The fixed seed yields the same book and queries on every run, so a failure can be repeated.
    QRandomGenerator obRandom(25);
    // Only the digits 0, 1 and 2 are used. That leaves 3^6 = 729 different runs of six, few enough
    // for numbers to share them often.
    auto digits = [&obRandom](int nLength) {
        QString strText;
        for (int i = 0; i < nLength; ++i)
            strText += QChar('0' + int(obRandom.bounded(3)));
        return strText;
    };
    CAddressBookManager obBook;
    for (int c = 0; c < 300; ++c) {
        CONTACT_INFO stContact;
        stContact.strName = QString("C%1").arg(c);
        // n starts at 0, 1 or 2 and counts down through 0, so a contact gets one to three numbers.
        // Their lengths run from 0 to 14, which includes empty numbers and ones below the
        // six-character limit.
        for (int n = int(obRandom.bounded(3)); n >= 0; --n)
            stContact.listPhone << digits(int(obRandom.bounded(15)));
        obBook.m_obLContactInfo << stContact;
    }
    QStringList obLQueries;
    for (const CONTACT_INFO& stContact : qAsConst(obBook.m_obLContactInfo)) {
        for (const QString& strStored : stContact.listPhone) {
            // Six queries per stored number: the number itself, with a 9 in front, without its
            // first digit, its first six digits, a piece from the middle, and the number with
            // digits on both sides. As 9 occurs nowhere in the book, the second can match only
            // through a stored number inside it.
            obLQueries << strStored << "9" + strStored << strStored.mid(1) << strStored.left(6)
                       << strStored.mid(2, 7) << digits(3) + strStored + digits(2);
        }
    }
    for (int i = 0; i < 500; ++i)
        obLQueries << digits(int(obRandom.bounded(18)));
    // The first query strips to 101012, just long enough for a partial match; the other two end up
    // empty.
    obLQueries << "1-0 1\u00A001 2"
               << " - " << QString();
    // Held as a reference so that its address can be compared with a later call to Index().
    const CAddressBookManager::NumberIndex& obIndex = obBook.Index();
    int nMatched = 0;
    for (const QString& strQuery : qAsConst(obLQueries)) {
        const QString strPlain = plainMatch(obBook.m_obLContactInfo, strQuery);
        QCOMPARE(obIndex.MatchedName(strQuery), strPlain);
        nMatched += strPlain.isEmpty() ? 0 : 1;
    }
    // Both outcomes are well represented.
    QVERIFY(nMatched > obLQueries.size() / 4);
    QVERIFY(nMatched < obLQueries.size() * 3 / 4);
    // The index is kept while the book stays as it is, and follows it when
    // it changes.
    QCOMPARE(&obBook.Index(), &obIndex);
    // One contact disappears and another loses its numbers in place. The first 300 queries come
    // from the first 50 stored numbers, which include those of both contacts, so an outdated index
    // would still return their names.
    obBook.m_obLContactInfo.removeFirst();
    obBook.m_obLContactInfo[7].listPhone.clear();
    for (const QString& strQuery : obLQueries.mid(0, 300)) {
        QCOMPARE(
            obBook.GetMatchedContactName(strQuery), plainMatch(obBook.m_obLContactInfo, strQuery));
    }
}

void TstControllerStore::deviceDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<quint64>("time");
    QTest::addColumn<QString>("text");
    const QString strPattern = "yyyy-MM-dd HH:mm:ss";
    // Device time 0 is the start of 2001. In the next row, 790 days are 730 for 2001 and 2002 plus
    // 60 more, which passes January and February 2003 (59 days) and ends on 2 March.
    QTest::newRow("epoch") << QByteArray("UTC") << quint64(0) << "2001-01-01 00:00:00";
    // 790 days: the calendar rule of adding 31 years would give 2003-03-01.
    QTest::newRow("790 days") << QByteArray("UTC") << quint64(790) * 86400 << "2003-03-02 00:00:00";
    // 1154 days are three years of 365 days plus 59, and day 59 of 2004, counted from 0, is 29
    // February.
    QTest::newRow("leap day 2004")
        << QByteArray("UTC") << quint64(1154) * 86400 << "2004-02-29 00:00:00";
    // In POSIX notation a positive number lies west of Greenwich: EST5 is five hours behind UTC,
    // so midnight becomes 19:00 of the day before.
    QTest::newRow("UTC-5") << QByteArray("EST5") << quint64(0) << "2000-12-31 19:00:00";
    // The value is 2^32 + 86400. Dropping the upper half leaves 86400 seconds, one day after the
    // epoch.
    QTest::newRow("low 32 bits only")
        << QByteArray("UTC") << (quint64(1) << 32) + 86400 << "2001-01-02 00:00:00";
}

void TstControllerStore::deviceDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(quint64, time);
    QFETCH(QString, text);
    const QByteArray obSaved = qgetenv("TZ");
    setTimeZone(zone);
    QCOMPARE(CDeviceTime::ToText(time, "yyyy-MM-dd HH:mm:ss"), text);
    // The checks below bring their own times and only need UTC, so they run with the epoch row
    // alone.
    if (time == 0 && zone == "UTC") {
        // The leading digits are used and the rest is ignored: 86400 seconds give the second day.
        // Text without leading digits counts as 0, as the next line shows.
        QCOMPARE(UtilityTool::UTCDateToLocalDate(std::string("86400abc")), QString("2001/1/2"));
        QCOMPARE(UtilityTool::UTCDateToLocalDate(std::string("x")), QString("2001/1/1"));
        // 3661 is 3600 + 60 + 1 seconds. The overload for numbers adds the time of day, the one
        // for text gives the date alone.
        QCOMPARE(UtilityTool::UTCDateToLocalDate(qint64(3661)), QString("2001/1/1 01:01:01"));
    }
    setTimeZone(obSaved);
}

void TstControllerStore::deviceDateAsQtHasIt_data()
{
    // Zones as POSIX rules, so that no zone file is needed; unix seconds.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("unix");
    // CET-1 is one hour east of Greenwich. Summer time runs from the last Sunday in March (M3.5.0)
    // to the last Sunday in October, ending at 03:00 local time.
    const QByteArray obBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    const QByteArray obNewYork = "EST5EDT,M3.2.0,M11.1.0";
    // Summer time here adds only half an hour, from +10:30 to +11, so code that assumes whole-hour
    // shifts fails on this zone.
    const QByteArray obLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
    struct Row {
        const char* pszName;
        QByteArray obZone;
        qint64 llUnix;
    };
    // Most rows sit on or next to an offset change. In Berlin 1616893199 is 01:59:59 and one
    // second later it is 03:00:00; in autumn 1635641999 is 02:59:59 and the next second is
    // 02:00:00 again. No row lies before the device epoch, since the tests subtract kEpochOffset
    // and store the result unsigned.
    const Row kRows[] = {
        { "Berlin, before the spring gap", obBerlin, 1616893199 },
        { "Berlin, after the spring gap", obBerlin, 1616893200 },
        { "Berlin, autumn, first 02:59", obBerlin, 1635641999 },
        { "Berlin, autumn, second 02:00", obBerlin, 1635642000 },
        { "New York, spring", obNewYork, 1647154800 },
        { "New York, autumn", obNewYork, 1667714399 },
        { "Lord Howe, half-hour shift", obLordHowe, 1648911600 },
        { "Kathmandu, a quarter-hour offset", "<+0545>-5:45", 1700000000 },
        { "UTC, the device epoch", "UTC0", CDeviceTime::kEpochOffset },
        { "UTC, leap day", "UTC0", 1709208000 },
        { "UTC, the largest device time", "UTC0", CDeviceTime::kEpochOffset + 0xFFFFFFFFLL },
        { "Berlin, the device epoch", obBerlin, CDeviceTime::kEpochOffset },
    };
    for (const Row& stRow : kRows)
        QTest::newRow(stRow.pszName) << stRow.obZone << stRow.llUnix;
}

void TstControllerStore::deviceDateAsQtHasIt()
{
    // The texts are those of Qt's own local time conversion, for every
    // pattern the program formats device times with and a few more.
    QFETCH(QByteArray, zone);
    QFETCH(qint64, unix);
    const QByteArray obSaved = qgetenv("TZ");
    setTimeZone(zone);
    const quint64 ullDevice = quint64(unix - CDeviceTime::kEpochOffset);
    const QDateTime obQt = QDateTime::fromSecsSinceEpoch(unix, Qt::LocalTime);
    for (const char* pszPattern :
        { "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy hh:mm:ss", "MM/dd/yyyy hh:mm", "yyyy-MM-dd",
            "yyyy-MM-dd hh:mm:ss", "yyyy/M/d", "yyyy/M/d hh:mm:ss", "d.M.yy H:m:s", "HH:mm",
            "dd MMM yyyy", "h:mm AP", "yyyy-MM-dd HH:mm t", "'at' hh" }) {
        const QString strPattern = QString::fromLatin1(pszPattern);
        QCOMPARE(CDeviceTime::ToText(ullDevice, strPattern), obQt.toString(strPattern));
        // A fresh maker for each pattern checks its first answer only. What a maker carries from
        // one time to the next is the subject of textMakerAcrossTheDay.
        CDeviceTime::TextMaker obMaker;
        QCOMPARE(obMaker.ToText(ullDevice, strPattern), obQt.toString(strPattern));
    }
    QCOMPARE(CDeviceTime::ToLocalDateTime(ullDevice), obQt);
    setTimeZone(obSaved);
}

void TstControllerStore::textMakerAcrossTheDay_data()
{
    // Uses the same zones and times again. The row added below needs an installed zone file,
    // because a POSIX rule can't express leap seconds, and is left out where that file is absent.
    deviceDateAsQtHasIt_data();
    // A zone that counts leap seconds: its local time is no fixed offset
    // from the seconds since 1970.
    if (QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/right/UTC")))
        QTest::newRow("UTC with leap seconds") << QByteArray("right/UTC") << qint64(1700000000);
}

void TstControllerStore::textMakerAcrossTheDay()
{
    // One maker for the days around the time, the offset changes among
    // them: every text as ToText writes it.
    QFETCH(QByteArray, zone);
    QFETCH(qint64, unix);
    const QByteArray obSaved = qgetenv("TZ");
    setTimeZone(zone);
    // Declared outside the loop on purpose: whatever it keeps from one time must not spoil the
    // text of the next, even across an offset change.
    CDeviceTime::TextMaker obMaker;
    const QString strPattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    // Both ends are clamped to the times a 32-bit device value can hold. For the epoch row, going
    // back a day would make the difference negative, and the unsigned cast would wrap it.
    const qint64 llFirst = qMax(unix - 86400, CDeviceTime::kEpochOffset);
    const qint64 llLast = qMin(unix + 86400, CDeviceTime::kEpochOffset + 0xFFFFFFFFLL);
    // A step of ten minutes less one second moves the seconds as well as the minutes. Two full
    // days of 172800 seconds give 289 times.
    for (qint64 llUnix = llFirst; llUnix <= llLast; llUnix += 599) {
        const quint64 ullDevice = quint64(llUnix - CDeviceTime::kEpochOffset);
        QCOMPARE(obMaker.ToText(ullDevice, strPattern), CDeviceTime::ToText(ullDevice, strPattern));
    }
    setTimeZone(obSaved);
}

void TstControllerStore::appRecordSizes()
{
    CScanAppInfo stLib;
    stLib.strName = "微信";
    // A negative size becomes 0 before the sum is made: the total is 0 + 4096 = 4096, not 4095.
    stLib.llAppSize = -1;
    stLib.llDataSize = 4096;
    AppResultInfo stApp;
    // Set beforehand to show that the conversion leaves the user's tick alone when it refills an
    // existing record.
    stApp.bChecked = true;
    CGlobalData::InfoTransferToViewType(stLib, stApp);
    QCOMPARE(stApp.strName, QString::fromUtf8("微信"));
    QCOMPARE(stApp.llAppSize, qint64(0));
    QCOMPARE(stApp.llDataSize, qint64(4096));
    QCOMPARE(stApp.llTotalSize, qint64(4096));
    QVERIFY(stApp.bChecked); // not touched
}

void TstControllerStore::photoIndexRoundTrip()
{
    CScanFileInfo stLib;
    // A negative index is widened with its sign: -2 becomes ~1, which is 2^64 - 2, and must
    // convert back to -2.
    stLib.nIndex = -2;
    // Any non-zero value means deleted. The view type keeps only a bool, so 7 returns as 1 and the
    // original number is lost.
    stLib.nDeleted = 7;
    stLib.strPath = "/DCIM/IMG_0001.MOV";
    stLib.nType = 1;
    PHOTO_INFO stPhoto;
    CGlobalData::InfoTransferToViewType(stLib, stPhoto);
    QCOMPARE(stPhoto.llId, ~quint64(1));
    QVERIFY(stPhoto.bDeleted);
    QCOMPARE(stPhoto.nType, 1); // a video keeps its play mark
    CScanFileInfo stBack;
    CGlobalData::InfoTransferToBaseType(stPhoto, stBack);
    QCOMPARE(stBack.nIndex, -2);
    QCOMPARE(stBack.nDeleted, 1);
    QCOMPARE(stBack.strPath, std::string("/DCIM/IMG_0001.MOV"));
}

void TstControllerStore::textBackToLibraryIsUtf8CutAtNul()
{
    ScanResultInfo stInfo;
    // A QString can carry a NUL in the middle. The library text has to end there, so tail is
    // dropped, while the accented and Chinese characters before it must survive as UTF-8.
    stInfo.strName = QString::fromUtf8("Ünïcode 文件") + QChar(0) + "tail";
    CScanFileInfo stLib;
    CGlobalData::InfoTransferToBaseType(stInfo, stLib);
    QCOMPARE(stLib.strName, std::string("Ünïcode 文件"));
}

QTEST_GUILESS_MAIN(TstControllerStore)
#include "tst_controller_store.moc"
