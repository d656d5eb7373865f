/*
 * Keeps per-device figures in INI files beside the executable, turns byte counts into size texts
 * and estimates the space a clean would free. Reading and writing share one table per record type,
 * which ties each INI key to a record field, so both directions stay in step. The cache estimate
 * reads the stored records back and compares them with the current device's figures in
 * CGlobalData. The class holds no data of its own: every call opens its file anew.
 */
#include "CommonTools.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSettings>

#include <Platform.h>

#include "CGlobalData.h"

CommonTools CommonTools::m_pCommonTools;

namespace {

constexpr quint64 kGiB = 1073741824ULL;

// Keys of "clean.ini" in the order of the record's fields.
struct HistoryKey {
    // Text of the key inside a device's group. Renaming one leaves the values already stored under
    // the old name unread.
    const char* pszKey;
    QString DEV_HISTORY_RECORD::*pField;
};

// Each row names its field by member pointer, so rows need not follow the struct's order; Kik and
// Spotify are swapped here. A new app needs both a field and a row, or its size is neither read
// nor written.
const HistoryKey kHistoryKeys[] = {
    { "WhatsAppSpaceSize", &DEV_HISTORY_RECORD::strWhatsAppSize },
    { "WeChatSpaceSize", &DEV_HISTORY_RECORD::strWeChatSize },
    { "SnapchatSpaceSize", &DEV_HISTORY_RECORD::strSnapchatSize },
    { "KikSpaceSize", &DEV_HISTORY_RECORD::strKikSize },
    { "SpotifySpaceSize", &DEV_HISTORY_RECORD::strSpotifySize },
    { "InstagramSpaceSize", &DEV_HISTORY_RECORD::strInstagramSize },
    { "FacebookSpaceSize", &DEV_HISTORY_RECORD::strFacebookSize },
    { "TwitterSpaceSize", &DEV_HISTORY_RECORD::strTwitterSize },
    { "YoutubeSpaceSize", &DEV_HISTORY_RECORD::strYoutubeSize },
    { "TelegramSpaceSize", &DEV_HISTORY_RECORD::strTelegramSize },
    { "ViberSpaceSize", &DEV_HISTORY_RECORD::strViberSize },
    { "SkypeSpaceSize", &DEV_HISTORY_RECORD::strSkypeSize },
    { "ChromeSpaceSize", &DEV_HISTORY_RECORD::strChromeSize },
    { "LineSpaceSize", &DEV_HISTORY_RECORD::strLineSize },
    { "FirefoxSpaceSize", &DEV_HISTORY_RECORD::strFirefoxSize },
    { "TangoSpaceSize", &DEV_HISTORY_RECORD::strTangoSize },
    { "MessengerSpaceSize", &DEV_HISTORY_RECORD::strMessengerSize },
    { "LastDevUsedSpaceSize", &DEV_HISTORY_RECORD::strLastDevUsedSpaceSize },
};

struct TimeKey {
    const char* pszKey;
    QString tagLCInfo::*pField;
};

const TimeKey kTimeKeys[] = {
    { "LastAllCleanDate", &tagLCInfo::strLastAllCleanDate },
    { "AllCleanSize", &tagLCInfo::strAllCleanSize },
    { "LastDevUsedSpaceSize", &tagLCInfo::strLastDevUsedSpaceSize },
};

// Reads one record per group; a missing key reads as empty.
template <typename Record, typename Key, size_t N>
void readGroups(const QString& strPath, const Key (&keys)[N], std::vector<Record>& vRecords)
{
    // Records are appended: what the caller already holds in vRecords stays in front.
    QSettings obSettings(strPath, QSettings::IniFormat);
    for (const QString& strGroup : obSettings.childGroups()) {
        Record stRecord(strGroup);
        obSettings.beginGroup(strGroup);
        // Every listed field is assigned, so a missing key replaces the record's "-1" or "0"
        // default with an empty text.
        for (const Key& stKey : keys)
            stRecord.*stKey.pField = obSettings.value(stKey.pszKey, QString()).toString();
        // Must pair with beginGroup, or the next group would be looked up inside this one.
        obSettings.endGroup();
        vRecords.push_back(stRecord);
    }
}

// Sets the listed keys only. Other keys of the group, and groups of devices that are not in the
// list, stay in the file.
template <typename Record, typename Key, size_t N>
void writeGroup(QSettings& obSettings, const Key (&keys)[N], const Record& stRecord)
{
    obSettings.beginGroup(stRecord.strDevKey);
    for (const Key& stKey : keys)
        obSettings.setValue(stKey.pszKey, stRecord.*stKey.pField);
    obSettings.endGroup();
}

// Adds up one size member, chosen by the caller, over the list; an empty list gives 0.
template <typename Info> quint64 sumSizes(const QList<Info>& obList, qint64 Info::*pSize)
{
    quint64 ullTotal = 0;
    for (const Info& stInfo : obList)
        ullTotal += static_cast<quint64>(stInfo.*pSize);
    return ullTotal;
}

} // namespace

CommonTools* CommonTools::GetInstence()
{
    return &m_pCommonTools;
}

QString CommonTools::CleanIniPath()
{
    return QCoreApplication::applicationDirPath() + "/clean.ini";
}

QString CommonTools::CleanSizeConfigPath()
{
    return QCoreApplication::applicationDirPath() + "/CleanSizeConfig.ini";
}

QString CommonTools::ConfigIniPath()
{
    return QCoreApplication::applicationDirPath() + "/config.ini";
}

void CommonTools::ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD>& vRecords)
{
    readGroups(CleanIniPath(), kHistoryKeys, vRecords);
}

bool CommonTools::WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD>& vRecords)
{
    QSettings obSettings(CleanIniPath(), QSettings::IniFormat);
    // Written back to front: when two records share a key, the one nearer the front is written
    // last and its values remain.
    for (auto it = vRecords.rbegin(); it != vRecords.rend(); ++it)
        writeGroup(obSettings, kHistoryKeys, *it);
    // QSettings delays its writes. Without the sync, status() could not yet tell that writing the
    // file failed.
    obSettings.sync();
    return obSettings.status() == QSettings::NoError;
}

void CommonTools::ReadTimeConfig(std::vector<tagLCInfo>& vRecords)
{
    readGroups(CleanSizeConfigPath(), kTimeKeys, vRecords);
}

// Written front to back, so here the later of two records with the same key remains.
bool CommonTools::WriteTimeConfig(const std::vector<tagLCInfo>& vRecords)
{
    QSettings obSettings(CleanSizeConfigPath(), QSettings::IniFormat);
    for (const tagLCInfo& stRecord : vRecords)
        writeGroup(obSettings, kTimeKeys, stRecord);
    obSettings.sync();
    return obSettings.status() == QSettings::NoError;
}

void CommonTools::MakeFile(const QString& strPath)
{
    QFile obFile(strPath);
    // Append creates a missing file without truncating an existing one, which a plain WriteOnly
    // would do.
    if (obFile.open(QIODevice::Append | QIODevice::Text))
        obFile.close();
}

void CommonTools::KillProcess(const QString& strName)
{
    if (strName.isEmpty())
        return;
    platform::killProcessesByName(strName.toStdString());
}

// Returns how often the value was divided, which serves as the index for GetTextPostfix. With
// divisor 1024, 3145728 becomes 3072, then 3, and the result is 2, "MB". The limit stays 1024
// whatever the divisor, and the loop ends only because dividing shrinks the value, so pass a
// divisor above 1.
int CommonTools::GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult)
{
    int nTimes = 0;
    dResult = dValue;
    while (dResult > 1024) {
        dResult = dResult / dDivisor;
        ++nTimes;
    }
    return nTimes;
}

QString CommonTools::GetTextPostfix(const int& nIndex)
{
    switch (nIndex) {
    case 0:
        return QObject::tr("Byte");
    case 1:
        return QObject::tr("KB");
    case 2:
        return QObject::tr("MB");
    // Also taken by any index outside 0 to 2, so a caller has to stop dividing at 3 for the unit
    // to fit the number.
    default:
        return QObject::tr("GB");
    }
}

QString CommonTools::GetSizeText(quint64 ullBytes, int nDecimals)
{
    // GB is the largest unit: 2 TiB reads 2048.00GB, not 2.00GB.
    double dValue = static_cast<double>(ullBytes);
    int nUnit = 0;
    // The comparison is strict: with two decimals 1024 stays "1024.00Byte", while 1536 becomes
    // "1.50KB".
    while (dValue > 1024 && nUnit < 3) {
        dValue /= 1024;
        ++nUnit;
    }
    return QString::number(dValue, 'f', nDecimals) + GetTextPostfix(nUnit);
}

quint64 CommonTools::getTotalSize(QList<ScanResultInfo>& obList)
{
    return sumSizes(obList, &ScanResultInfo::llSize);
}

quint64 CommonTools::getTotalSize(QList<PHOTO_INFO>& obList)
{
    return sumSizes(obList, &PHOTO_INFO::llSize);
}

quint64 CommonTools::getTotalSize(QList<AppResultInfo>& obList)
{
    return sumSizes(obList, &AppResultInfo::llTotalSize);
}

// Uses the change in used space since the stored figure if this device has one, otherwise its
// share of used space. Both ways take a fortieth: 50 GiB used against 45 GiB stored gives 5 GiB /
// 40 = 128 MiB.
quint64 CommonTools::getCacheSize()
{
    std::vector<tagLCInfo> vRecords;
    ReadTimeConfig(vRecords);
    const DEVICE_DETAIL_INFO stInfo = CGlobalData::GetInstance()->m_stDeviceDetailInfo;
    const quint64 ullTotal = stInfo.ullTotalSpace;
    // Unsigned subtraction would wrap if free space exceeded the total, so that case counts as
    // nothing used.
    const quint64 ullUsed = ullTotal > stInfo.ullFreeSpace ? ullTotal - stInfo.ullFreeSpace : 0;

    for (const tagLCInfo& stRecord : vRecords) {
        if (stRecord.strDevKey.compare(stInfo.strDeviceId, Qt::CaseInsensitive) != 0)
            continue;
        // "0" is the record's default, meaning no figure to compare with; the estimate by share
        // below takes over.
        if (stRecord.strLastDevUsedSpaceSize == "0")
            break;
        const quint64 ullStored = stRecord.strLastDevUsedSpaceSize.toULongLong();
        // The distance counts in either direction; below 1 GiB the result is 0.
        const quint64 ullDiff = ullUsed > ullStored ? ullUsed - ullStored : ullStored - ullUsed;
        return ullDiff >= kGiB ? ullDiff / 40 : 0;
    }

    if (ullTotal == 0)
        return 0;
    const double dShare = static_cast<double>(ullUsed) * 100 / static_cast<double>(ullTotal);
    // The second test also keeps the subtraction below from wrapping. With 42 of 64 GiB used, the
    // share is about 66% and the result (42 - 2) / 40 = 1 GiB.
    if (dShare < 20 || ullUsed <= 2 * kGiB)
        return 0;
    return (ullUsed - 2 * kGiB) / 40;
}

QString CommonTools::fromStdTString(const std::string& str)
{
    // The explicit length keeps NULs inside the text, which toStdTString would cut at.
    return QString::fromUtf8(str.data(), static_cast<int>(str.size()));
}

std::string CommonTools::toStdTString(const QString& str)
{
    const int nNul = str.indexOf(QChar(0));
    const QByteArray obBytes = (nNul < 0 ? str : str.left(nNul)).toUtf8();
    return std::string(obBytes.constData(), static_cast<size_t>(obBytes.size()));
}

// Leaves nType and strAddress untouched when the file can't be read or nothing matches, so the
// caller must set them beforehand.
void CommonTools::CustomLink(const QString& strName, int& nType, QString& strAddress)
{
    QFile obFile(QCoreApplication::applicationDirPath() + "/url.xml");
    if (!obFile.exists() || !obFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QDomDocument obDoc;
    if (!obDoc.setContent(&obFile))
        return;
    for (QDomElement obMenu = obDoc.documentElement().firstChildElement("menu"); !obMenu.isNull();
         obMenu = obMenu.nextSiblingElement("menu")) {
        for (QDomElement obChild = obMenu.firstChildElement("childMenu"); !obChild.isNull();
             obChild = obChild.nextSiblingElement("childMenu")) {
            const QDomNodeList obParts = obChild.childNodes();
            // An entry needs exactly three child nodes: name, type and address, in that order. The
            // name matches when it contains strName, not only when equal.
            if (obParts.count() != 3 || !obParts.at(0).toElement().text().contains(strName))
                continue;
            nType = obParts.at(1).toElement().text().toInt();
            strAddress = obParts.at(2).toElement().text();
            // Ends the search of this menu only; a match in a later menu replaces the result.
            break;
        }
    }
}
