#pragma once

#include <QString>

// The default help links, settings named "Links/Tutorial", "Links/ContactUS",
// "Links/FAQ", "Links/WriteProductReview", "Links/Facebook" and
// "Links/Twitter": read from the settings file of CAppSettings, and where it
// has none, from "links.ini" beside the executable.
class ShellSettings {
public:
    static QString LinksFilePath();
    // The value, or an empty text when neither file has it.
    static QString Value(const QString& strKey);
};
