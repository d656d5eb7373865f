#pragma once

#include <sys/stat.h>

#include <functional>

namespace kz {

// Copies the content of in, from its start, into out, an empty file, and
// keeps its holes: only the ranges that hold data (SEEK_DATA) are written
// and the size is set at the end, so the copy of a sparse file takes no
// more blocks than the file. In-kernel copies first, read and write where
// the file systems refuse them. progress, when given, hears of every
// range done, written or skipped, in bytes; known, when given, is in's
// fstat. False with errno set when a read or write failed. Used by the
// library and by its copy helper.
bool copyFileData(int in, int out, const std::function<void(unsigned long long)>& progress = {},
    const struct stat* known = nullptr);

// Overwrites length bytes of an open file from offset with zeros;
// unsynced. False with errno set when a write failed.
bool zeroRange(int fd, long long offset, long long length);
// Overwrites the ranges of an open file that hold data with zeros (a hole
// holds nothing, and writing it would only take blocks); unsynced. False
// with errno set when a write failed.
bool zeroFileData(int fd);

// The ranges of an open file that hold data, from its start: each as
// (offset, length), found with SEEK_DATA and SEEK_HOLE (the whole file
// where its blocks cover its size, or the file system cannot tell); st is
// the file's fstat. False with errno set on an error.
bool forEachDataRange(int fd, const std::function<bool(long long offset, long long length)>& range);
bool forEachDataRange(int fd, const struct stat& st,
    const std::function<bool(long long offset, long long length)>& range);

} // namespace kz
