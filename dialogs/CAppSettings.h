#pragma once

#include <QString>

// The program's constants and the addresses and accounts it reads from the
// one settings file "kadropro.ini" beside the executable (INI, UTF-8):
//
//   [Feedback]  SmtpHost, SmtpPort (25), Account, Password, SupportAddress,
//               CaFile (PEM of the certificate authorities to trust instead
//               of the system's; empty for the system's)
//   [Update]    BaseUrl (https, without "/verinfo.php"), FrenchDownloadUrl,
//               TimeoutMs (15000)
//   [About]     SupportUrl (ending in "/support/"), HomeUrl (ending in "/")
//   [Links]     Tutorial, ContactUS, FAQ, WriteProductReview, Facebook, Twitter:
//               the Help menu's default links; FindMyiPhoneNote,
//               TurnOffFindMyiPhone(French), FindMyiPhonePopup(French): the
//               help pages of the erase start page and the Find My iPhone tip
//
// A default file with placeholders is put beside the executable by the build.
// The password is read only for the mail login; it is never logged or shown.
class CAppSettings {
public:
    static constexpr const char* kAppVersion = "5.6.0.9";
    static constexpr const char* kProductId = "p203";

    // applicationDirPath() + "/kadropro.ini", unless SetFilePath chose another.
    static QString FilePath();
    // Reads another file from now on (tests); an empty path restores the default.
    static void SetFilePath(const QString& strPath);

    // The trimmed text of "group/key", or strDefault when it is missing or empty.
    static QString Value(const QString& strKey, const QString& strDefault = QString());

    static QString SmtpHost();
    static int SmtpPort();
    static QString FeedbackAccount();
    static QString FeedbackPassword();
    static QString SupportAddress();
    static QString SmtpCaFile();

    static QString UpdateBaseUrl();
    static QString FrenchDownloadUrl();
    static int UpdateTimeoutMs();

    static QString SupportPageUrl();
    static QString HomePageUrl();

    // "Links/<strName>", e.g. HelpLink("FAQ").
    static QString HelpLink(const QString& strName);
};
