/*
 * Carries out a command given by name; the one it knows deletes the folders an INI file lists and
 * then the INI file.
 */
#include "CCommandExecute.h"

#include "IniObj.h"
#include "std_file.h"
#include "std_ps.h"
#include "std_str.h"

CCommandExecute::CCommandExecute() = default;

CCommandExecute::~CCommandExecute() = default;

int CCommandExecute::exeCommand(const char* command, std::string argument)
{
    if (STD_CompareNoCaseA(command, "deleteFile") == 0)
        deleteFile(argument);
    return 0;
}

int CCommandExecute::deleteFile(std::string iniPath)
{
    CIniObj ini;
    ini.load(iniPath);
    // Without a count no folder is deleted, but the INI file still goes.
    const int count = ini.getIni_int("DELETE_DIR", "Counts", 0);
    // Counted up to and including `count` without wrapping at INT_MAX.
    for (long long i = 1; i <= count; ++i) {
        // Keys count from 1: Counts=2 reads temp1 and temp2.
        const std::string key = STD_FormatA("temp%lld", i);
        STD_FILE_DeleteDirA(ini.getIni_string("DELETE_DIR", key, ""));
        ps_sleep(1000);
    }
    STD_FILE_DeleteFileA(iniPath);
    return 0;
}
