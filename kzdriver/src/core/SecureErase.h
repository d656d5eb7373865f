#pragma once

#include <string>

namespace kz {

// Overwrites a file's bytes with zeros, syncs and removes it.
bool shredFile(const std::string& path);
// shredFile for every file of a tree, then removes the tree.
bool shredTree(const std::string& path);

} // namespace kz
