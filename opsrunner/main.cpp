// opsrunner: deletes the folders listed in an INI file.
// Usage: opsrunner "-deletefile|<path of the INI file>"

#include "CCommandExecute.h"
#include "std_str.h"

#include <string>
#include <vector>

namespace {

constexpr int kBadArgument = 106;

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return kBadArgument;
    const std::string argument = argv[1];
    if (argument.find('|') == std::string::npos)
        return kBadArgument;
    std::vector<std::string> tokens;
    STD_SplitA(argument, "|", tokens);
    for (size_t i = 0; i < tokens.size(); ++i) {
        std::string command = tokens[i];
        STD_ToLower(command);
        if (command != "-deletefile")
            continue;
        // Only the command is matched in lower case; the path stays as typed.
        const std::string next = i + 1 < tokens.size() ? tokens[i + 1] : std::string();
        CCommandExecute exe;
        exe.exeCommand("deleteFile", next);
        return 0;
    }
    return 0;
}
