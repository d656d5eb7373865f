#pragma once

// Path functions of the utility library. "/" is the only separator; every
// function normalises its own copy of a path.

#include <cstdint>
#include <string>
#include <vector>

const char* STD_PATH_GetDefaultSeparatorA();
const wchar_t* STD_PATH_GetDefaultSeparatorW();

// Backslashes become "/" and each "//" becomes "/" (one left-to-right pass).
void STD_PATH_FormatA(std::string& path);
void STD_PATH_FormatW(std::wstring& path);
// Full normalising: backslashes become "/", every run of "/" becomes one
// and a trailing "/" is dropped ("/" stays "/").
void STD_PATH_NormalizeA(std::string& path);
// True for a path that must never be removed as a tree: one that
// normalises to "/" or holds a "." or ".." component.
bool STD_PATH_IsProtectedA(std::string path);

// True when the path exists (following links); the empty path never does.
bool STD_PATH_ExistA(std::string path);
bool STD_PATH_ExistW(std::wstring path); // always false
void STD_PATH_RemoveSlashA(std::string& path);
void STD_PATH_RemoveSlashW(std::wstring& path);
void STD_PATH_AddSlashA(std::string& path);
void STD_PATH_AddSlashW(std::wstring& path);
bool STD_PATH_GetUpFolderA(std::string path, std::string& upFolder);
bool STD_PATH_GetUpFolderW(std::wstring path, std::wstring& upFolder);
std::string STD_PATH_GetNameA(std::string path);
std::wstring STD_PATH_GetNameW(std::wstring path);

// Drive functions have no meaning here: no drives, size 0, no choice.
bool STD_PATH_GetAllDriverPathA(std::vector<std::string>& drives);
bool STD_PATH_GetAllDriverPathW(std::vector<std::wstring>& drives);
int64_t STD_PATH_GetDriverByteSizeA(std::string drive);
int64_t STD_PATH_GetDriverByteSizeW(std::wstring drive);
bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string& drive);
bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring& drive);
// Does nothing; the buffers are not written.
void STD_PATH_SplitA(const char* path, char* drive, char* dir, char* name, char* ext);
void STD_PATH_SplitW(
    const wchar_t* path, wchar_t* drive, wchar_t* dir, wchar_t* name, wchar_t* ext);

// Full path of the running executable file, normalised.
std::string STD_PATH_GetExeDirA();
std::wstring STD_PATH_GetExeDirW(); // always empty
