#pragma once
// Turns one sound file into PCM in the engine's format (AudioFormat.h). The decoders are a backend
// the host installs (libsndfile and faad2 on native builds), so another platform can bring its
// own; with none installed every file fails to open with "no audio decoder installed".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace vx {

class AudioDecoder {
  public:
    virtual ~AudioDecoder() = default;

    // Fills `out` with up to `frames` frames; returns the frames written. 0 means the end of the
    // stream (or a read error, which ends it as well).
    virtual size_t read(float* out, size_t frames) = 0;
    // Back to the first frame. False when the stream cannot restart.
    virtual bool rewind() = 0;

    // Opens `path` (a full path) with the installed decoders; null and `error` set on failure.
    static std::unique_ptr<AudioDecoder> open(const std::string& path, std::string* error);
    // What open() goes through: the backend's own open. Installing one (null: none) returns the
    // one it replaces.
    using Opener = std::function<std::unique_ptr<AudioDecoder>(const std::string& path, std::string* error)>;
    static Opener install(Opener opener);
    // Decodes a whole file, up to `maxFrames` (`truncated` tells whether more was left). A file
    // that opens but yields no frame counts as undecodable.
    static std::shared_ptr<PcmBuffer> decodeFile(const std::string& path, std::string* error,
                                                 size_t maxFrames = SIZE_MAX, bool* truncated = nullptr);
};

}  // namespace vx
