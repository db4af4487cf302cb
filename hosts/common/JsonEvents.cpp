/*
 * Turns engine activity into JSON event objects. start() hooks the log, the file system, the audio
 * engine and the host calls; each hook builds an object and hands it to its own copy of the sink.
 * The hooks stay in place until stop() clears them, so whatever the sink refers to must live that
 * long.
 */
#include "hosts/common/JsonEvents.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HostCalls.h"
#include "hosts/common/JsonNumbers.h"

namespace vx::host {

namespace {

using Json = JsonEvents::Json;

Json hostValueJson(const HostValue& v) {
    switch (v.type()) {
        case HostValue::Type::Bool:
            return v.asBool();
        case HostValue::Type::Int:
            return v.asInt();
        case HostValue::Type::String:
            return v.asString();
    }
    // Values of other types are reported as null.
    return nullptr;
}

}  // namespace

void JsonEvents::start(Sink sink, Rewrite rewrite) {
    Log::setSink([sink, rewrite](const LogRecord& r) {
        Json e;
        e["event"] = "log";
        e["level"] = logLevelName(r.level);
        // Called without a check for an empty function, so start() needs a real rewrite even if it
        // changes nothing.
        e["text"] = rewrite(r.text);
        if (!r.tag.empty()) e["tag"] = r.tag;
        sink(e);
    });
    FileSystem::instance().setWriteObserver([sink, rewrite](const std::string& fullPath) {
        Json e;
        e["event"] = "file";
        e["path"] = rewrite(fullPath);
        sink(e);
    });
    AudioEngine::instance().setEventObserver([sink](const AudioEvent& a) {
        Json e;
        e["event"] = "audio";
        e["op"] = a.op;
        e["file"] = a.file;
        e["loop"] = a.loop;
        e["id"] = a.id;
        e["volume"] = jsonFloat(a.volume);
        sink(e);
    });
    HostCalls::setCallObserver([sink](const HostCall& call) {
        Json e;
        e["event"] = "host";
        e["class"] = call.classPath;
        e["method"] = call.method;
        e["signature"] = call.signature;
        // Starting from an explicit array makes a call without arguments report [] instead of
        // null.
        Json args = Json::array();
        for (const HostValue& v : call.args) args.push_back(hostValueJson(v));
        e["args"] = std::move(args);
        e["found"] = call.found;
        sink(e);
    });
}

void JsonEvents::stop() {
    AudioEngine::instance().setEventObserver(nullptr);
    HostCalls::setCallObserver(nullptr);
    FileSystem::instance().setWriteObserver(nullptr);
    Log::setSink(nullptr);
}

Json JsonEvents::scene(const std::string& gameClass) {
    Json e;
    e["event"] = "scene";
    e["scene"] = gameClass.empty() ? Json(nullptr) : Json(gameClass);
    return e;
}

std::string JsonEvents::line(const Json& object) {
    // The library's default handler throws on invalid UTF-8; replacing the bad bytes lets the
    // event through.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vx::host
