/*
 * Inflates a zlib stream, or one or more gzip members in a row, through a fixed buffer on the
 * stack. Input is fed in slices, and each chunk produced is appended once it is known to fit the
 * limit. Every way out of the loop passes inflateEnd, and a failure leaves the output empty.
 */
#include "engine/platform/zlib/ZlibInflater.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace vx {

bool ZlibInflater::inflateStream(const uint8_t* data, size_t size, bool gzip, size_t maxOutput,
                                 std::vector<uint8_t>& out, std::string& error) const {
    z_stream zs{};
    // 15 is the largest window, so any stream fits; adding 16 makes zlib expect a gzip wrapper and
    // check its trailer.
    if (inflateInit2(&zs, gzip ? 15 + 16 : 15) != Z_OK) {
        error = "cannot start inflating";
        return false;
    }
    out.clear();
    const uint8_t* in = data;
    size_t inLeft = size;
    uint8_t chunk[16384];
    bool ended = false;
    const char* why = nullptr;
    while (!why) {
        // avail_in is a uInt, narrower than size_t on 64-bit hosts, so longer input goes in by
        // turns.
        if (zs.avail_in == 0 && inLeft > 0) {
            uInt n = uInt(std::min<size_t>(inLeft, UINT_MAX));
            zs.next_in = const_cast<Bytef*>(in);
            zs.avail_in = n;
            in += n;
            inLeft -= n;
        }
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        int rc = ::inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof chunk - zs.avail_out;
        // Tested before appending, so out never outgrows maxOutput; exactly maxOutput bytes still
        // pass.
        if (out.size() + produced > maxOutput) {
            why = "inflated data too large";
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            size_t rest = zs.avail_in + inLeft;
            // Another gzip member follows: keep going; anything else after the end is ignored.
            // (The input is contiguous, so next_in reaches past what was fed so far.)
            if (gzip && rest >= 2 && isGzip(zs.next_in, rest)) {
                // The reset keeps next_in and avail_in, so the next round starts at the new
                // member's header.
                if (inflateReset(&zs) != Z_OK) why = "cannot continue inflating";
                continue;
            }
            ended = true;
            break;
        }
        if (rc == Z_NEED_DICT)
            why = "needs a preset dictionary";
        else if (rc == Z_DATA_ERROR)
            why = "corrupt compressed data";
        else if (rc == Z_MEM_ERROR)
            why = "out of memory";
        else if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inLeft == 0)
            why = "compressed data is truncated";
        else if (rc != Z_OK && rc != Z_BUF_ERROR)
            why = "cannot inflate";
    }
    inflateEnd(&zs);
    if (!ended) {
        error = why ? why : "compressed data is truncated";
        out.clear();
        return false;
    }
    return true;
}

}  // namespace vx
