#include "std_file.h"

#include "std_path.h"
#include "std_str.h"

#include <cstdarg>
#include <cstdlib>

namespace {

// Replaces each `placeholder` not followed by a digit, so "$$1" leaves
// "$$10" alone; inserted text is not searched again in this pass.
void fillPlaceholder(std::string& text, const std::string& placeholder, const std::string& value)
{
    if (placeholder == value)
        return;
    size_t pos = 0;
    while ((pos = text.find(placeholder, pos)) != std::string::npos) {
        const size_t after = pos + placeholder.size();
        if (after < text.size() && text[after] >= '0' && text[after] <= '9') {
            pos = after;
            continue;
        }
        text.replace(pos, placeholder.size(), value);
        pos += value.size();
    }
}

} // namespace

std::string STD_FILE_LoadTextTempleteA(std::string folder, std::string name, int count, ...)
{
    std::string path = folder + STD_PATH_GetDefaultSeparatorA() + name;
    STD_PATH_FormatA(path);
    if (!STD_PATH_ExistA(path))
        return std::string();
    char* buffer = STD_FILE_ReadBufA(path, nullptr);
    if (!buffer)
        return std::string();
    std::string text(buffer);
    std::free(buffer);
    va_list args;
    va_start(args, count);
    for (int i = 1; i <= count; ++i) {
        const char* value = va_arg(args, const char*);
        fillPlaceholder(text, STD_FormatA("$$%d", i), value ? value : "");
    }
    va_end(args);
    return text;
}

std::string STD_FILE_LoadTextTempleteW(std::wstring folder, std::wstring name, int, ...)
{
    // The wide existence test never finds a file: nothing is read.
    std::wstring path = folder + STD_PATH_GetDefaultSeparatorW() + name;
    STD_PATH_FormatW(path);
    STD_PATH_ExistW(path);
    return std::string();
}
