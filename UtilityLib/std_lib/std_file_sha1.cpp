/*
 * Computes SHA-1 digests of memory, strings and files, as raw bytes and as lowercase hex text.
 * Input is cut into 64-byte blocks that each update a five-word state, then a padded tail closes
 * the message. The string and file functions feed the memory-based one; the wide file variant
 * reads nothing and reports failure.
 */
#include "std_file.h"

#include "std_str.h"

#include <cstdlib>
#include <cstring>

namespace {

// n must lie between 1 and 31, since a shift by 32 is undefined; the calls here use 1, 5 and 30.
uint32_t rotl(uint32_t v, int n)
{
    return (v << n) | (v >> (32 - n));
}

void sha1Block(uint32_t h[5], const unsigned char* block)
{
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
        // Words are read big-endian whatever the host order: bytes 61 62 63 80 become 0x61626380.
        // Widening before the shift avoids shifting into a sign bit.
        w[i] = (uint32_t(block[i * 4]) << 24) | (uint32_t(block[i * 4 + 1]) << 16)
            | (uint32_t(block[i * 4 + 2]) << 8) | uint32_t(block[i * 4 + 3]);
    }
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = t;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

// SHA-1 (FIPS 180-4) of `length` bytes in one call.
void sha1(const unsigned char* data, size_t length, unsigned char out[20])
{
    uint32_t h[5] = { 0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0 };
    size_t i = 0;
    for (; i + 64 <= length; i += 64)
        sha1Block(h, data + i);
    unsigned char tail[128] = {};
    const size_t rest = length - i;
    // memcpy must not be given a null `data`, which is possible when the length is 0.
    if (rest)
        std::memcpy(tail, data + i, rest);
    tail[rest] = 0x80;
    // The padding needs one 0x80 byte and eight length bytes: 55 bytes left over give 64 and fit
    // one block, 56 give 65 and take two.
    const size_t tailLength = rest + 9 <= 64 ? 64 : 128;
    const uint64_t bits = uint64_t(length) * 8;
    // The bit count is stored big-endian at the very end; a 3-byte message puts 24 in the last
    // byte.
    for (int k = 0; k < 8; ++k)
        tail[tailLength - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
    sha1Block(h, tail);
    if (tailLength == 128)
        sha1Block(h, tail + 64);
    for (int k = 0; k < 5; ++k) {
        out[k * 4] = static_cast<unsigned char>(h[k] >> 24);
        out[k * 4 + 1] = static_cast<unsigned char>(h[k] >> 16);
        out[k * 4 + 2] = static_cast<unsigned char>(h[k] >> 8);
        out[k * 4 + 3] = static_cast<unsigned char>(h[k]);
    }
}

} // namespace

// A digest handed out comes from new[], so the caller releases it with delete[]; digestLength is
// written only when digest is requested.
std::string STD_FILE_CalcSha1A(const void* data, int length, void** digest, int* digestLength)
{
    unsigned char sum[20] = {};
    sha1(static_cast<const unsigned char*>(data), length > 0 ? size_t(length) : 0, sum);
    if (digest) {
        auto* copy = new unsigned char[20];
        std::memcpy(copy, sum, 20);
        *digest = copy;
        if (digestLength)
            *digestLength = 20;
    }
    std::string text;
    for (unsigned char byte : sum)
        text += STD_FormatA("%02x", byte);
    return text;
}

std::wstring STD_FILE_CalcSha1W(const void* data, int length, void** digest, int* digestLength)
{
    return STD_CA2W(STD_FILE_CalcSha1A(data, length, digest, digestLength));
}

std::string STD_FILE_CalcStringSha1A(std::string text)
{
    return STD_FILE_CalcSha1A(text.data(), static_cast<int>(text.size()), nullptr, nullptr);
}

std::string STD_FILE_CalcDomainPathSha1A(std::string domain, std::string path)
{
    domain += "-";
    domain += path;
    return STD_FILE_CalcStringSha1A(domain);
}

// An empty file yields no buffer and so reports false, leaving both outputs untouched.
bool STD_FILE_CalcFileSha1A(std::string path, void*& digest, int& digestLength)
{
    int length = 0;
    char* buffer = STD_FILE_ReadBufA(path, &length);
    if (!buffer)
        return false;
    void* out = nullptr;
    int outLength = 0;
    STD_FILE_CalcSha1A(buffer, length, &out, &outLength);
    std::free(buffer);
    digest = out;
    digestLength = outLength;
    return true;
}

bool STD_FILE_CalcFileSha1W(std::wstring, void*&, int&)
{
    return false;
}
