#pragma once

#include <QString>

// The language kept as "currentLanguage" in the language property list
// (PListSerializer::languagePListPath()): the one reader and writer of it.
class LanguagePreference {
public:
    // The stored language key; empty when none is stored.
    static QString Stored();
    // Stores the key, keeping the list's other entries; false when the list
    // could not be written.
    static bool Store(const QString& strKey);
};
