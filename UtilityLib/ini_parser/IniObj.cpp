/*
 * Keeps one INI file's dictionary in memory: load fills it, the getters and setters work on it and
 * save writes it back. Changes stay in memory until save is called; neither unload nor the
 * destructor writes them. With nothing loaded, the getters give the default, the setters return
 * false and save does nothing.
 */
#include "IniObj.h"

#include "iniparser_patch.h"
#include "std_file.h"
#include "std_path.h"
#include "std_str.h"

CIniObj::CIniObj()
    : m_pDict(nullptr)
{
}

CIniObj::~CIniObj()
{
    unload();
}

// Drops the previous dictionary first, so a failed load leaves the object empty; m_strPath changes
// only on success.
bool CIniObj::load(std::string path)
{
    unload();
    STD_PATH_FormatA(path);
    if (!STD_PATH_ExistA(path)) {
        if (FILE* created = STD_FILE_OpenA(path, "w"))
            std::fclose(created);
    }
    m_pDict = iniparser_patch_load(path.c_str());
    if (!m_pDict)
        return false;
    m_strPath = path;
    return true;
}

void CIniObj::unload()
{
    if (m_pDict)
        iniparser_freedict(m_pDict);
    // Clearing the pointer keeps a second unload, such as the destructor's, from freeing the
    // dictionary twice.
    m_pDict = nullptr;
}

void CIniObj::save()
{
    if (!m_pDict)
        return;
    FILE* out = STD_FILE_OpenA(m_strPath, "w");
    if (!out)
        return;
    // Replaces the whole file, so comments from the loaded text are not kept: the loader never
    // stores them.
    iniparser_patch_dump_ini(m_pDict, out);
    std::fclose(out);
}

bool CIniObj::formatIniKey(const char* section, const char* key, std::string& fullKey)
{
    if (!section || !*section)
        return false;
    // Section "ui" with key "lang" gives "ui:lang".
    fullKey = key ? STD_FormatA("%s:%s", section, key) : std::string(section);
    return true;
}

const char* CIniObj::lookup(
    const std::string& section, const std::string& key, std::string& fullKey)
{
    if (!m_pDict || !formatIniKey(section.c_str(), key.c_str(), fullKey))
        return nullptr;
    // A section entry has no value: treat it like an absent key.
    return iniparser_getstring(m_pDict, fullKey.c_str(), nullptr);
}

int CIniObj::getIni_int(std::string section, std::string key, int defaultValue)
{
    std::string fullKey;
    if (!lookup(section, key, fullKey))
        return defaultValue;
    return iniparser_getint(m_pDict, fullKey.c_str(), defaultValue);
}

std::string CIniObj::getIni_string(std::string section, std::string key, std::string defaultValue)
{
    std::string fullKey;
    const char* value = lookup(section, key, fullKey);
    return value ? std::string(value) : defaultValue;
}

bool CIniObj::setIni_int(std::string section, std::string key, int value)
{
    return setIni_string(section, key, STD_FormatA("%d", value));
}

bool CIniObj::setIni_string(std::string section, std::string key, std::string value)
{
    std::string fullKey;
    if (!m_pDict || !formatIniKey(section.c_str(), key.c_str(), fullKey))
        return false;
    return iniparser_set(m_pDict, fullKey.c_str(), value.c_str()) == 0;
}
