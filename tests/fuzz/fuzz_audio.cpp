// Sound files through the native decoder set (libsndfile, and faad2 behind our MP4 reader): any
// bytes open or fail cleanly, and an opened file is read to its end (bounded) and rewound.
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    const std::string& path = vxfuzz::writeScratch(data, size, ".snd");
    std::string error;
    auto decoder = vx::AudioDecoder::open(path, &error);
    if (!decoder) return 0;
    std::vector<float> buf(4096 * 2);
    for (int i = 0; i < 64 && decoder->read(buf.data(), 4096) > 0; ++i) {
    }
    if (decoder->rewind()) decoder->read(buf.data(), 4096);
    return 0;
}
