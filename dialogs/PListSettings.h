#pragma once

#include <QSettings>

// QSettings over property-list files: top-level dictionary entries are keys,
// nested dictionaries are groups ("group/key").
class PListSettings {
public:
    // Registered on first use.
    static QSettings::Format format();

    static bool readPList(QIODevice& device, QSettings::SettingsMap& map);
    static bool writePList(QIODevice& device, const QSettings::SettingsMap& map);
};
