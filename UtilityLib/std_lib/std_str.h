#pragma once

// String functions of the utility library. Members ending in A take narrow
// strings (bytes holding UTF-8), members ending in W wide strings.

#include <cstdarg>
#include <string>
#include <vector>

// ---- splitting, formatting, case ----------------------------------------------

// Splits `text` at every character of `delimiters` (a set of single
// characters); n delimiters give n + 1 tokens, empty ones included.
void STD_SplitA(std::string text, std::string delimiters, std::vector<std::string>& tokens);
void STD_SplitW(std::wstring text, std::wstring delimiters, std::vector<std::wstring>& tokens);

// printf-style formatting into a string of the needed length; a null
// format gives the empty string.
std::string STD_FormatA(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::wstring STD_FormatW(const wchar_t* format, ...);
// The formatted text in a new buffer the caller releases with delete[].
char* STD_FormatArgBufferA(const char* format, va_list args);
wchar_t* STD_FormatArgBufferW(const wchar_t* format, va_list args);

// ASCII case mapping in place; every other character stays.
template <class S> void STD_ToLower(S& s)
{
    for (auto& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<typename S::value_type>(c - 'A' + 'a');
    }
}

template <class S> void STD_ToUpper(S& s)
{
    for (auto& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<typename S::value_type>(c - 'a' + 'A');
    }
}

// 0 when equal ignoring ASCII case; otherwise the sign tells the order.
int STD_CompareNoCaseA(std::string a, std::string b);
int STD_CompareNoCaseW(std::wstring a, std::wstring b);

// ---- replacing, joining, extracting, trimming ---------------------------------

// Replaces every occurrence left to right; inserted text is not searched again.
void STD_ReplaceAllA(std::string& text, std::string search, std::string replacement);
void STD_ReplaceAllW(std::wstring& text, std::wstring search, std::wstring replacement);
std::string STD_FormatVectorA(const std::vector<std::string>& list, std::string separator);
std::wstring STD_FormatVectorW(const std::vector<std::wstring>& list, std::wstring separator);
// The trimmed text between the first `startMark` at or after `startPos` and
// the next `endMark`; empty when either is missing.
std::string STD_GetMidStrA(
    std::string source, std::string startMark, std::string endMark, int startPos);
std::wstring STD_GetMidStrW(
    std::wstring source, std::wstring startMark, std::wstring endMark, int startPos);
// Removes leading and trailing blanks (0x20 only).
void STD_TrimA(std::string& text);
void STD_TrimW(std::wstring& text);
void STD_RemoveLastCharIfExistA(std::string& text, char c);
void STD_RemoveLastCharIfExistW(std::wstring& text, char c);
void STD_EnsureLastCharExistA(std::string& text, char c);
void STD_EnsureLastCharExistW(std::wstring& text, char c);

// ---- encodings and numbers ----------------------------------------------------

// UTF-8 <-> UTF-32; invalid bytes become U+FFFD.
std::wstring STD_CA2W(std::string text);
std::string STD_CW2A(std::wstring text);
std::string STD_Utf8ToStringA(std::string text);
std::wstring STD_Utf8ToStringW(std::string text);
std::string STD_ToUtf8A(std::string text);
std::string STD_ToUtf8W(std::wstring text);
// Decodes %XX escapes; a "%" without two hexadecimal digits stays as it is.
std::string STD_UrlDecodingA(std::string text);
bool STD_IsNumA(std::string text);
bool STD_IsNumW(std::wstring text);
// atoi rules; values outside the int range are clamped.
int STD_GetNumA(std::string text);
int STD_GetNumW(std::wstring text);
// A block of `size` bytes set to `fill` (release with free), or null.
void* STD_Malloc(int size, unsigned char fill);

// ---- versions -----------------------------------------------------------------

// Positive when `a` is the newer dotted version, negative when older.
int STD_CompareVerionA(std::string a, std::string b);
