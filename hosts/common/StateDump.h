#pragma once
// The headless driver's state dump as JSON: the running scene's node tree, the game's globals,
// the key-value store and the audio service. Keys come out in a fixed order, so the same state
// always gives the same text.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioState.h"

namespace vx {
class Node;
}

namespace vx::host {

class StateDump {
  public:
    using Json = nlohmann::ordered_json;

    // {"frame":N,"time":T,"scene":NODE,"globals":…,"kv":…,"audio":…}; time = frame / 60 s.
    static Json state(long frame);

    // {"frame":N,"overlay":NODE,"hint":HINT}: the Director's overlay tree (null when none was
    // made) and the ghost hand in it (null when there is none):
    // {"phase":…,"step":…,"kind":"tap"|"glide","target":…,"towards":…,"at":[x,y],"inRow":N,"idle":S},
    // where step, kind, target, towards and at are null while the hand is hidden.
    static Json overlay(long frame);
    static Json hint();

    // {"frame":N,"drawCalls":…,"quads":…,"textureBytes":…,"nodes":…} for the last frame drawn.
    static Json stats(long frame);

    // One node and its subtree; null for a null node.
    static Json node(const Node* node);
    static Json audio(const AudioState& state);
    static Json keyValues();
    static Json globals();
};

}  // namespace vx::host
