#pragma once

#include <string>

namespace kz {

// The entry named by the last component of path, in the folder before it
// (trusted, reached as it is): see ConfinedFolder::shred and shredTree.
// Paths below a device folder go through a ConfinedFolder of the device.
bool shredFile(const std::string& path);
bool shredTree(const std::string& path);

} // namespace kz
