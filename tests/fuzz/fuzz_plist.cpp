// Property lists and the particle files built on them: any bytes parse or fail cleanly, and a
// dictionary that parses is read as a particle configuration.
#include "FuzzSupport.h"
#include "engine/base/Value.h"
#include "engine/platform/PlistParser.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    vx::Value root;
    if (!vx::PlistParser::parseData(reinterpret_cast<const char*>(data), size, root, "fuzz.plist")) return 0;
    vx::ParticleConfig config;
    std::string error;
    (void)config.load(root, error);
    return 0;
}
