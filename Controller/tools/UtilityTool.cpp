/*
 * Finds a device's model name in an XML file beside the executable and converts device times and
 * byte counts for display. The lookup walks the file's entries and leaves the matching of product
 * types to ListsProductType; the date texts come from CDeviceTime.
 */
#include "UtilityTool.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

#include <cstdlib>

#include "CDeviceTime.h"

namespace {

QString nodeText(const QDomNode& obNode)
{
    return obNode.isElement() ? obNode.toElement().text() : obNode.nodeValue();
}

} // namespace

bool UtilityTool::ListsProductType(const QString& strList, const QString& strProductType)
{
    if (strProductType.isEmpty())
        return false;
    int nFrom = 0;
    for (;;) {
        const int nAt = strList.indexOf(strProductType, nFrom);
        if (nAt < 0)
            return false;
        const int nEnd = nAt + strProductType.length();
        const bool bStartOk = nAt == 0 || !strList.at(nAt - 1).isLetterOrNumber();
        // A digit after the match means a longer number: "iPhone1,1" must not match inside
        // "iPhone1,12".
        const bool bEndOk = nEnd >= strList.length() || !strList.at(nEnd).isDigit();
        if (bStartOk && bEndOk)
            return true;
        // Goes on after a rejected match, so "iPhone1,12 iPhone1,1" still finds the second name.
        nFrom = nAt + 1;
    }
}

QString UtilityTool::ReadDeviceInfoFromXML(const QString& strProductType)
{
    QString strModel = QStringLiteral("iPhone");
    if (strProductType.isEmpty())
        return strModel;
    const QString strDir = QCoreApplication::applicationDirPath();
    QString strPath = strDir + "/deviceType_config.xml";
    // The second file name is tried only when the first file does not exist.
    if (!QFile::exists(strPath))
        strPath = strDir + "/deviceTypeConfig.xml";
    QFile obFile(strPath);
    if (!obFile.open(QIODevice::ReadOnly))
        return strModel;
    QDomDocument obDoc;
    const bool bParsed = obDoc.setContent(&obFile, false);
    obFile.close();
    if (!bParsed)
        return strModel;
    for (QDomNode obDevices = obDoc.documentElement().firstChild(); !obDevices.isNull();
         obDevices = obDevices.nextSibling()) {
        if (!obDevices.isElement() || obDevices.nodeName() != "devices")
            continue;
        for (QDomNode obEntry = obDevices.firstChild(); !obEntry.isNull();
             obEntry = obEntry.nextSibling()) {
            // The tag is matched in exactly this spelling, so the model file has to use it too.
            if (!obEntry.isElement() || obEntry.nodeName() != "devieType")
                continue;
            const QDomNodeList obChildren = obEntry.childNodes();
            // The first child is the model name, the second the list of product types.
            if (obChildren.count() != 2)
                continue;
            if (ListsProductType(nodeText(obChildren.at(1)), strProductType)) {
                strModel = nodeText(obChildren.at(0));
                // Leaves this "devices" group only; a match in a later group replaces the model.
                break;
            }
        }
    }
    return strModel;
}

QString UtilityTool::UTCDateToLocalDate(const std::string& strSeconds)
{
    // A text without leading digits gives 0, which shows as the start of 2001 in UTC, shifted to
    // local time.
    const qint64 llSeconds = std::strtoll(strSeconds.c_str(), nullptr, 10);
    return CDeviceTime::ToText(static_cast<quint64>(llSeconds), QStringLiteral("yyyy/M/d"));
}

QString UtilityTool::UTCDateToLocalDate(qint64 llSeconds)
{
    return CDeviceTime::ToText(
        static_cast<quint64>(llSeconds), QStringLiteral("yyyy/M/d hh:mm:ss"));
}

float UtilityTool::ByteToMillionByte(qint64 llBytes)
{
    // Converting before dividing keeps the fraction: 1572864 gives 1.5.
    return static_cast<float>(llBytes) / 1024 / 1024;
}
