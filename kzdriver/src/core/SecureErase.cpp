/*
 * Splits a path into its parent folder and last component and lets a ConfinedFolder of the parent
 * erase that one name; a path without a usable last component gives false before any erase is
 * tried.
 */
#include "SecureErase.h"

#include "ConfinedFolder.h"

namespace kz {

namespace {

// The folder before the last component, and that component.
bool divide(const std::string& path, std::string* folder, std::string* name)
{
    std::string clean = path;
    // "/a/b//" becomes "/a/b"; "/" alone is kept and leaves an empty name, which is refused.
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    const auto slash = clean.rfind('/');
    if (slash == std::string::npos) {
        *folder = ".";
        *name = clean;
    } else {
        *folder = slash == 0 ? "/" : clean.substr(0, slash);
        *name = clean.substr(slash + 1);
    }
    return !name->empty() && *name != "." && *name != "..";
}

} // namespace

bool shredFile(const std::string& path)
{
    std::string folder, name;
    return divide(path, &folder, &name) && ConfinedFolder(folder).shred(name);
}

bool shredTree(const std::string& path)
{
    std::string folder, name;
    return divide(path, &folder, &name) && ConfinedFolder(folder).shredTree(name);
}

} // namespace kz
