// The headless driver's script reader: any text reads as commands or as one error naming its
// line, and every value it accepts is within its bounds.
#include <cstdlib>
#include <sstream>

#include "FuzzSupport.h"
#include "hosts/common/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto script = vx::host::ScriptReader::readAll(in, "fuzz");
    for (const auto& c : script.commands)
        if (c.frames < 0 || c.frames > vx::host::ScriptReader::kMaxFrames) std::abort();
    return 0;
}
