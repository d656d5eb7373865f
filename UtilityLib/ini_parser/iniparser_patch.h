#pragma once

// The utility library's own INI loader, line filter and writer over
// iniparser's dictionary. The loader has a name of its own so that it
// never shadows the library's iniparser_load.

#include <cstdio>
#include <iniparser.h>
#include <string>

// One key line of the writer: the key name without its section, and its value.
struct ST_INI_KEY_VALUE {
    std::string strKey;
    std::string strValue;
};

// Longest line the loader accepts, without its line end.
constexpr int INIPARSER_PATCH_MAX_LINE = 1023;

// Loads an INI file into a new dictionary (release with iniparser_freedict).
// Null when the file cannot be opened or any line is bad; every bad line,
// an over-long one included, is reported on standard error.
dictionary* iniparser_patch_load(const char* ininame);
// Trims the line in place: -2 when empty, -3 for a ";" comment, else 0.
int iniparser_patch_2017_10_13(char* line);
// Writes the dictionary as INI text, sections in byte order.
void iniparser_patch_dump_ini(const dictionary* d, FILE* f);
