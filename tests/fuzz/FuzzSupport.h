#pragma once
// What the fuzz harnesses share: the native backends installed once, quiet logs, and a file to
// hand to the decoders that open paths (sound files, fonts).
#include <cstddef>
#include <cstdint>
#include <string>

namespace vxfuzz {

// Installs the native backends and silences the engine's log, once per process.
void setUp();
// Writes the bytes to this process's scratch file (in /dev/shm when there is one) and answers
// its path; the same path every call.
const std::string& writeScratch(const uint8_t* data, size_t size, const char* suffix);

}  // namespace vxfuzz
