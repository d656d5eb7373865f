#pragma once

// File functions of the utility library: streams, folder chains, removal,
// copies, whole-file buffers, folder listings, SHA-1 digests and text
// templates. Members ending in W take wide paths and do no file work here.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---- file and folder operations ---------------------------------------------

// fopen of the path and mode exactly as given.
FILE* STD_FILE_OpenA(std::string path, std::string mode);
FILE* STD_FILE_OpenW(std::wstring path, std::wstring mode);
// Creates the folder and its missing parents (mode 0755); true when it exists.
bool STD_FILE_EnsureDirExistA(std::string path);
bool STD_FILE_EnsureDirExistW(std::wstring path);
// remove() of a file, a link or an empty folder; true when it succeeded.
bool STD_FILE_DeleteFileA(std::string path);
bool STD_FILE_DeleteFileW(std::wstring path);
// Removes a tree with file-system calls, links as links; "/" and paths with
// a "." or ".." component are refused. True when the path is gone.
bool STD_FILE_DeleteDirA(std::string path);
bool STD_FILE_DeleteDirW(std::wstring path);
// rmdir(); true when the path does not exist afterwards.
bool STD_FILE_DeleteEmptyDirA(std::string path);
bool STD_FILE_DeleteEmptyDirW(std::wstring path);
// Byte copy of one file; `flag` has no effect.
bool STD_FILE_CopyFileA(std::string source, std::string destination, bool flag);
bool STD_FILE_CopyFileW(std::wstring source, std::wstring destination, bool flag);
// "cp -r"; true when cp succeeded and the destination exists.
bool STD_FILE_CopyDirA(std::string source, std::string destination, int32_t* pid);
bool STD_FILE_CopyDirW(std::wstring source, std::wstring destination, int32_t* pid);
// "mv"; true when mv succeeded and the destination exists.
bool STD_FILE_RenameDirA(std::string source, std::string destination);
bool STD_FILE_RenameDirW(std::wstring source, std::wstring destination);
// Does nothing; always false.
bool STD_FILE_SHFileOperationA(int32_t operation, const char* source, const char* destination);
bool STD_FILE_SHFileOperationW(
    int32_t operation, const wchar_t* source, const wchar_t* destination);
std::string STD_PATH_InitConfigFileA(std::string path);
std::wstring STD_PATH_InitConfigFileW(std::wstring path);

// ---- whole-file buffers and sizes -------------------------------------------

// Largest file the 32-bit sizes describe; larger files are refused.
constexpr int64_t STD_FILE_MaxBufferSize = 0x7FFFFFFF;

// The file's bytes in a new block of size + 1 bytes (the last one 0), to be
// released with free(); null for a missing, empty or too large file.
char* STD_FILE_ReadBufA(std::string path, int* length);
char* STD_FILE_ReadBufW(std::wstring path, int* length);
// Reads and closes `stream` (a null stream gives null).
char* STD_FILE_ReadBufImp(FILE* stream, int* length);
// Writes `length` bytes as the file's whole content; false when the file
// cannot be opened or the bytes were not all written.
bool STD_FILE_WriteBufA(std::string path, const void* data, int length);
bool STD_FILE_WriteBufW(std::wstring path, const void* data, int length);
// The file's length; 0 when it cannot be opened or is 2 GiB or more.
int STD_FILE_GetFileSizeA(std::string path);
int STD_FILE_GetFileSizeW(std::wstring path);
int STD_FILE_CalcSizeA(std::string path);
int STD_FILE_CalcSizeW(std::wstring path);

// ---- folder listing ---------------------------------------------------------

// Appends the entries below `path` (depth first) to the lists and adds the
// sizes of the non-folder entries to `totalSize`; links are not followed.
bool STD_FILE_GetDirInfoA(std::string path, std::vector<std::string>& files,
    std::vector<std::string>& folders, int64_t& totalSize, bool recursive);
bool STD_FILE_GetDirInfoW(std::wstring path, std::vector<std::wstring>& files,
    std::vector<std::wstring>& folders, int64_t& totalSize, bool recursive);
int64_t STD_FILE_GetDirSizeA(std::string path);
int64_t STD_FILE_GetDirSizeW(std::wstring path);
bool STD_FILE_GetDirFileListA(std::string path, std::vector<std::string>& files);
bool STD_FILE_GetDirFileListW(std::wstring path, std::vector<std::wstring>& files);
bool STD_FILE_IsDirEmptyA(std::string path);
bool STD_FILE_IsDirEmptyW(std::wstring path);

// ---- SHA-1 digests ----------------------------------------------------------

// 40 lower-case hex digits. With `digest` a new unsigned char[20] (release
// with delete[]) is stored there, and 20 in *digestLength when given.
std::string STD_FILE_CalcSha1A(const void* data, int length, void** digest, int* digestLength);
std::wstring STD_FILE_CalcSha1W(const void* data, int length, void** digest, int* digestLength);
std::string STD_FILE_CalcStringSha1A(std::string text);
std::string STD_FILE_CalcDomainPathSha1A(std::string domain, std::string path);
bool STD_FILE_CalcFileSha1A(std::string path, void*& digest, int& digestLength);
bool STD_FILE_CalcFileSha1W(std::wstring path, void*& digest, int& digestLength);

// ---- text templates ---------------------------------------------------------

// The text of folder/name with $$1..$$count replaced by the `count` texts
// that follow (const char*); $$1 never matches the start of $$10.
std::string STD_FILE_LoadTextTempleteA(std::string folder, std::string name, int count, ...);
std::string STD_FILE_LoadTextTempleteW(std::wstring folder, std::wstring name, int count, ...);
