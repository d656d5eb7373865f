#pragma once

#include <iniparser.h>
#include <string>

// One INI file loaded into an iniparser dictionary. Section and key names
// match without regard to ASCII case; values keep theirs.
class CIniObj {
public:
    CIniObj();
    ~CIniObj();
    CIniObj(const CIniObj&) = delete;
    CIniObj& operator=(const CIniObj&) = delete;

    // Normalises the path, creates the file empty when it is missing and
    // loads it; true when a dictionary was loaded.
    bool load(std::string path);
    void unload();
    // Writes the whole dictionary back to the loaded path.
    void save();

    // "section:key", or the section alone for a null key; false without a section.
    bool formatIniKey(const char* section, const char* key, std::string& fullKey);
    int getIni_int(std::string section, std::string key, int defaultValue);
    std::string getIni_string(std::string section, std::string key, std::string defaultValue);
    bool setIni_int(std::string section, std::string key, int value);
    bool setIni_string(std::string section, std::string key, std::string value);

private:
    // The stored text, or null when the key is absent or has no value.
    const char* lookup(const std::string& section, const std::string& key, std::string& fullKey);

    std::string m_strPath;
    dictionary* m_pDict;
};
