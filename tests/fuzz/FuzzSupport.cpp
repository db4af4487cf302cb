#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "native/backends/NativeBackends.h"

namespace vxfuzz {

void setUp() {
    // libFuzzer gives a harness no teardown of its own: the context lives until exit() ends the run.
    static vx::EngineContext engine(nativeBackends());
    static bool done = [] {
        vx::Log::setSink([](const vx::LogRecord&) {});  // millions of "bad file" lines say nothing
        return true;
    }();
    (void)done;
}

const std::string& writeScratch(const uint8_t* data, size_t size, const char* suffix) {
    static std::string path;
    const std::string dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    // The process id keeps parallel runs apart. The string is static, so a later call changes what
    // earlier references read.
    path = dir + "/vx-fuzz-" + std::to_string(::getpid()) + suffix;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace vxfuzz
