#pragma once
// The few MP4 boxes an AAC sound file needs, read with every size and count taken as hostile: the
// first sound track's AudioSpecificConfig (stsd mp4a/esds), where each of its samples lies (stsz,
// stsc, stco/co64), its time scales and length (mvhd, mdhd) and the edit list (elst) that says how
// many priming samples to skip and how long the sound plays.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vx {

struct Mp4AudioTrack {
    struct Sample {
        uint64_t offset;
        uint32_t size;
    };
    std::vector<uint8_t> decoderConfig;  // the AudioSpecificConfig
    std::vector<Sample> samples;         // in decoding order
    uint32_t timescale = 0;              // the track's (mdhd), in units per second
    uint64_t duration = 0;               // the track's length in its time scale, 0 when unknown
    // From the edit list, in the track's time scale: the priming to skip, and how much plays after
    // it (0: to the end).
    uint64_t skip = 0;
    uint64_t playLength = 0;

    // Most samples a track may list (about six hours of AAC at 44.1 kHz).
    static constexpr size_t kMaxSamples = size_t(1) << 20;
    // Largest moov box read into memory.
    static constexpr uint64_t kMaxMoovBytes = 16u << 20;
};

// Reads `file` (of `fileSize` bytes); false with `error` set when it holds no AAC sound track.
bool readMp4AudioTrack(std::FILE* file, uint64_t fileSize, Mp4AudioTrack* track, std::string* error);
// The same on bytes in memory (the moov box alone may stand for the file when tests build one).
bool parseMp4Moov(const uint8_t* moov, size_t size, uint64_t fileSize, Mp4AudioTrack* track,
                  std::string* error);

}  // namespace vx
