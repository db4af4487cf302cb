#include "engine/audio/sndfile/OggVorbisHeaders.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace vx {

namespace {

// More header than this is refused rather than buffered: a comment header may carry a cover
// picture, but not a file's worth of them.
constexpr long kMaxHeaderBytes = 16L << 20;
constexpr long kReadBytes = 4096;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Everything libogg and libvorbis hold, freed however the check ends.
struct Headers {
    ogg_sync_state sync;
    ogg_stream_state stream;
    vorbis_info info;
    vorbis_comment comment;
    bool streamStarted = false;
    Headers() {
        ogg_sync_init(&sync);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Headers() {
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        if (streamStarted) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;
};

}  // namespace

bool oggVorbisHeadersDecode(const std::string& path, std::string* why) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return true;  // libsndfile says why it cannot open it
    char magic[4] = {};
    if (std::fread(magic, 1, sizeof magic, file.get()) != sizeof magic || std::memcmp(magic, "OggS", 4) != 0)
        return true;
    std::rewind(file.get());

    auto fail = [&](const char* what) {
        if (why) *why = std::string("damaged Ogg Vorbis header (") + what + ")";
        return false;
    };
    Headers h;
    long read = 0;
    // The next page of the first logical stream; false at the end of the file or the bound.
    auto nextPage = [&](ogg_page& page) {
        for (;;) {
            const int got = ogg_sync_pageout(&h.sync, &page);
            if (got == 1 && (!h.streamStarted || ogg_page_serialno(&page) == h.stream.serialno)) return true;
            if (got != 0) continue;  // another logical stream's page, or bytes skipped to the next page
            if (read >= kMaxHeaderBytes) return false;
            char* buffer = ogg_sync_buffer(&h.sync, kReadBytes);
            if (!buffer) return false;
            const size_t n = std::fread(buffer, 1, size_t(kReadBytes), file.get());
            if (n == 0) return false;
            ogg_sync_wrote(&h.sync, long(n));
            read += long(n);
        }
    };

    ogg_page page;
    if (!nextPage(page)) return true;  // no whole page: libsndfile refuses it without Vorbis
    ogg_stream_init(&h.stream, ogg_page_serialno(&page));
    h.streamStarted = true;
    if (ogg_stream_pagein(&h.stream, &page) != 0) return true;
    ogg_packet packet;
    if (ogg_stream_packetout(&h.stream, &packet) != 1) return true;
    // Only a Vorbis identification header makes this a Vorbis stream (Opus, FLAC... go on as they are).
    if (packet.bytes < 7 || packet.packet[0] != 1 || std::memcmp(packet.packet + 1, "vorbis", 6) != 0)
        return true;
    if (!packet.b_o_s) return fail("the first packet does not begin the stream");
    if (vorbis_synthesis_headerin(&h.info, &h.comment, &packet) != 0)
        return fail("the identification header does not decode");
    for (int n = 0; n < 2;) {
        const int got = ogg_stream_packetout(&h.stream, &packet);
        if (got < 0) return fail("a header page is missing");
        if (got == 0) {
            if (!nextPage(page))
                return fail(read >= kMaxHeaderBytes ? "the headers are larger than 16 MB"
                                                    : "the file ends within the headers");
            if (ogg_stream_pagein(&h.stream, &page) != 0) return fail("a header page does not belong");
            continue;
        }
        if (vorbis_synthesis_headerin(&h.info, &h.comment, &packet) != 0)
            return fail(n == 0 ? "the comment header does not decode" : "the setup header does not decode");
        ++n;
    }
    return true;
}

}  // namespace vx
