#pragma once

// The file functions of cachesweep: the sweep of the backup cache folder
// and small helpers of its own (cachesweep shares no code with kadropro).

#include <string>

// Name of the backup cache folder in the user's home folder.
extern const char* const kBackupCacheName;

// HOME when set and not empty, else the home directory of the account
// record; empty when neither is known.
std::string home_dir();
// The home folder + "/Vestrel_backup_cache"; empty without a home folder.
std::string backup_cache_path();
// The local time as 14 digits, YYYYMMDDhhmmss.
std::string time_stamp();
// Removes a path and everything beneath it with file-system calls; links
// are removed as links and never followed. A missing path is no error.
void remove_tree(const std::string& path);
// Renames the cache folder with a time stamp, removes it and returns the
// line cachesweep prints (newline included).
std::string sweep_backup_cache();
// Sweeps, prints the line and ends the process with status 0.
[[noreturn]] void deleteDir();

bool is_dir(const char* path); // without following links
bool is_file(const char* path); // without following links
bool is_special_dir(const char* name);
// folder + "/" (unless it already ends with one) + name, into `output`.
const char* get_file_path(const char* folder, const char* name, std::string& output);
// Empties a folder tree of its regular files and folders (the folder itself
// stays, links and other entries too); a regular file is removed.
void delete_file(const char* path);
int test();
void closeProgram();
