/*
 * Holds the per-device records that CommonTools reads from and writes to its INI files, one group
 * per device. Values stay texts, just as they are stored, and the defaults mark figures that were
 * never set.
 */
#pragma once

#include <QString>

// One device's group of "clean.ini": last measured app sizes, "-1" when
// not measured.
struct DEV_HISTORY_RECORD {
    explicit DEV_HISTORY_RECORD(const QString& strKey = QString())
        : strDevKey(strKey)
    {
    }

    // Names the INI group itself; it is not stored as a key within it.
    QString strDevKey;
    QString strWhatsAppSize = QStringLiteral("-1");
    QString strWeChatSize = QStringLiteral("-1");
    QString strSnapchatSize = QStringLiteral("-1");
    QString strSpotifySize = QStringLiteral("-1");
    QString strKikSize = QStringLiteral("-1");
    QString strInstagramSize = QStringLiteral("-1");
    QString strFacebookSize = QStringLiteral("-1");
    QString strTwitterSize = QStringLiteral("-1");
    QString strYoutubeSize = QStringLiteral("-1");
    QString strTelegramSize = QStringLiteral("-1");
    QString strViberSize = QStringLiteral("-1");
    QString strSkypeSize = QStringLiteral("-1");
    QString strChromeSize = QStringLiteral("-1");
    QString strLineSize = QStringLiteral("-1");
    QString strFirefoxSize = QStringLiteral("-1");
    QString strTangoSize = QStringLiteral("-1");
    QString strMessengerSize = QStringLiteral("-1");
    QString strLastDevUsedSpaceSize = QStringLiteral("-1");
};

// One device's group of "CleanSizeConfig.ini".
struct tagLCInfo {
    explicit tagLCInfo(const QString& strKey = QString())
        : strDevKey(strKey)
    {
    }

    QString strDevKey;
    QString strLastAllCleanDate = QStringLiteral("0");
    QString strAllCleanSize = QStringLiteral("0");
    // CommonTools::getCacheSize takes "0" as no stored figure and then estimates from the share of
    // used space.
    QString strLastDevUsedSpaceSize = QStringLiteral("0");
};
