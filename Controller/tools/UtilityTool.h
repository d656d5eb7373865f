#pragma once

#include <QString>
#include <QtGlobal>

#include <string>

// Model lookup, the (silent) logging hooks and small conversions.
class UtilityTool {
public:
    // Model name for a product type from the model file beside the
    // executable; "iPhone" when nothing matches.
    static QString ReadDeviceInfoFromXML(const QString& strProductType);
    // True when strList names strProductType as a whole product type.
    static bool ListsProductType(const QString& strList, const QString& strProductType);

    // Logging hooks called at many steps; there is no log file.
    static void WriteToLogFile(const char*, ...) { }
    static void WriteToOutputWindow(const char*, ...) { }

    // Decimal seconds since 2001 as "yyyy/M/d".
    static QString UTCDateToLocalDate(const std::string& strSeconds);
    // Seconds since 2001 as "yyyy/M/d hh:mm:ss".
    static QString UTCDateToLocalDate(qint64 llSeconds);
    static float ByteToMillionByte(qint64 llBytes);
};
