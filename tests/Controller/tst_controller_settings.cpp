// The settings files beside the executable, the size texts and the
// estimate of freeable temporary files.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <Platform.h>

#include "CGlobalData.h"
#include "CommonTools.h"

namespace {
// The ULL suffix keeps products such as 2 * 1024 * kGiB in 64 bits.
constexpr quint64 kGiB = 1073741824ULL;
}

// The tests share state outside the class: two settings files on disk and the device record in the
// CGlobalData singleton. init() clears the files only, so a test that depends on the device record
// has to fill it itself.
class TstControllerSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sizeText_data();
    void sizeText();
    void historyRoundTrip();
    void historyMissingKeyReadsEmpty();
    void timeConfigWriteKeepsOtherGroups();
    void makeFileKeepsContent();
    void cacheSize_data();
    void cacheSize();
    void killProcessExactNameOnly();
};

// Removing the files before each test and data row, not after, also gets rid of what an earlier
// run left behind. The cacheSize rows without a record rely on this.
void TstControllerSettings::init()
{
    QFile::remove(CommonTools::CleanIniPath());
    QFile::remove(CommonTools::CleanSizeConfigPath());
}

// The next unit is taken only when the value is greater than 1024, not equal to it. So 1024 stays
// in bytes, 1025 / 1024 = 1.0009 prints as 1.00KB, and 1048576 / 1024 = 1024 stays in KB.
void TstControllerSettings::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << "0.00Byte";
    QTest::newRow("1024 stays bytes") << quint64(1024) << "1024.00Byte";
    QTest::newRow("1025") << quint64(1025) << "1.00KB";
    QTest::newRow("1 MiB") << quint64(1048576) << "1024.00KB";
    // The product 12939427.84 is truncated to 12939427 by the cast; divided by 1048576 that is
    // 12.339999, which rounds back to 12.34.
    QTest::newRow("12.34 MB") << quint64(12.34 * 1048576) << "12.34MB";
    // GB is the last unit: 2048 is above 1024 and still isn't carried further.
    QTest::newRow("2 TiB") << quint64(2) * 1024 * kGiB << "2048.00GB";
}

void TstControllerSettings::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommonTools::GetSizeText(bytes, 2), text);
}

void TstControllerSettings::historyRoundTrip()
{
    DEV_HISTORY_RECORD stFirst("udid-a");
    stFirst.strKikSize = "111";
    stFirst.strSpotifySize = "222";
    stFirst.strMessengerSize = "333";
    stFirst.strLastDevUsedSpaceSize = "4096";
    DEV_HISTORY_RECORD stSecond("udid-b");
    stSecond.strWeChatSize = "7";
    CommonTools::WriteDevHistoryRecord({ stFirst, stSecond });

    // Reads the file without ReadDevHistoryRecord, which pins the key names on disk. A key renamed
    // in the writer and reader alike would pass the round trip but lose the records users already
    // have.
    QSettings obRaw(CommonTools::CleanIniPath(), QSettings::IniFormat);
    QCOMPARE(obRaw.value("udid-a/KikSpaceSize").toString(), QString("111"));
    QCOMPARE(obRaw.value("udid-a/SpotifySpaceSize").toString(), QString("222"));

    std::vector<DEV_HISTORY_RECORD> vRead;
    vRead.emplace_back("kept"); // the vector is not emptied first
    CommonTools::ReadDevHistoryRecord(vRead);
    // One record that was there before plus two that were read. The new ones are appended, hence
    // the indices 1 and 2 below.
    QCOMPARE(vRead.size(), size_t(3));
    const DEV_HISTORY_RECORD& stRead = vRead[1];
    QCOMPARE(stRead.strDevKey, QString("udid-a"));
    QCOMPARE(stRead.strKikSize, QString("111"));
    QCOMPARE(stRead.strSpotifySize, QString("222"));
    QCOMPARE(stRead.strMessengerSize, QString("333"));
    // This size was never set in stFirst and comes back as -1, so an untouched field is written
    // with that default. A key absent from the file reads differently, see
    // historyMissingKeyReadsEmpty.
    QCOMPARE(stRead.strWhatsAppSize, QString("-1"));
    QCOMPARE(stRead.strLastDevUsedSpaceSize, QString("4096"));
    QCOMPARE(vRead[2].strWeChatSize, QString("7"));
}

// Writes a group with a single key by hand, as a file lacking the other keys would have it. The
// absent Skype size must read as empty text, not as the -1 of a fresh record.
void TstControllerSettings::historyMissingKeyReadsEmpty()
{
    {
        // The inner block destroys obRaw, which writes its pending changes to the file before the
        // reader opens it.
        QSettings obRaw(CommonTools::CleanIniPath(), QSettings::IniFormat);
        obRaw.setValue("udid-c/WhatsAppSpaceSize", "5");
    }
    std::vector<DEV_HISTORY_RECORD> vRead;
    CommonTools::ReadDevHistoryRecord(vRead);
    QCOMPARE(vRead.size(), size_t(1));
    QCOMPARE(vRead[0].strWhatsAppSize, QString("5"));
    QCOMPARE(vRead[0].strSkypeSize, QString(""));
}

// The second write passes only new-device, yet old-device must survive: writing updates the groups
// it is given and does not replace the file.
void TstControllerSettings::timeConfigWriteKeepsOtherGroups()
{
    tagLCInfo stOld("old-device");
    stOld.strAllCleanSize = "10";
    CommonTools::WriteTimeConfig({ stOld });
    tagLCInfo stNew("new-device");
    stNew.strLastAllCleanDate = "2026-12-26";
    CommonTools::WriteTimeConfig({ stNew });

    std::vector<tagLCInfo> vRead;
    CommonTools::ReadTimeConfig(vRead);
    QCOMPARE(vRead.size(), size_t(2));
    // new-device comes first although it was written second, so the position of a record says
    // nothing about when it was written.
    QCOMPARE(vRead[0].strDevKey, QString("new-device"));
    QCOMPARE(vRead[0].strLastAllCleanDate, QString("2026-12-26"));
    QCOMPARE(vRead[0].strAllCleanSize, QString("0"));
    QCOMPARE(vRead[1].strAllCleanSize, QString("10"));
}

// Covers three cases: the file is absent and gets created, it exists and keeps its content, and
// its folder is absent, where neither file nor folder may appear.
void TstControllerSettings::makeFileKeepsContent()
{
    QTemporaryDir obDir;
    const QString strPath = obDir.filePath("config.ini");
    CommonTools::MakeFile(strPath);
    QVERIFY(QFile::exists(strPath));
    {
        // The block closes this QFile, so the text has reached the disk before MakeFile touches
        // the path again.
        QFile obFile(strPath);
        QVERIFY(obFile.open(QIODevice::WriteOnly));
        obFile.write("kept");
    }
    CommonTools::MakeFile(strPath);
    QFile obFile(strPath);
    QVERIFY(obFile.open(QIODevice::ReadOnly));
    QCOMPARE(obFile.readAll(), QByteArray("kept"));
    CommonTools::MakeFile(obDir.filePath("missing/folder/x.ini")); // cannot open: nothing
    QVERIFY(!QFile::exists(obDir.filePath("missing")));
}

// With a usable record, the estimate is the change in used space divided by 40, and a change below
// 1 GiB gives 0. Without one, the share of used space decides: 4 of 16 GiB (25 %) gives an
// estimate, 3 of 16 GiB (18.75 %) gives 0.
void TstControllerSettings::cacheSize_data()
{
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QString>("storedUsed"); // empty: no record
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<quint64>("expected");
    const quint64 k16 = 16 * kGiB;
    // Taken as a record, 0 would mean a change of 4 GiB and an estimate of 4 GiB / 40. The
    // expected value is that of the row without a record at the same figures.
    QTest::newRow("stored 0 counts as none") << "DEV"
                                             << "0" << k16 << 4 * kGiB << 2 * kGiB / 40;
    QTest::newRow("below 1 GiB apart")
        << "DEV" << QString::number(10 * kGiB) << k16 << 10 * kGiB + kGiB / 2 << quint64(0);
    QTest::newRow("grew by 2 GiB")
        << "DEV" << QString::number(10 * kGiB) << k16 << 12 * kGiB << 2 * kGiB / 40;
    // Only the size of the change counts: from 12 down to 10 GiB gives the same estimate as from
    // 10 up to 12 GiB.
    QTest::newRow("shrank by 2 GiB")
        << "DEV" << QString::number(12 * kGiB) << k16 << 10 * kGiB << 2 * kGiB / 40;
    QTest::newRow("key case ignored")
        << "dev" << QString::number(10 * kGiB) << k16 << 12 * kGiB << 2 * kGiB / 40;
    QTest::newRow("no record, 25 %") << ""
                                     << "" << k16 << 4 * kGiB << 2 * kGiB / 40;
    // 1.8 of 8 GiB is 22.5 %, above the 20 % limit, but the used space itself is below 2 GiB, so
    // the share alone is not enough.
    QTest::newRow("no record, 22.5 % under 2 GiB")
        << ""
        << "" << 8 * kGiB << quint64(1.8 * kGiB) << quint64(0);
    QTest::newRow("no record, below 20 %") << ""
                                           << "" << k16 << 3 * kGiB << quint64(0);
    // With a total of 0 there is no share to compute, and the result has to be 0.
    QTest::newRow("no device") << ""
                               << "" << quint64(0) << quint64(0) << quint64(0);
}

void TstControllerSettings::cacheSize()
{
    QFETCH(QString, storedKey);
    QFETCH(QString, storedUsed);
    QFETCH(quint64, total);
    QFETCH(quint64, used);
    QFETCH(quint64, expected);
    // An empty key means no record is written; as init() removed the file, getCacheSize then finds
    // nothing stored.
    if (!storedKey.isEmpty()) {
        tagLCInfo stRecord(storedKey);
        stRecord.strLastDevUsedSpaceSize = storedUsed;
        CommonTools::WriteTimeConfig({ stRecord });
    }
    // The singleton outlives the data row, so all three fields are set each time to keep values of
    // the previous row out.
    DEVICE_DETAIL_INFO& stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    stInfo.strDeviceId = "DEV";
    stInfo.ullTotalSpace = total;
    // The record holds free space, not used space: 4 GiB used of 16 GiB is entered as 12 GiB free.
    stInfo.ullFreeSpace = total - used;
    QCOMPARE(CommonTools::getCacheSize(), expected);
}

void TstControllerSettings::killProcessExactNameOnly()
{
    QTemporaryDir obDir;
    const QString strTarget = obDir.filePath("kzKillProbe");
    const QString strOther = obDir.filePath("kzKillProbe2");
    // Copies of sleep under names of their own give two real processes whose names differ by one
    // trailing character, without any risk of hitting a process that doesn't belong to the test.
    QVERIFY(QFile::copy("/bin/sleep", strTarget));
    QVERIFY(QFile::copy("/bin/sleep", strOther));
    QProcess obTarget, obOther;
    // Thirty seconds is well beyond the five-second wait below, so a target that finishes in time
    // was killed and did not simply run out.
    obTarget.start(strTarget, { "30" });
    obOther.start(strOther, { "30" });
    // start() returns before the process need exist; without this wait KillProcess could search
    // too early and find nothing.
    QVERIFY(obTarget.waitForStarted());
    QVERIFY(obOther.waitForStarted());

    CommonTools::KillProcess(QString()); // empty name: nothing
    CommonTools::KillProcess("kzKillProbe");
    QVERIFY(obTarget.waitForFinished(5000));
    QVERIFY(obOther.state() == QProcess::Running);
    // The survivor is ended and waited for before obDir deletes its executable and the QProcess
    // objects are destroyed.
    obOther.kill();
    obOther.waitForFinished();
}

QTEST_GUILESS_MAIN(TstControllerSettings)
#include "tst_controller_settings.moc"
