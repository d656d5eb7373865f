/*
 * Reads whole files into heap buffers, writes buffers out and reports file sizes. The path-based
 * reader opens a stream and hands it to the stream-based one, which measures, rewinds, reads and
 * closes it. The wide variants touch no file and return fixed results.
 */
#include "std_file.h"

#include "std_path.h"

#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace {

// Length of an open stream, or -1 when it cannot be told or does not fit
// the 32-bit sizes.
int64_t streamSize(FILE* stream)
{
    if (fseeko(stream, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(stream);
    if (end < 0 || end > STD_FILE_MaxBufferSize)
        return -1;
    return end;
}

int sizeOf(const std::string& path, const char* mode)
{
    FILE* stream = STD_FILE_OpenA(path, mode);
    if (!stream)
        return 0;
    const int64_t size = streamSize(stream);
    std::fclose(stream);
    return size < 0 ? 0 : static_cast<int>(size);
}

} // namespace

char* STD_FILE_ReadBufA(std::string path, int* length)
{
    STD_PATH_FormatA(path);
    FILE* stream = STD_FILE_OpenA(path, "rb");
    if (!stream)
        return nullptr;
    return STD_FILE_ReadBufImp(stream, length);
}

char* STD_FILE_ReadBufW(std::wstring path, int*)
{
    STD_PATH_FormatW(path);
    return nullptr;
}

// Owns the stream from here on and closes it on each path. The caller releases the result with
// free; *length is written only on success.
char* STD_FILE_ReadBufImp(FILE* stream, int* length)
{
    if (!stream)
        return nullptr;
    const int64_t size = streamSize(stream);
    if (size <= 0) {
        std::fclose(stream);
        return nullptr;
    }
    std::rewind(stream);
    const size_t n = static_cast<size_t>(size);
    // The extra zero byte lets callers treat the buffer as a C string: a 5-byte file gets 6 bytes,
    // the last one 0.
    char* buffer = static_cast<char*>(std::malloc(n + 1));
    if (!buffer) {
        std::fclose(stream);
        return nullptr;
    }
    std::memset(buffer, 0, n + 1);
    const size_t got = std::fread(buffer, 1, n, stream);
    (void)got; // a short read leaves zeros behind
    std::fclose(stream);
    if (length)
        *length = static_cast<int>(size);
    return buffer;
}

bool STD_FILE_WriteBufA(std::string path, const void* data, int length)
{
    STD_PATH_FormatA(path);
    FILE* stream = STD_FILE_OpenA(path, "wb");
    if (!stream)
        return false;
    // A short write (disk full) is a failure, not a success.
    bool written = true;
    // One item of `length` bytes makes fwrite return 1 only for a complete write. Null data or no
    // length leaves an empty file and counts as success.
    if (data && length > 0)
        written = std::fwrite(data, static_cast<size_t>(length), 1, stream) == 1;
    // Buffered bytes may reach the disk only here, so a failing close also means lost data.
    if (std::fclose(stream) != 0)
        written = false;
    return written;
}

bool STD_FILE_WriteBufW(std::wstring path, const void*, int)
{
    STD_PATH_FormatW(path);
    return false;
}

int STD_FILE_GetFileSizeA(std::string path)
{
    return sizeOf(path, "r");
}

int STD_FILE_GetFileSizeW(std::wstring)
{
    return 0;
}

int STD_FILE_CalcSizeA(std::string path)
{
    return sizeOf(path, "rb");
}

int STD_FILE_CalcSizeW(std::wstring)
{
    return 0;
}
