/*
 * Walks the top-level chunks of a RIFF WAVE file and the entries inside each LIST, and refuses the
 * file at the first entry that claims more bytes than the file holds. Reader fetches little-endian
 * words at absolute offsets, so the walk alone keeps the position. A file that cannot be opened,
 * is not WAVE or runs out of bytes passes.
 */
#include "engine/audio/sndfile/RiffListCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace vx {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Only the chunk headers are read, a few bytes each, however large the file.
class Reader {
  public:
    explicit Reader(std::FILE* f) : f_(f) {
        // If the seek fails, size_ stays 0, every u32 call fails and the file passes.
        if (std::fseek(f_, 0, SEEK_END) == 0) size_ = std::ftell(f_);
    }
    long size() const { return size_; }
    bool u32(long at, uint32_t& out) const {
        uint8_t b[4];
        if (at < 0 || at + 4 > size_ || std::fseek(f_, at, SEEK_SET) != 0 || std::fread(b, 1, 4, f_) != 4)
            return false;
        out = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }

  private:
    std::FILE* f_;
    long size_ = 0;
};

// Packs the characters in the byte order u32 uses, so a word from the file compares directly with
// a tag.
constexpr uint32_t tag(const char (&t)[5]) {
    return uint32_t(uint8_t(t[0])) | uint32_t(uint8_t(t[1])) << 8 | uint32_t(uint8_t(t[2])) << 16 |
           uint32_t(uint8_t(t[3])) << 24;
}

}  // namespace

bool riffListsSound(const std::string& path, std::string* why) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return true;  // libsndfile says why it cannot open it
    const Reader r(file.get());
    uint32_t riff = 0, wave = 0;
    if (!r.u32(0, riff) || !r.u32(8, wave) || riff != tag("RIFF") || wave != tag("WAVE")) return true;
    const long end = r.size();
    long pos = 12;
    for (int chunks = 0; chunks < 4096 && pos + 8 <= end; ++chunks) {
        uint32_t id = 0, size = 0;
        if (!r.u32(pos, id) || !r.u32(pos + 4, size)) break;
        pos += 8;
        if (id != tag("LIST")) {
            pos += long(size) + long(size & 1);
            continue;
        }
        // The entries, as libsndfile reads them: markers without a size, a data marker (where
        // the walk of chunks goes on), sizes checked against what is left of the LIST.
        const long length = std::min<long>(long(size), end - pos);
        // Here read counts towards length while at is the file offset.
        long read = 0, at = pos;
        bool dataInside = false;
        while (read < length && at + 4 <= end) {
            uint32_t marker = 0;
            r.u32(at, marker);
            at += 4;
            read += 4;
            if (marker == tag("adtl") || marker == tag("INFO")) continue;
            if (marker == tag("data")) {
                dataInside = true;
                // Steps back onto the marker, so the outer walk reads it as a chunk id followed by
                // its size.
                at -= 4;
                break;
            }
            if (marker == 0 || marker == tag("exif")) break;
            uint32_t entry = 0;
            if (!r.u32(at, entry)) break;
            at += 4;
            read += 4;
            if (static_cast<long>(entry) > end) {
                if (why)
                    *why = "damaged WAV (a LIST entry claims " + std::to_string(entry) +
                           " bytes, the file holds " + std::to_string(end) + ")";
                return false;
            }
            entry += entry & 1;
            // An entry that overruns only its LIST ends that LIST, not the check. With length 20
            // and read at 12, an entry of 7 rounds to 8 and fits; one of 9 rounds to 10 and stops
            // here.
            if (read + long(entry) > length) break;
            at += long(entry);
            read += long(entry);
        }
        pos = dataInside ? at : pos + length;
    }
    return true;
}

}  // namespace vx
