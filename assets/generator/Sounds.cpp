// Short synthesised sound effects and the background music, encoded with the FFmpeg command-line
// tool (MP3 through LAME, M4A through FFmpeg's AAC encoder) with bit-exact flags, so every run
// gives the same bytes. Loops are rendered circularly, so they repeat without a click.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Pack.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

// Every length in seconds is turned into samples with this rate, and writeWav puts the same figure
// in the header, so pitch and duration stay right if it changes.
constexpr int kRate = 44100;
using Buffer = std::vector<float>;

Buffer make(double seconds) {
    return Buffer(static_cast<size_t>(seconds * kRate), 0.f);
}

// Adds a note into a circular buffer (its tail wraps round to the start of a loop).
void addWrapped(Buffer& b, double start, double dur, const std::function<double(double)>& f) {
    // The modulo carries samples past the end back to the start. A 0.03 s droplet placed at 1.99 s
    // in a 2 s loop puts its first 0.01 s at the end and the other 0.02 s at the beginning. f gets
    // the time since the note began, not the position in the loop.
    size_t n = static_cast<size_t>(dur * kRate), s = static_cast<size_t>(start * kRate);
    for (size_t i = 0; i < n; ++i) b[(s + i) % b.size()] += static_cast<float>(f(double(i) / kRate));
}

// Mixes in a note like addWrapped, but drops what runs past the end, which suits one-shot effects.
// It calls f once per sample in rising time order, which shutter's random source depends on.
void add(Buffer& b, double start, double dur, const std::function<double(double)>& f) {
    size_t n = static_cast<size_t>(dur * kRate), s = static_cast<size_t>(start * kRate);
    for (size_t i = 0; i < n && s + i < b.size(); ++i) b[s + i] += static_cast<float>(f(double(i) / kRate));
}

double env(double t, double attack, double decay) {
    return (t < attack ? t / attack : 1.0) * std::exp(-(t > attack ? t - attack : 0) / decay);
}

// Scales the loudest sample to peak, so levels inside a synth matter only relative to each other.
// The tiny starting maximum keeps a silent buffer from dividing by zero.
void normalise(Buffer& b, double peak) {
    float m = 1e-6f;
    for (float v : b) m = std::max(m, std::fabs(v));
    for (float& v : b) v = static_cast<float>(v / m * peak);
}

// Noise with a one-pole low-pass and high-pass: a cheap band of hiss. Cross-faded into itself
// at the end so it loops smoothly.
Buffer noiseLoop(double seconds, double lowCut, double highCut, uint64_t seed,
                 const std::function<double(double)>& amp) {
    // The extra 0.1 s of noise (4410 samples) is the material for the cross-fade. The loop must be
    // at least that long, because the fade writes that many samples of the result.
    size_t n = static_cast<size_t>(seconds * kRate), fade = kRate / 10;
    Rng rng(seed);
    Buffer raw(n + fade);
    double lp = 0, hp = 0, prev = 0;
    // highCut sets the low-pass step a, and lowCut sets the high-pass factor h. For 400 and 6000
    // Hz they come to about 0.57 and 0.945.
    double a = 1 - std::exp(-2 * M_PI * highCut / kRate), h = std::exp(-2 * M_PI * lowCut / kRate);
    for (size_t i = 0; i < raw.size(); ++i) {
        double w = rng.uniform(-1, 1);
        lp += a * (w - lp);
        hp = h * (hp + lp - prev);
        prev = lp;
        // Taking the time modulo n gives the extra tail the same loudness curve as the loop's
        // opening, which it is blended with.
        raw[i] = static_cast<float>(hp * amp(double(i % n) / kRate));
    }
    Buffer out(raw.begin(), raw.begin() + static_cast<long>(n));
    // The first output sample is raw[n], the direct successor of the last one, raw[n - 1], so the
    // repeat has no jump. The weight then moves over to the loop's own opening.
    for (size_t i = 0; i < fade; ++i) {
        double t = double(i) / fade;
        out[i] = static_cast<float>(out[i] * t + raw[n + i] * (1 - t));
    }
    return out;
}

void writeWav(const std::string& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    // Bytes go out in the host's order while WAV is little-endian, so this relies on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(b.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts everything after its own field: 36 bytes of remaining headers plus the
    // samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // The format block: 16 bytes long, plain PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : b) {
        // Clamping comes first because a value beyond the 16-bit range would not survive the cast.
        // A sample of 0.8 becomes 26214.
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
        u16(static_cast<uint16_t>(s));
    }
    if (!f) throw std::runtime_error("cannot write " + path);
}

// Wraps a string for the POSIX shell. A single quote inside has to close the quoting, add an
// escaped quote and open it again, so a'b becomes 'a'\''b'. File names here contain spaces, so
// unquoted paths would split.
std::string quote(const std::string& s) {
    std::string o = "'";
    for (char c : s) {
        if (c == '\'')
            o += "'\\''";
        else
            o += c;
    }
    return o + "'";
}

// The sound's manifest detail: its length.
Made lengthOf(const Buffer& b) {
    char d[32];
    std::snprintf(d, sizeof d, "%.2f s", double(b.size()) / kRate);
    return Made{0, 0, d};
}

Made encode(const Settings& s, const std::string& path, const Buffer& b, bool aac) {
    // Without an encoder the ready-made file of the same name is copied, and b serves only to
    // report the length. After changing a synth, the stored sound must be encoded again for the
    // two to agree. If both settings are given, ffmpeg wins.
    if (s.ffmpeg.empty()) {
        const fs::path committed = fs::path(s.soundsDir) / fs::path(path).filename();
        std::error_code ec;
        fs::copy_file(committed, path, fs::copy_options::overwrite_existing, ec);
        if (ec) throw std::runtime_error("cannot copy " + committed.string() + ": " + ec.message());
        return lengthOf(b);
    }
    std::string wav = path + ".tmp.wav";
    writeWav(wav, b);
    std::string codec = aac ? "-c:a aac -b:a 96k -f ipod" : "-c:a libmp3lame -b:a 80k -f mp3";
    // Dropping metadata and setting the bitexact flags keep encoder version stamps out of the
    // output; -nostdin stops the tool from reading the terminal.
    std::string cmd = quote(s.ffmpeg) + " -nostdin -hide_banner -loglevel error -y -i " + quote(wav) +
                      " -map_metadata -1 -fflags +bitexact -flags:a +bitexact " + codec + " " + quote(path);
    int rc = std::system(cmd.c_str());
    // Removed before the result is checked, so a failed encode leaves no temporary file behind.
    fs::remove(wav);
    if (rc != 0) throw std::runtime_error("ffmpeg failed: " + cmd);
    return lengthOf(b);
}

// ---- the effects ----

Buffer click() {
    Buffer b = make(0.18);
    add(b, 0, 0.18, [](double t) {
        // The phase is f * t, so the pitch heard is its derivative, 900 + 5200 t: about 1108 Hz
        // after 40 ms. The second term sounds an octave higher and dies sooner.
        double f = 900 + 2600 * t;
        return std::sin(2 * M_PI * f * t) * env(t, 0.002, 0.04) +
               0.4 * std::sin(4 * M_PI * f * t) * env(t, 0.001, 0.015);
    });
    normalise(b, 0.8);
    return b;
}

Buffer bloop() {
    Buffer b = make(0.24);
    add(b, 0, 0.12, [](double t) { return std::sin(2 * M_PI * 660 * t) * env(t, 0.004, 0.05); });
    // Starts while the first note still sounds, a fifth higher (990 to 660 is 3 to 2), and ends
    // exactly with the buffer at 0.24 s.
    add(b, 0.07, 0.17, [](double t) { return std::sin(2 * M_PI * 990 * t) * env(t, 0.004, 0.06); });
    normalise(b, 0.75);
    return b;
}

// A camera's shutter: a bright click as it opens, a lower clack as it closes, over a short hiss.
Buffer shutter() {
    Buffer b = make(0.3);
    // Both strikes draw from this one generator by reference, so the second gets fresh noise.
    // Changing the first burst's length also changes the noise in the second.
    Rng rng(17);
    for (double at : {0.0, 0.085}) {
        const double f = at == 0 ? 3200 : 1700;
        add(b, at, 0.06, [&rng, f](double t) {
            return (rng.uniform(-1, 1) * 0.8 + std::sin(2 * M_PI * f * t)) * env(t, 0.0008, 0.012);
        });
        add(b, at, 0.08, [](double t) { return 0.5 * std::sin(2 * M_PI * 180 * t) * env(t, 0.001, 0.02); });
    }
    normalise(b, 0.8);
    return b;
}

Buffer chime() {
    Buffer b = make(0.6);
    // A rising C major triad. The partial at 2.76 times the pitch is not a whole multiple, which
    // gives the metallic, bell-like start.
    const double notes[3] = {1046.5, 1318.5, 1568.0};
    for (int i = 0; i < 3; ++i) {
        double f = notes[i];
        add(b, i * 0.07, 0.45, [f](double t) {
            return (std::sin(2 * M_PI * f * t) +
                    0.3 * std::sin(2 * M_PI * f * 2.76 * t) * std::exp(-t / 0.05)) *
                   env(t, 0.002, 0.16);
        });
    }
    normalise(b, 0.7);
    return b;
}

Buffer water() {
    // The swell runs at 3 cycles a second, six whole cycles in 2 s, so it meets itself at the loop
    // point. A new length or rate must keep that whole number.
    Buffer b =
        noiseLoop(2.0, 400, 6000, 101, [](double t) { return 0.8 + 0.2 * std::sin(2 * M_PI * 3 * t); });
    Rng rng(102);
    for (int i = 0; i < 60; ++i) {  // droplets
        double f = rng.uniform(1500, 3500), at = rng.uniform(0, 2.0);
        addWrapped(b, at, 0.03, [f](double t) {
            return 0.15 * std::sin(2 * M_PI * f * (1 + 8 * t) * t) * env(t, 0.001, 0.008);
        });
    }
    normalise(b, 0.6);
    return b;
}

Buffer scrub() {
    Buffer b = noiseLoop(1.2, 1500, 9000, 111, [](double t) {
        // Five strokes a second give six whole strokes in 1.2 s; p runs from 0 to 1 within each,
        // and the level falls to 0.25 where strokes meet.
        double p = std::fmod(t * 5, 1.0);
        return 0.25 + 0.75 * std::pow(std::sin(M_PI * p), 2);
    });
    normalise(b, 0.55);
    return b;
}

Buffer hiss() {
    Buffer b =
        noiseLoop(2.0, 2500, 12000, 121, [](double t) { return 0.75 + 0.25 * std::sin(2 * M_PI * 0.5 * t); });
    normalise(b, 0.45);
    return b;
}

Buffer dryer() {
    Buffer b = noiseLoop(2.0, 300, 4000, 131, [](double) { return 1.0; });
    // Fixes the air's level first, so the motor's 0.18 and 0.12 are mixed against a known
    // loudness.
    normalise(b, 0.35);
    add(b, 0, 2.0, [](double t) {
        // After 2 s the wobble is back at zero and m * t is 360 whole turns, so the motor tone
        // joins up without wrapping.
        double m = 180 + 3 * std::sin(2 * M_PI * 0.5 * t);  // the motor
        double ph = std::fmod(m * t, 1.0);
        return 0.18 * (2 * ph - 1) + 0.12 * std::sin(2 * M_PI * 2 * m * t);
    });
    normalise(b, 0.6);
    return b;
}

Buffer bubbles() {
    Buffer b = noiseLoop(2.0, 200, 1500, 141, [](double) { return 0.15; });
    Rng rng(142);
    for (int i = 0; i < 30; ++i) {
        double f0 = rng.uniform(500, 1300), at = rng.uniform(0, 2.0), d = rng.uniform(0.03, 0.07);
        addWrapped(b, at, d, [f0](double t) {
            double f = f0 * (1 + 12 * t);  // a bubble's pitch rises as it closes
            return 0.5 * std::sin(2 * M_PI * f * t) * env(t, 0.002, 0.02);
        });
    }
    normalise(b, 0.6);
    return b;
}

Buffer lather() {
    // The squared sine peaks three times a second, six squelches per loop, and never lets the
    // level fall below 0.3.
    Buffer b = noiseLoop(2.0, 150, 2500, 151,
                         [](double t) { return 0.3 + 0.7 * std::pow(std::sin(M_PI * 3 * t), 2); });
    Rng rng(152);
    for (int i = 0; i < 14; ++i) {
        double f0 = rng.uniform(300, 700), at = rng.uniform(0, 2.0);
        addWrapped(b, at, 0.06, [f0](double t) {
            return 0.3 * std::sin(2 * M_PI * f0 * (1 + 6 * t) * t) * env(t, 0.003, 0.025);
        });
    }
    normalise(b, 0.55);
    return b;
}

// A 24-second loop at 100 beats a minute: ten bars over C - G - Am - F with a little melody.
Buffer music() {
    const double beat = 0.6, bar = 4 * beat;
    // Must match the number of rows in chords.
    const int bars = 10;
    Buffer b = make(bars * bar);
    // MIDI note 69 is A at 440 Hz and 12 notes make an octave, so 60 gives about 261.6 Hz.
    auto hz = [](int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
    const int chords[10][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {60, 64, 67},
                               {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {53, 57, 60}, {55, 59, 62}};
    for (int i = 0; i < bars; ++i) {
        for (int k = 0; k < 3; ++k) {  // soft pad
            double f = hz(chords[i][k]);
            addWrapped(b, i * bar, bar + 0.3, [f, bar](double t) {
                // Each chord lasts 2.7 s and fades over its last 0.4 s, overlapping the next bar's
                // fade-in. The last bar's tail wraps into the first.
                double a = std::min(1.0, t / 0.25) * std::min(1.0, std::max(0.0, (bar + 0.3 - t) / 0.4));
                return 0.06 * a * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t));
            });
        }
        for (int q = 0; q < 4; ++q) {  // bass on every beat, root and fifth
            double f = hz(chords[i][q % 2 ? 2 : 0] - 24);
            addWrapped(b, i * bar + q * beat, beat, [f](double t) {
                double ph = std::fmod(f * t, 1.0);
                // A triangle wave: ph 0 gives 1, 0.5 gives -1.
                return 0.22 * (4 * std::fabs(ph - 0.5) - 1) * env(t, 0.005, 0.25);
            });
        }
        for (int q = 0; q < 8; ++q) {  // light shaker on the off-beats
            if (q % 2 == 0) continue;
            // A seed per shake gives each its own noise, independent of the order in which notes
            // are added.
            Rng rng(1000 + i * 8 + q);
            std::vector<float> noise(2200);
            for (auto& v : noise) v = static_cast<float>(rng.uniform(-1, 1));
            addWrapped(b, i * bar + q * beat / 2, 0.05, [noise](double t) {
                // The note spans about 2205 samples but only 2200 are stored, so the index is held
                // at the last one.
                size_t j = std::min(noise.size() - 1, static_cast<size_t>(t * kRate));
                return 0.05 * noise[j] * env(t, 0.001, 0.012);
            });
        }
    }
    // melody: eighth notes from the chord and the pentatonic scale, in a fixed pattern
    const int scale[8] = {72, 74, 76, 79, 81, 84, 81, 79};
    const int shape[16] = {0, 2, 4, 2, 3, 2, 1, -1, 0, 1, 2, 4, 5, 4, 2, -1};
    for (int i = 0; i < bars; ++i) {
        for (int e = 0; e < 8; ++e) {
            // Even bars use the first half of shape and odd bars the second; -1 is a rest. Neither
            // half begins with one, so the chord tone below is not skipped.
            int s = shape[(i % 2) * 8 + e];
            if (s < 0) continue;
            // The pattern climbs one scale step every two bars. In bar 2 the second eighth has s =
            // 2, giving scale[3], note 79.
            int note = scale[(s + (i / 2)) % 8];
            // land on a chord tone at the start of each bar
            if (e == 0) note = chords[i][2] + 12;
            double f = hz(note);
            addWrapped(b, i * bar + e * beat / 2, 0.5, [f](double t) {
                return 0.14 *
                       (std::sin(2 * M_PI * f * t) +
                        0.25 * std::sin(6 * M_PI * f * t) * std::exp(-t / 0.04)) *
                       env(t, 0.004, 0.18);
            });
        }
    }
    normalise(b, 0.7);
    return b;
}

void sound(Pack& pack, const std::string& name, const std::string& shows, Buffer (*synth)()) {
    // The ending alone picks the codec; a name without .m4a is encoded as MP3.
    bool aac = name.size() > 4 && name.substr(name.size() - 4) == ".m4a";
    // Only the function pointer is stored here; the synth runs when the asset is made.
    pack.add(name, aac ? "m4a" : "mp3", shows, [synth, aac](const Settings& s, const std::string& path) {
        return encode(s, path, synth(), aac);
    });
}

}  // namespace

void addSounds(Pack& pack) {
    sound(pack, "Button_Sound_4.mp3", "a bright button pop", click);
    sound(pack, "other button.mp3", "a soft two-note bloop", bloop);
    sound(pack, "Camera_Shutter.mp3", "a camera's shutter: click, clack", shutter);
    sound(pack, "item_selection_3.mp3", "a sparkly three-note chime", chime);
    sound(pack, "Shower.mp3", "running shower water with droplets (loops)", water);
    sound(pack, "scrab.mp3", "a brush scrubbing back and forth (loops)", scrub);
    sound(pack, "steam.mp3", "a gentle steam hiss (loops)", hiss);
    sound(pack, "Hairdryer.mp3", "a hair dryer's motor and air (loops)", dryer);
    sound(pack, "Shampoo_Bubbles.mp3", "shampoo bubbles popping (loops; the shampoo's sound)", bubbles);
    sound(pack, "Hair_Wash.mp3", "squishy lather of hair being washed (loops; the conditioner's sound)",
          lather);
    // The name is also the file looked up in soundsDir, so its double space must match there.
    sound(pack, "Morvane Makeover  Bg sound.m4a",
          "cheerful background music: pad, bass, shaker and bell melody (loops)", music);
}

void addFont(Pack& pack) {
    pack.add("angrybirdsregular.ttf", "ttf", "the label font (a copy of DejaVu Sans Bold, freely licensed)",
             [](const Settings& s, const std::string& path) {
                 // Without an error code argument, a failed copy throws.
                 fs::copy_file(s.fontPath, path, fs::copy_options::overwrite_existing);
                 return Made{};
             });
    pack.add("angrybirdsregular-LICENCE.txt", "txt",
             "the licence of the DejaVu fonts, which the label font is",
             [](const Settings& s, const std::string& path) {
                 fs::copy_file(s.fontLicencePath, path, fs::copy_options::overwrite_existing);
                 return Made{};
             });
}

}  // namespace gen
