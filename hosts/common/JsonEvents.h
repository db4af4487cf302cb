#pragma once
// The JSON Lines a scripted host reports as things happen: an event object for every log line,
// audio call, host call and file the game writes, and for each new game scene. A host chooses
// where the lines go (standard output, a browser's callback); the objects are the same for all.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace vx::host {

class JsonEvents {
  public:
    using Json = nlohmann::ordered_json;
    using Sink = std::function<void(const Json& event)>;
    // Rewrites paths inside texts before they are reported (a host hides its temporary folder).
    using Rewrite = std::function<std::string(const std::string& text)>;

    // From now on every log line, audio call, host call and written file becomes an event on
    // `sink`. The sink may be called from the audio decoder's thread (log lines): it must lock.
    static void start(Sink sink, Rewrite rewrite);
    // Removes what start() installed (the log goes back to standard error).
    static void stop();

    // {"event":"scene","scene":CLASS}; an empty class (no game layer) is null.
    static Json scene(const std::string& gameClass);
    // An object as one line: compact, invalid UTF-8 replaced.
    static std::string line(const Json& object);
};

}  // namespace vx::host
