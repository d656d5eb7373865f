/*
 * Provides string work for narrow and wide text: splitting, replacing, trimming, formatting,
 * number parsing and conversion between UTF-8 and wide characters. Shared templates hold the
 * common logic, and pairs of public functions forward to them. Formatting fills a heap buffer that
 * is then copied into a string and released. Wide number parsing goes through the UTF-8 converter
 * to reuse the narrow parser.
 */
#include "std_str.h"

#include "CVerSringCompare.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// Each character of `delimiters` separates on its own, and n separators give n + 1 tokens:
// "a,b,,c" split at "," gives "a", "b", "" and "c". Empty text gives one empty token, and an empty
// set gives the whole text as one token.
template <class S> void splitImpl(const S& text, S delimiters, std::vector<S>& tokens)
{
    tokens.clear();
    // The set ends at its first NUL character.
    const size_t nul = delimiters.find(typename S::value_type(0));
    if (nul != S::npos)
        delimiters.resize(nul);
    size_t start = 0;
    size_t pos = delimiters.empty() ? S::npos : text.find_first_of(delimiters);
    while (pos != S::npos) {
        tokens.push_back(text.substr(start, pos - start));
        start = pos + 1;
        pos = text.find_first_of(delimiters, start);
    }
    // After a trailing separator `start` equals the text length, which substr accepts and answers
    // with an empty last token.
    tokens.push_back(text.substr(start));
}

template <class S> int compareNoCaseImpl(S a, S b)
{
    // The parameters are copies, so folding them in place leaves the caller's strings alone.
    STD_ToUpper(a);
    STD_ToUpper(b);
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        // Bytes compare as unsigned values, wide characters by code.
        const auto ca = static_cast<std::make_unsigned_t<typename S::value_type>>(a[i]);
        const auto cb = static_cast<std::make_unsigned_t<typename S::value_type>>(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // With an equal common part the shorter string sorts first: "ab" against "ABC" gives -1.
    return a.size() < b.size() ? -1 : 1;
}

template <class S> void replaceAllImpl(S& text, const S& search, const S& replacement)
{
    // An empty search string would be found at every position and the loop would not end.
    if (search == replacement || search.empty())
        return;
    size_t pos = 0;
    while ((pos = text.find(search, pos)) != S::npos) {
        text.replace(pos, search.size(), replacement);
        // Stepping over the inserted text lets a replacement contain the search string: "a" to
        // "aa" ends after one change per match. It also means "aaa" with "aa" to "a" gives "aa",
        // not "a".
        pos += replacement.size();
    }
}

template <class S> S formatVectorImpl(const std::vector<S>& list, const S& separator)
{
    S out;
    for (size_t i = 0; i < list.size(); ++i) {
        out += list[i];
        // Separators go between items only, so one item gets none and an empty list gives an empty
        // string.
        if (i + 1 < list.size())
            out += separator;
    }
    return out;
}

// Only the space character is trimmed; tabs and line breaks stay.
template <class S> void trimImpl(S& text)
{
    const size_t first = text.find_first_not_of(typename S::value_type(' '));
    if (first == S::npos) {
        text.clear();
        return;
    }
    const size_t last = text.find_last_not_of(typename S::value_type(' '));
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    text = text.substr(first, last - first + 1);
}

// Returns the trimmed text between two marks. In "k=[ v ]" with "[" and "]" the start mark is at
// 2, the text runs from 3 up to 6, and the result is "v". A missing mark and an empty middle both
// give an empty string.
template <class S> S midStrImpl(const S& source, const S& startMark, const S& endMark, int startPos)
{
    if (startMark.empty() || endMark.empty() || startPos < 0)
        return S();
    const size_t begin = source.find(startMark, static_cast<size_t>(startPos));
    if (begin == S::npos)
        return S();
    const size_t from = begin + startMark.size();
    // Searching behind the start mark allows both marks to be the same, such as a pair of quotes.
    const size_t end = source.find(endMark, from);
    if (end == S::npos)
        return S();
    S mid = source.substr(from, end - from);
    trimImpl(mid);
    return mid;
}

template <class S> void removeLastCharImpl(S& text, typename S::value_type c)
{
    if (!text.empty() && text.back() == c)
        text.pop_back();
}

template <class S> void ensureLastCharImpl(S& text, typename S::value_type c)
{
    if (text.empty() || text.back() != c)
        text.push_back(c);
}

// Going through signed char gives the same result whether or not plain char is signed; ASCII
// characters keep their value.
wchar_t widen(char c)
{
    return static_cast<wchar_t>(static_cast<signed char>(c));
}

// Characters needed for the formatted text, without the terminator.
int calcVariedParamSize(const char* format, va_list args)
{
    // vsnprintf uses up the list it is given, so measuring works on a copy and the caller can
    // still format with `args`.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    return n < 0 ? 0 : n;
}

int HexChar2dec(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDigit(long c)
{
    return c >= '0' && c <= '9';
}

// Accepts digits only, so a sign, a space or a decimal point makes the text fail: "-5" is not a
// number here.
template <class S> bool isNumImpl(const S& text)
{
    if (text.empty())
        return false;
    for (auto c : text) {
        if (!isDigit(static_cast<long>(c)))
            return false;
    }
    return true;
}

// The text of a formatting buffer; the buffer is released.
template <class C> std::basic_string<C> takeBuffer(C* buffer)
{
    // The buffer must be NUL-terminated and come from new[]; the copy stops at the first NUL.
    std::basic_string<C> out(buffer);
    delete[] buffer;
    return out;
}

} // namespace

void STD_SplitA(std::string text, std::string delimiters, std::vector<std::string>& tokens)
{
    splitImpl(text, delimiters, tokens);
}

void STD_SplitW(std::wstring text, std::wstring delimiters, std::vector<std::wstring>& tokens)
{
    splitImpl(text, delimiters, tokens);
}

// Formats in two passes, first measuring and then writing, and the caller releases the result with
// delete[]. If measuring fails, the size is 0 and the buffer has room only for the terminator.
char* STD_FormatArgBufferA(const char* format, va_list args)
{
    const int size = calcVariedParamSize(format, args);
    char* buffer = new char[static_cast<size_t>(size) + 1];
    buffer[0] = '\0';
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(buffer, static_cast<size_t>(size) + 1, format, copy);
    va_end(copy);
    return buffer;
}

wchar_t* STD_FormatArgBufferW(const wchar_t* format, va_list args)
{
    // vswprintf cannot measure: grow until the text fits.
    for (size_t size = 2049;; size *= 2) {
        wchar_t* buffer = new wchar_t[size];
        va_list copy;
        // Each attempt needs a fresh copy, because a failed one has already used up its list.
        va_copy(copy, args);
        const int n = std::vswprintf(buffer, size, format, copy);
        va_end(copy);
        if (n >= 0)
            return buffer;
        delete[] buffer;
        // A negative result can also mean a conversion error that no size cures, so growth has to
        // stop. Sizes double from 2049, and the first one above 2^26 is the last tried; after that
        // the result is an empty string.
        if (size > (1u << 26)) {
            buffer = new wchar_t[1];
            buffer[0] = L'\0';
            return buffer;
        }
    }
}

std::string STD_FormatA(const char* format, ...)
{
    if (!format)
        return std::string();
    va_list args;
    va_start(args, format);
    std::string out = takeBuffer(STD_FormatArgBufferA(format, args));
    va_end(args);
    return out;
}

std::wstring STD_FormatW(const wchar_t* format, ...)
{
    if (!format)
        return std::wstring();
    va_list args;
    va_start(args, format);
    std::wstring out = takeBuffer(STD_FormatArgBufferW(format, args));
    va_end(args);
    return out;
}

int STD_CompareNoCaseA(std::string a, std::string b)
{
    return compareNoCaseImpl(std::move(a), std::move(b));
}

int STD_CompareNoCaseW(std::wstring a, std::wstring b)
{
    return compareNoCaseImpl(std::move(a), std::move(b));
}

void STD_ReplaceAllA(std::string& text, std::string search, std::string replacement)
{
    replaceAllImpl(text, search, replacement);
}

void STD_ReplaceAllW(std::wstring& text, std::wstring search, std::wstring replacement)
{
    replaceAllImpl(text, search, replacement);
}

std::string STD_FormatVectorA(const std::vector<std::string>& list, std::string separator)
{
    return formatVectorImpl(list, separator);
}

std::wstring STD_FormatVectorW(const std::vector<std::wstring>& list, std::wstring separator)
{
    return formatVectorImpl(list, separator);
}

std::string STD_GetMidStrA(
    std::string source, std::string startMark, std::string endMark, int startPos)
{
    return midStrImpl(source, startMark, endMark, startPos);
}

std::wstring STD_GetMidStrW(
    std::wstring source, std::wstring startMark, std::wstring endMark, int startPos)
{
    return midStrImpl(source, startMark, endMark, startPos);
}

void STD_TrimA(std::string& text)
{
    trimImpl(text);
}

void STD_TrimW(std::wstring& text)
{
    trimImpl(text);
}

void STD_RemoveLastCharIfExistA(std::string& text, char c)
{
    removeLastCharImpl(text, c);
}

void STD_RemoveLastCharIfExistW(std::wstring& text, char c)
{
    removeLastCharImpl(text, widen(c));
}

void STD_EnsureLastCharExistA(std::string& text, char c)
{
    ensureLastCharImpl(text, c);
}

void STD_EnsureLastCharExistW(std::wstring& text, char c)
{
    ensureLastCharImpl(text, widen(c));
}

// Decodes UTF-8 into one wide character per code point. A malformed or cut-off sequence gives
// U+FFFD and decoding goes on with the next byte.
std::wstring STD_CA2W(std::string text)
{
    std::wstring out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        // The leading bits tell how many bytes follow: 110 means one, 1110 two, 11110 three.
        // Anything else, such as a stray continuation byte, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= n) {
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
        unsigned long cp = extra == 0 ? c : c & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = s[i + static_cast<size_t>(k)];
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(L'\xFFFD');
            // Skipping only the first byte keeps a valid character behind it: C3 41 gives U+FFFD
            // and then "A".
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string STD_CW2A(std::wstring text)
{
    std::string out;
    for (wchar_t wc : text) {
        auto cp = static_cast<unsigned long>(wc);
        // The range ends at 0x10FFFF. A negative wchar_t turns into a huge unsigned value and is
        // replaced here too.
        if (cp > 0x10FFFF)
            cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Six bits go into each following byte: U+00E9 becomes C3 A9, and by the same scheme
            // the branches below turn U+20AC into E2 82 AC.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Narrow strings already hold UTF-8 in this library, so nothing needs converting.
std::string STD_Utf8ToStringA(std::string text)
{
    return text;
}

std::wstring STD_Utf8ToStringW(std::string text)
{
    return STD_CA2W(std::move(text));
}

std::string STD_ToUtf8A(std::string text)
{
    return text;
}

std::string STD_ToUtf8W(std::wstring text)
{
    return STD_CW2A(std::move(text));
}

// "a%20b" gives "a b". A "%" without two hex digits behind it is copied as it stands, and "+"
// stays "+".
std::string STD_UrlDecodingA(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            const int hi = i + 1 < text.size() ? HexChar2dec(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? HexChar2dec(text[i + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Skips the two digits; the loop's own step passes the "%".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool STD_IsNumA(std::string text)
{
    return isNumImpl(text);
}

bool STD_IsNumW(std::wstring text)
{
    return isNumImpl(text);
}

// Reads a leading number and ignores what follows: "12abc" gives 12 and "abc" gives 0. strtoll
// stops at its own limits on overlong input, so the clamping below still gives the right end of
// the int range.
int STD_GetNumA(std::string text)
{
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

int STD_GetNumW(std::wstring text)
{
    return STD_GetNumA(STD_CW2A(std::move(text)));
}

// The caller releases the block with free; a negative size would turn into a huge size_t and is
// refused first.
void* STD_Malloc(int size, unsigned char fill)
{
    if (size < 0)
        return nullptr;
    void* block = std::malloc(static_cast<size_t>(size));
    if (block)
        std::memset(block, fill, static_cast<size_t>(size));
    return block;
}

int STD_CompareVerionA(std::string a, std::string b)
{
    CVerSringCompare first(std::move(a));
    CVerSringCompare second(std::move(b));
    return first.compare(second);
}
