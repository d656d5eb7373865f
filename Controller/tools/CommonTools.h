#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

#include "DevHistoryRecord.h"
#include "DeviceRecords.h"

// Settings files beside the executable, size texts and small shared tools.
class CommonTools {
public:
    static CommonTools* GetInstence();

    static void ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD>& vRecords);
    static void ReadTimeConfig(std::vector<tagLCInfo>& vRecords);
    // False when the file could not be written (its folder is not writable).
    static bool WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD>& vRecords);
    static bool WriteTimeConfig(const std::vector<tagLCInfo>& vRecords);

    // Creates the file when missing; an existing file keeps its content.
    static void MakeFile(const QString& strPath);
    // Stops the current user's processes of exactly that name.
    static void KillProcess(const QString& strName);

    static QString GetSizeText(quint64 ullBytes, int nDecimals);
    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nIndex);

    static quint64 getTotalSize(QList<ScanResultInfo>& obList);
    static quint64 getTotalSize(QList<PHOTO_INFO>& obList);
    static quint64 getTotalSize(QList<AppResultInfo>& obList);
    // Estimate of the temporary files a 1-Click clean frees, bytes.
    static quint64 getCacheSize();

    // Library strings are UTF-8 both ways; texts handed to the library are
    // cut at their first NUL.
    static QString fromStdTString(const std::string& str);
    static std::string toStdTString(const QString& str);

    // Looks the name up in "url.xml" beside the executable.
    static void CustomLink(const QString& strName, int& nType, QString& strAddress);

    // Paths of the settings files beside the executable.
    static QString CleanIniPath();
    static QString CleanSizeConfigPath();
    static QString ConfigIniPath();

private:
    CommonTools() = default;
    static CommonTools m_pCommonTools;
};
