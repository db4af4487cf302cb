#pragma once
// Sound fixtures and signal measures shared by the audio tests: WAV files written on the spot, and
// the committed one-second 440 Hz tones in tests/fixtures/audio (see make-fixtures.sh there).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace vxtest::audio {

inline std::string fixture(const std::string& name) {
    return std::string(VX_FIXTURE_DIR) + "/audio/" + name;
}

// `frames` frames of a sine, the same on every channel, as 16-bit samples.
inline std::vector<int16_t> sine(double hz, double amplitude, int rate, int channels, size_t frames) {
    std::vector<int16_t> out;
    out.reserve(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(std::lround(v * 32767.0)));
    }
    return out;
}

// A canonical 16-bit PCM WAV file.
inline std::string wavBytes(const std::vector<int16_t>& samples, int rate, int channels) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(char(v & 0xff));
        out.push_back(char(v >> 8));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

// What the decoder makes of a 16-bit sample.
inline float pcmValue(int16_t s) {
    return static_cast<float>(s) / 32768.0f;
}

// Root mean square of one channel of interleaved stereo, over frames [begin, end).
inline double rms(const std::vector<float>& stereo, int channel, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += double(stereo[2 * i + channel]) * stereo[2 * i + channel];
    return end > begin ? std::sqrt(sum / double(end - begin)) : 0.0;
}

// Frequency from rising zero crossings of one channel over frames [begin, end).
inline double frequency(const std::vector<float>& stereo, int channel, size_t begin, size_t end, int rate) {
    size_t first = 0, last = 0, count = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        if (stereo[2 * (i - 1) + channel] < 0.0f && stereo[2 * i + channel] >= 0.0f) {
            if (count == 0) first = i;
            last = i;
            ++count;
        }
    }
    return count > 1 ? double(count - 1) * rate / double(last - first) : 0.0;
}

}  // namespace vxtest::audio
