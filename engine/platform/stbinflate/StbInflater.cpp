/*
 * Inflates a whole zlib stream or gzip member in one call to stb_image's decoder. For gzip, the
 * header is stepped over and the CRC-32 and length are taken from the last eight bytes first; the
 * decoder then gets only the raw deflate data between. The result is compared with both values at
 * the end.
 */
#include "engine/platform/stbinflate/StbInflater.h"

#include <cstdint>
#include <cstdlib>

// The engine's stb configuration before stb's header, as every unit that includes it has it.
#include "engine/platform/stb/StbConfig.h"
// (kept apart so the include sorter leaves the order)
#include <stb_image.h>

namespace vx {

namespace {

// Table-driven, a byte at a time, low bit first. No bytes at all give 0, as the starting value and
// the final inversion cancel out.
uint32_t crc32(const uint8_t* data, size_t size) {
    static uint32_t table[256];
    static bool built = false;
    if (!built) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        built = true;
    }
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Where the deflate data of a gzip member starts, or 0 when the header is bad.
size_t gzipBodyStart(const uint8_t* d, size_t size) {
    // A fixed header of 10 bytes and a trailer of 8 make 18 the least a member can have.
    if (size < 18 || d[2] != 8) return 0;
    const uint8_t flags = d[3];
    size_t at = 10;
    if (flags & 4) {  // FEXTRA
        if (at + 2 > size) return 0;
        at += 2 + (size_t(d[at]) | size_t(d[at + 1]) << 8);
    }
    for (uint8_t bit : {uint8_t(8), uint8_t(16)}) {  // FNAME, FCOMMENT: zero-terminated
        if (!(flags & bit)) continue;
        while (at < size && d[at] != 0) ++at;
        ++at;
    }
    if (flags & 2) at += 2;  // FHCRC
    // The steps above may run past the end; this one test, which also keeps room for the trailer,
    // catches them all.
    return at + 8 <= size ? at : 0;
}

}  // namespace

bool StbInflater::inflateStream(const uint8_t* data, size_t size, bool gzip, size_t maxOutput,
                                std::vector<uint8_t>& out, std::string& error) const {
    auto fail = [&](const char* why) {
        error = why;
        return false;
    };
    if (size > size_t(INT32_MAX)) return fail("inflated data too large");

    const uint8_t* body = data;
    size_t bodySize = size;
    uint32_t wantCrc = 0, wantSize = 0;
    if (gzip) {
        const size_t start = gzipBodyStart(data, size);
        if (start == 0) return fail("corrupt gzip header");
        wantCrc = le32(data + size - 8);
        wantSize = le32(data + size - 4);
        if (wantSize > maxOutput) return fail("inflated data too large");
        body = data + start;
        bodySize = size - start - 8;
    }
    int length = 0;
    // The size passed is a first guess, not a limit: stb grows the buffer when it is too small.
    // The last argument has it parse a zlib header, which a gzip body lacks.
    char* raw = stbi_zlib_decode_malloc_guesssize_headerflag(
        reinterpret_cast<const char*>(body), int(bodySize), gzip ? int(wantSize) + 1 : 16384, &length, !gzip);
    if (!raw) return fail("corrupt or truncated data");
    out.assign(reinterpret_cast<uint8_t*>(raw), reinterpret_cast<uint8_t*>(raw) + length);
    std::free(raw);
    if (out.size() > maxOutput) return fail("inflated data too large");
    if (gzip && (uint32_t(out.size()) != wantSize || crc32(out.data(), out.size()) != wantCrc))
        return fail("corrupt or truncated data");
    return true;
}

}  // namespace vx
