/*
 * Finds the first sound track of an MP4 file and turns its boxes into the decoder setup and a flat
 * list of byte ranges, one per sample. readMp4AudioTrack walks the top-level boxes on the file,
 * loads only the moov box into memory and hands it to parseMp4Moov, which offers the trak boxes in
 * turn to readTrack. The parsers work on Bytes, small views into that one buffer, so what must
 * outlive it is copied into the track. Failures travel as a false result plus a reason in why;
 * readTrack returning false with why still empty means the track is not a sound track.
 */
#include "engine/audio/faad/Mp4AudioTrack.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vx {

namespace {

// A bounded view of bytes: every read checks what is left, a failed one leaves it empty.
class Bytes {
  public:
    Bytes() = default;
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t left() const { return size_; }
    bool ok() const { return ok_; }
    const uint8_t* data() const { return data_; }

    bool skip(uint64_t n) {
        if (!ok_ || n > size_) return fail();
        data_ += n;
        size_ -= size_t(n);
        return true;
    }
    // Reads a big-endian number of up to eight bytes: 00 00 01 02 gives 258. A 0 can also mean
    // that the bytes ran out; only ok() tells the two apart.
    uint64_t be(int bytes) {
        if (!ok_ || size_t(bytes) > size_) {
            fail();
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | data_[i];
        data_ += bytes;
        size_ -= size_t(bytes);
        return v;
    }
    uint32_t u32() { return uint32_t(be(4)); }
    // The part is a new view with its own ok flag, and this one moves past it. After a failure the
    // empty part returned still has ok() true, so the failure shows only on this view.
    Bytes take(uint64_t n) {
        if (!ok_ || n > size_) {
            fail();
            return {};
        }
        Bytes part(data_, size_t(n));
        skip(n);
        return part;
    }

  private:
    bool fail() {
        // With size_ at 0 too, later reads of one byte or more fail as well, so a run of reads
        // needs only one ok() check at its end.
        ok_ = false;
        size_ = 0;
        return false;
    }
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool ok_ = true;
};

struct Box {
    uint32_t type = 0;
    Bytes body;
};

constexpr uint32_t fourcc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
           uint32_t(uint8_t(s[3]));
}

// The next box of `in`; false at the end or when its size does not fit what holds it.
bool nextBox(Bytes& in, Box* box) {
    if (in.left() < 8) return false;
    uint64_t size = in.u32();
    box->type = in.u32();
    uint64_t header = 8;
    // A size of 1 says that the real size follows as 64 bits, which makes the header 16 bytes; a
    // size of 0 means the box fills the rest of its container.
    if (size == 1) {
        size = in.be(8);
        header = 16;
    } else if (size == 0) {
        size = in.left() + header;
    }
    // The size counts the header, so a smaller one would make the subtraction wrap. Size 24 with
    // an 8-byte header needs 16 bytes left.
    if (!in.ok() || size < header || size - header > in.left()) return false;
    box->body = in.take(size - header);
    return in.ok();
}

// Takes the view by value, so the caller's position stays put and siblings can be looked up in
// whatever order. When nothing matches, box may hold some other box, so it counts only after true.
bool findBox(Bytes in, uint32_t type, Box* box) {
    while (nextBox(in, box))
        if (box->type == type) return true;
    return false;
}

// A descriptor's length in esds: up to four bytes of seven bits.
bool descriptorLength(Bytes& in, uint64_t* length) {
    *length = 0;
    // The top bit of a byte says that another follows: 81 02 gives 1 * 128 + 2 = 130. After the
    // fourth byte the length stands, whatever that bit says.
    for (int i = 0; i < 4; ++i) {
        const uint64_t b = in.be(1);
        if (!in.ok()) return false;
        *length = (*length << 7) | (b & 0x7f);
        if (!(b & 0x80)) return true;
    }
    return true;
}

// The AudioSpecificConfig out of an esds box's body.
bool readEsds(Bytes esds, std::vector<uint8_t>* config, std::string* why) {
    esds.skip(4);  // version, flags
    uint64_t length = 0;
    if (esds.be(1) != 0x03 || !descriptorLength(esds, &length)) return (*why = "no ES descriptor"), false;
    // An outer length that claims too much is cut to what is there; the AudioSpecificConfig's own
    // length below is refused if it does not fit.
    Bytes es = esds.take(std::min<uint64_t>(length, esds.left()));
    es.skip(2);  // ES_ID
    const uint64_t flags = es.be(1);
    if (flags & 0x80) es.skip(2);         // depends on another stream
    if (flags & 0x40) es.skip(es.be(1));  // a URL
    if (flags & 0x20) es.skip(2);         // OCR stream
    if (es.be(1) != 0x04 || !descriptorLength(es, &length)) return (*why = "no decoder config"), false;
    Bytes dc = es.take(std::min<uint64_t>(length, es.left()));
    const uint64_t objectType = dc.be(1);
    // MPEG-4 audio, or MPEG-2 AAC (main, LC, SSR profiles).
    if (objectType != 0x40 && (objectType < 0x66 || objectType > 0x68))
        return (*why = "not AAC (object type " + std::to_string(objectType) + ")"), false;
    dc.skip(12);  // stream type, buffer size, bit rates
    if (dc.be(1) != 0x05 || !descriptorLength(dc, &length) || length == 0 || length > dc.left())
        return (*why = "no AudioSpecificConfig"), false;
    Bytes asc = dc.take(length);
    if (!dc.ok()) return (*why = "no AudioSpecificConfig"), false;
    // Copies the bytes, since the views point into the moov buffer, which readMp4AudioTrack frees
    // when it returns.
    config->assign(asc.data(), asc.data() + asc.left());
    return true;
}

bool readStsd(Bytes stsd, std::vector<uint8_t>* config, std::string* why) {
    stsd.skip(4);
    if (stsd.u32() == 0) return (*why = "no sample description"), false;
    Box entry;
    if (!nextBox(stsd, &entry)) return (*why = "broken sample description"), false;
    if (entry.type != fourcc("mp4a")) {
        char name[5] = {char(entry.type >> 24), char(entry.type >> 16), char(entry.type >> 8),
                        char(entry.type), 0};
        for (char& c : name)
            if (c && (c < 0x20 || c > 0x7e)) c = '?';
        return (*why = std::string("not AAC (codec '") + name + "')"), false;
    }
    Bytes body = entry.body;
    body.skip(8);  // reserved, data reference index
    const uint64_t version = body.be(2);
    body.skip(18);  // revision, vendor, channels, sample size, compression id, packet size, rate
    // The sound fields end here in version 0; versions 1 and 2 put more before the child boxes,
    // and findBox must start exactly at the first child.
    if (version == 1) body.skip(16);
    if (version == 2) body.skip(36);
    if (!body.ok()) return (*why = "broken mp4a entry"), false;
    Box child;
    if (findBox(body, fourcc("esds"), &child)) return readEsds(child.body, config, why);
    // QuickTime files keep it one level further down.
    Box wave;
    if (findBox(body, fourcc("wave"), &wave) && findBox(wave.body, fourcc("esds"), &child))
        return readEsds(child.body, config, why);
    return (*why = "no esds box"), false;
}

// The time scale and length of mvhd or mdhd.
bool readHeader(Bytes box, uint32_t* timescale, uint64_t* duration) {
    // Version 1 holds the two dates and the length as 64-bit numbers, so 16 bytes come before the
    // time scale instead of 8.
    const uint64_t version = box.be(1);
    box.skip(3);
    if (version == 1) {
        box.skip(16);
        *timescale = box.u32();
        *duration = box.be(8);
    } else {
        box.skip(8);
        *timescale = box.u32();
        *duration = box.u32();
    }
    if (*duration == 0xffffffffu || *duration == std::numeric_limits<uint64_t>::max()) *duration = 0;
    return box.ok() && *timescale > 0;
}

// The first edit that plays media: its start (the priming to skip) and length.
void readEdits(Bytes elst, uint32_t movieScale, uint32_t trackScale, Mp4AudioTrack* track) {
    const uint64_t version = elst.be(1);
    elst.skip(3);
    const uint32_t count = elst.u32();
    for (uint32_t i = 0; i < count && elst.ok(); ++i) {
        const uint64_t length = elst.be(version == 1 ? 8 : 4);
        const uint64_t rawStart = elst.be(version == 1 ? 8 : 4);
        elst.skip(4);  // rate
        if (!elst.ok()) return;
        const bool empty =
            version == 1 ? rawStart == std::numeric_limits<uint64_t>::max() : rawStart == 0xffffffffu;
        if (empty) continue;  // a delay before the media: nothing to skip
        const bool negative = version == 1 ? (rawStart >> 63) != 0 : (rawStart >> 31) != 0;
        // A negative start other than the empty edit's -1 gives up on the list; skip and
        // playLength stay 0, so the whole track plays.
        if (negative) return;
        track->skip = rawStart;
        // The length is in the movie's time scale; 128-bit arithmetic keeps a hostile one in range.
        if (length > 0 && movieScale > 0) {
            // A length of 5000 at a movie scale of 1000 and a track scale of 44100 gives 5000 *
            // 44100 / 1000 = 220500. A result beyond 64 bits becomes 0, which plays to the end.
            const unsigned __int128 scaled = (unsigned __int128)length * trackScale / movieScale;
            track->playLength = scaled > std::numeric_limits<uint64_t>::max() ? 0 : uint64_t(scaled);
        }
        return;
    }
}

// Joins three tables: stsz gives each sample's size, stsc how many samples a chunk holds, and
// chunks where each chunk starts. Counts are checked against the bytes their boxes hold, or the
// file size, before they size a loop or an allocation.
bool buildSampleTable(Bytes stsz, Bytes stsc, Bytes chunks, bool co64, uint64_t fileSize,
                      Mp4AudioTrack* track, std::string* why) {
    stsz.skip(4);
    const uint32_t fixedSize = stsz.u32();
    uint64_t count = stsz.u32();
    if (!stsz.ok()) return (*why = "broken stsz box"), false;
    if (fixedSize == 0 && count > stsz.left() / 4)
        return (*why = "stsz lists more sizes than it holds"), false;
    // A fixed size lists no sizes: no more samples than the file has room for.
    if (fixedSize != 0) count = std::min<uint64_t>(count, fileSize / fixedSize + 1);
    if (count > Mp4AudioTrack::kMaxSamples)
        return (*why = std::to_string(count) + " samples are beyond any sound file's"), false;

    chunks.skip(4);
    const uint32_t chunkCount = chunks.u32();
    const size_t offsetBytes = co64 ? 8 : 4;
    if (!chunks.ok() || chunkCount > chunks.left() / offsetBytes)
        return (*why = "chunk offset box lists more chunks than it holds"), false;

    stsc.skip(4);
    const uint32_t runCount = stsc.u32();
    if (!stsc.ok() || runCount > stsc.left() / 12)
        return (*why = "stsc lists more entries than it holds"), false;
    struct Run {
        uint32_t firstChunk, perChunk;
    };
    std::vector<Run> runs;
    runs.reserve(runCount);
    for (uint32_t i = 0; i < runCount; ++i) {
        const uint32_t first = stsc.u32(), perChunk = stsc.u32();
        stsc.skip(4);
        // First chunks must rise strictly, starting at 1 or more, because the walk below only
        // moves forward through the runs.
        if (first == 0 || (!runs.empty() && first <= runs.back().firstChunk))
            return (*why = "stsc entries out of order"), false;
        runs.push_back({first, perChunk});
    }

    track->samples.clear();
    track->samples.reserve(size_t(count));
    // Each run holds from its first chunk until the next run's. With runs (1, 3) and (4, 2),
    // chunks 1 to 3 have three samples each and chunks from 4 on have two.
    size_t run = 0;
    for (uint32_t chunk = 1; chunk <= chunkCount && track->samples.size() < count; ++chunk) {
        uint64_t offset = chunks.be(int(offsetBytes));
        while (run + 1 < runs.size() && runs[run + 1].firstChunk <= chunk) ++run;
        if (runs.empty() || runs[run].firstChunk > chunk) return (*why = "chunk outside stsc"), false;
        for (uint32_t s = 0; s < runs[run].perChunk && track->samples.size() < count; ++s) {
            const uint32_t size = fixedSize != 0 ? fixedSize : stsz.u32();
            // The sample that crosses the end of the file is listed too, as the last one, so a
            // reader of the list has to expect it.
            track->samples.push_back({offset, size});
            // Past the end of the file (or of any number) the rest cannot be read: the file was cut.
            if (offset > fileSize || size > fileSize - offset) return true;
            // Samples lie back to back in their chunk: sizes 200 and 150 in a chunk at 1000 give
            // offsets 1000 and 1200.
            offset += size;
        }
    }
    if (track->samples.size() < count)
        return (*why = "stsc and the chunk offsets hold fewer samples than stsz"), false;
    return true;
}

bool readTrack(Bytes trak, uint32_t movieScale, uint64_t fileSize, Mp4AudioTrack* track, std::string* why) {
    Box mdia, hdlr, mdhd, minf, stbl, box;
    if (!findBox(trak, fourcc("mdia"), &mdia) || !findBox(mdia.body, fourcc("hdlr"), &hdlr)) return false;
    Bytes handler = hdlr.body;
    handler.skip(8);
    if (handler.u32() != fourcc("soun")) return false;  // not a sound track: look further

    if (!findBox(mdia.body, fourcc("mdhd"), &mdhd) ||
        !readHeader(mdhd.body, &track->timescale, &track->duration))
        return (*why = "broken mdhd box"), false;
    // findBox copies the view it searches, so box can serve as both its source and its result
    // here.
    if (findBox(trak, fourcc("edts"), &box) && findBox(box.body, fourcc("elst"), &box))
        readEdits(box.body, movieScale, track->timescale, track);
    if (!findBox(mdia.body, fourcc("minf"), &minf) || !findBox(minf.body, fourcc("stbl"), &stbl))
        return (*why = "no sample table"), false;
    Box stsd, stsz, stsc, chunks;
    if (!findBox(stbl.body, fourcc("stsd"), &stsd)) return (*why = "no stsd box"), false;
    if (!readStsd(stsd.body, &track->decoderConfig, why)) return false;
    if (!findBox(stbl.body, fourcc("stsz"), &stsz) || !findBox(stbl.body, fourcc("stsc"), &stsc))
        return (*why = "no sample sizes"), false;
    bool co64 = false;
    if (!findBox(stbl.body, fourcc("stco"), &chunks)) {
        co64 = true;
        if (!findBox(stbl.body, fourcc("co64"), &chunks)) return (*why = "no chunk offsets"), false;
    }
    return buildSampleTable(stsz.body, stsc.body, chunks.body, co64, fileSize, track, why);
}

}  // namespace

bool parseMp4Moov(const uint8_t* moovData, size_t size, uint64_t fileSize, Mp4AudioTrack* track,
                  std::string* error) {
    Bytes moov(moovData, size);
    Box mvhd, box;
    uint32_t movieScale = 0;
    uint64_t movieDuration = 0;
    // Without an mvhd box the movie scale stays 0, and readEdits then sets skip but no playLength.
    if (findBox(moov, fourcc("mvhd"), &mvhd)) readHeader(mvhd.body, &movieScale, &movieDuration);
    std::string why;
    Bytes boxes = moov;
    while (nextBox(boxes, &box)) {
        if (box.type != fourcc("trak")) continue;
        *track = Mp4AudioTrack{};
        if (readTrack(box.body, movieScale, fileSize, track, &why)) return true;
        if (!why.empty()) break;  // a sound track, but a broken one
    }
    if (error) *error = why.empty() ? "no sound track" : why;
    return false;
}

bool readMp4AudioTrack(std::FILE* file, uint64_t fileSize, Mp4AudioTrack* track, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Top-level boxes are walked on the file itself: the media data may be most of it.
    uint64_t at = 0;
    while (at + 8 <= fileSize) {
        uint8_t header[16];
        if (std::fseek(file, long(at), SEEK_SET) != 0 || std::fread(header, 1, 8, file) != 8) break;
        uint64_t size =
            uint64_t(header[0]) << 24 | uint64_t(header[1]) << 16 | uint64_t(header[2]) << 8 | header[3];
        const uint32_t type =
            uint32_t(header[4]) << 24 | uint32_t(header[5]) << 16 | uint32_t(header[6]) << 8 | header[7];
        uint64_t headerSize = 8;
        if (size == 1) {
            if (std::fread(header + 8, 1, 8, file) != 8) break;
            size = 0;
            for (int i = 8; i < 16; ++i) size = (size << 8) | header[i];
            headerSize = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        // A smaller size would wrap the body length below, and a 64-bit size of 0 would keep the
        // walk on the same box for good.
        if (size < headerSize) return fail("broken box at byte " + std::to_string(at));
        if (type == fourcc("moov")) {
            if (size > fileSize - at) return fail("cut short inside the moov box");
            if (size - headerSize > Mp4AudioTrack::kMaxMoovBytes)
                return fail("moov box of " + std::to_string(size) + " bytes is beyond any sound file's");
            std::vector<uint8_t> moov(size_t(size - headerSize));
            if (std::fread(moov.data(), 1, moov.size(), file) != moov.size())
                return fail("read error in the moov box");
            return parseMp4Moov(moov.data(), moov.size(), fileSize, track, error);
        }
        if (size > fileSize - at) break;  // a box running past the end: the file was cut
        at += size;
    }
    return fail("no moov box (cut short, or not an MP4 file)");
}

}  // namespace vx
