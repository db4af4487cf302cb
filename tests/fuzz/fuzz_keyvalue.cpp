// The settings file reader: any text parses without harm, and what it kept writes back to a
// text that reads as the same entries.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/platform/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vxfuzz::setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = vx::KeyValueStore::parse(text);
    for (const auto& [key, entry] : parsed.entries) (void)entry.text();
    auto again = vx::KeyValueStore::parse(vx::KeyValueStore::serialize(parsed.entries));
    if (again.badLines != 0 || again.entries.size() != parsed.entries.size()) std::abort();
    for (const auto& [key, entry] : parsed.entries) {
        auto it = again.entries.find(key);
        if (it == again.entries.end() || !(it->second.text() == entry.text())) std::abort();
    }
    return 0;
}
