/*
 * Reads INI text line by line into an iniparser dictionary and writes such a dictionary back as
 * text. The loader skips a UTF-8 byte order mark, refuses over-long lines, filters out empty lines
 * and comments and hands the rest to classify, which parses into the loader's own buffers. The
 * section buffer carries over between lines, so a key belongs to the last header read. A bad line
 * makes the load return null, but reading goes on so that later bad lines are reported too.
 */
#include "iniparser_patch.h"

#include "std_str.h"

#include <cstring>
#include <map>
#include <vector>

namespace {

// 1023 + 2 = 1025 bytes hold the 1024 characters that the "%1024[" scans can store plus the
// closing zero, so the scan widths and this size must change together.
constexpr size_t kBufSize = INIPARSER_PATCH_MAX_LINE + 2;

enum LineStatus { LineEmpty, LineComment, LineSection, LineValue, LineError };

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Trims C-locale white space at both ends, in place; returns the new length.
size_t strip(char* s)
{
    size_t len = std::strlen(s);
    while (len > 0 && isSpace(s[len - 1]))
        s[--len] = '\0';
    size_t lead = 0;
    while (lead < len && isSpace(s[lead]))
        ++lead;
    // The extra byte moves the closing zero along: "  ab " is cut to length 4 with a lead of 2, so
    // 4 - 2 + 1 = 3 bytes move.
    if (lead > 0)
        std::memmove(s, s + lead, len - lead + 1);
    return len - lead;
}

void lowerAscii(char* s)
{
    for (; *s; ++s) {
        if (*s >= 'A' && *s <= 'Z')
            *s = static_cast<char>(*s - 'A' + 'a');
    }
}

// Names are stored in lower case because iniparser lower-cases the name it is asked for.
void cleanKey(char* key)
{
    strip(key);
    lowerAscii(key);
}

// Expects a trimmed line and tries the forms from strict to loose. Quoted values come first so
// that a ";" or "#" inside the quotes survives: Path = "a;b" gives key "path" and value "a;b",
// while Path = a;b gives the value "a".
LineStatus classify(char* line, char* section, char* key, char* value)
{
    const size_t len = std::strlen(line);
    if (len == 0)
        return LineEmpty;
    if (line[0] == '#' || line[0] == ';')
        return LineComment;
    if (line[0] == '[' && line[len - 1] == ']') {
        char name[kBufSize] = {};
        if (std::sscanf(line, "[%1024[^]]", name) == 1) {
            strip(name);
            lowerAscii(name);
            std::strcpy(section, name);
        }
        return LineSection;
    }
    if (std::sscanf(line, "%1024[^=] = \"%1024[^\"]\"", key, value) == 2
        || std::sscanf(line, "%1024[^=] = '%1024[^\']'", key, value) == 2) {
        cleanKey(key);
        return LineValue;
    }
    if (std::sscanf(line, "%1024[^=] = %1024[^;#]", key, value) == 2) {
        cleanKey(key);
        strip(value);
        // A scan set must match at least one character, so a value of two bare quotes fails the
        // quoted forms above and arrives here as text.
        if (!std::strcmp(value, "\"\"") || !std::strcmp(value, "''"))
            value[0] = '\0';
        return LineValue;
    }
    // Handles keys without a value: "key = ;note" matches the first form and "key=" the second.
    // Both leave separator characters in value, which is why it is cleared.
    if (std::sscanf(line, "%1024[^=] = %1024[;#]", key, value) == 2
        || std::sscanf(line, "%1024[^=] %1024[=]", key, value) == 2) {
        cleanKey(key);
        value[0] = '\0';
        return LineValue;
    }
    return LineError;
}

// After a read that filled the buffer without a line end, consumes the rest
// of the line; true when it held more than trailing white space.
bool restOfLineTooLong(FILE* in, const char* line)
{
    const size_t len = std::strlen(line);
    // A shorter read or one with a line end holds the complete line. The length test comes first,
    // so line[len - 1] is never read for an empty string.
    if (len < static_cast<size_t>(INIPARSER_PATCH_MAX_LINE) || line[len - 1] == '\n')
        return false;
    bool tooLong = false;
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') {
        if (!isSpace(static_cast<char>(c)))
            tooLong = true;
    }
    return tooLong;
}

} // namespace

// Works as the loader's filter: only 0 lets a line through to classify, which relies on the
// trimming done here. Lines starting with "#" pass and are sorted out there.
int iniparser_patch_2017_10_13(char* line)
{
    if (strip(line) == 0)
        return -2;
    if (line[0] == ';')
        return -3;
    return 0;
}

dictionary* iniparser_patch_load(const char* ininame)
{
    FILE* in = std::fopen(ininame, "r");
    if (!in) {
        std::fprintf(stderr, "iniparser: cannot open %s\n", ininame);
        return nullptr;
    }
    dictionary* dict = dictionary_new(0);
    if (!dict) {
        std::fclose(in);
        return nullptr;
    }
    unsigned char bom[3] = {};
    // Without the mark, the bytes just read are ordinary text; rewind goes back to them and also
    // clears the end-of-file state that a file under three bytes leaves.
    if (std::fread(bom, 1, 3, in) != 3 || bom[0] != 0xEF || bom[1] != 0xBB || bom[2] != 0xBF)
        std::rewind(in);

    char line[kBufSize] = {};
    char section[kBufSize] = {};
    char key[kBufSize] = {};
    char value[kBufSize] = {};
    // Fits the longest name: 1024 for the section, 1 for the colon, 1024 for the key and 1 for the
    // closing zero make 2050.
    char fullKey[2 * kBufSize] = {};
    int lineno = 0;
    int errs = 0;
    int mem = 0;
    while (std::fgets(line, INIPARSER_PATCH_MAX_LINE + 1, in)) {
        ++lineno;
        // A cut line could name another folder: refuse it whole.
        if (restOfLineTooLong(in, line)) {
            std::fprintf(stderr,
                "iniparser: syntax error in %s (%d):\n-> line longer than %d characters\n", ininame,
                lineno, INIPARSER_PATCH_MAX_LINE);
            ++errs;
        } else if (iniparser_patch_2017_10_13(line) == 0) {
            switch (classify(line, section, key, value)) {
            case LineSection:
                mem = dictionary_set(dict, section, nullptr);
                break;
            case LineValue:
                std::snprintf(fullKey, sizeof fullKey, "%s:%s", section, key);
                mem = dictionary_set(dict, fullKey, value);
                break;
            case LineError:
                std::fprintf(
                    stderr, "iniparser: syntax error in %s (%d):\n-> %s\n", ininame, lineno, line);
                ++errs;
                break;
            case LineEmpty:
            case LineComment:
                break;
            }
        }
        std::memset(line, 0, sizeof line);
        if (mem < 0) {
            std::fprintf(stderr, "iniparser: memory allocation failure\n");
            break;
        }
    }
    if (errs) {
        dictionary_del(dict);
        dict = nullptr;
    }
    std::fclose(in);
    return dict;
}

void iniparser_patch_dump_ini(const dictionary* d, FILE* f)
{
    if (!d || !f)
        return;
    // std::map orders the names byte by byte as unsigned values.
    std::map<std::string, std::vector<ST_INI_KEY_VALUE>> sections;
    // size counts the slots of the table, not its entries, so free slots with a null key are
    // passed over.
    for (ssize_t i = 0; i < d->size; ++i) {
        if (!d->key[i])
            continue;
        std::vector<std::string> parts;
        STD_SplitA(d->key[i], ":", parts);
        // "net:port" gives a section and a key; a bare section entry such as "net" gives no pair,
        // so a header is written only for a section that has keys.
        if (parts.size() != 2)
            continue;
        sections[parts[0]].push_back({ parts[1], d->val[i] ? d->val[i] : "" });
    }
    for (const auto& section : sections) {
        std::fprintf(f, "[%s]\n", section.first.c_str());
        for (const ST_INI_KEY_VALUE& kv : section.second)
            std::fprintf(f, "%s = %s\n", kv.strKey.c_str(), kv.strValue.c_str());
        std::fprintf(f, "\n");
    }
}
