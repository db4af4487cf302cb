/*
 * Gathers the faults of one decoding pass and logs a damaged file once per path. A backend calls
 * startPass(), then note() and produced() while decoding, and finally reportAtEnd(), which also
 * checks for missing frames.
 */
#include "engine/audio/DecodeDamage.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/audio/AudioFormat.h"
#include "engine/base/Log.h"

namespace vx {

namespace {
// Stream workers decode as well as the engine thread, so the shared set is locked.
bool firstReportOf(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    return reported.insert(path).second;
}
}  // namespace

void DecodeDamage::startPass(uint64_t expectedFrames, uint64_t toleranceFrames) {
    expectedFrames_ = expectedFrames;
    toleranceFrames_ = toleranceFrames;
    framesThisPass_ = 0;
    first_.clear();
}

void DecodeDamage::note(const std::string& what) {
    if (first_.empty()) first_ = what;
}

void DecodeDamage::reportAtEnd(const std::string& path) {
    // Adding the tolerance avoids an unsigned subtraction that would wrap when a pass yields more
    // than expected.
    if (first_.empty() && expectedFrames_ > framesThisPass_ + toleranceFrames_)
        first_ = stringFormat("cut short, %.2f s expected", double(expectedFrames_) / kAudioSampleRate);
    if (first_.empty() || !firstReportOf(path)) return;
    logWarn("AudioDecoder: sound file \"%s\" is damaged (%s); only the first %.2f s play", path.c_str(),
            first_.c_str(), double(framesThisPass_) / kAudioSampleRate);
}

// Takes the larger allowance: 1024-frame codec blocks at 22050 Hz give 4 * 1024 * 2 = 8192 engine
// frames, above the fixed 3528.
uint64_t decodeShortfallTolerance(int codecFrameSize, int sourceRate) {
    auto tolerance = static_cast<uint64_t>(kDecodeShortfallSeconds * kAudioSampleRate);
    if (codecFrameSize > 0 && sourceRate > 0)
        tolerance =
            std::max<uint64_t>(tolerance, uint64_t(kDecodeShortfallCodecFrames) * uint64_t(codecFrameSize) *
                                              kAudioSampleRate / uint64_t(sourceRate));
    return tolerance;
}

}  // namespace vx
