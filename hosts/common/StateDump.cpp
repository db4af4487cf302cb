/*
 * Builds JSON snapshots of the running game by reading the engine's shared instances and the
 * game's globals. state() joins the scene tree, globals, stored values and audio; overlay() covers
 * the overlay tree and the hint hand, and stats() the last frame's figures. node() does the tree
 * work for both state() and overlay(), calling itself for each child. The frame number is passed
 * in by the caller and copied to the output.
 */
#include "hosts/common/StateDump.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include "Classes/GameGlobals.h"
#include "Classes/HintHand.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/transitions/TransitionScene.h"
#include "hosts/common/GameClassName.h"
#include "hosts/common/JsonNumbers.h"

namespace vx::host {

namespace {

using Json = StateDump::Json;

// Floats in the dump go through jsonFloat, here and below, so they are all written by one rule.
Json pair(float a, float b) {
    return Json::array({jsonFloat(a), jsonFloat(b)});
}

Json rect(const Rect& r) {
    return Json::array(
        {jsonFloat(r.origin.x), jsonFloat(r.origin.y), jsonFloat(r.size.width), jsonFloat(r.size.height)});
}

// Null means that the node has no enabled state at all, as opposed to false for a disabled item or
// menu.
Json enabledOf(const Node* node) {
    if (auto item = dynamic_cast<const MenuItem*>(node)) return item->isEnabled();
    if (auto menu = dynamic_cast<const Menu*>(node)) return menu->isEnabled();
    return nullptr;
}

}  // namespace

Json StateDump::stats(long frame) {
    const FrameStats& s = Renderer::current().lastFrameStats();
    Json j;
    j["frame"] = frame;
    j["drawCalls"] = s.drawCalls;
    j["quads"] = s.quads;
    j["textureBytes"] = TextureCache::instance().totalBytes();
    j["nodes"] = s.nodes;
    j["textures"] = s.textures;
    j["atlasPages"] = TextureAtlas::instance().pageCount();
    // Windows of pixels shaded, to three places.
    j["fill"] = jsonFloat(float(std::round(s.fill() * 1000.0) / 1000.0));
    return j;
}

// A null node gives JSON null, so callers pass the running scene, the overlay or a transition's
// scenes without testing them.
Json StateDump::node(const Node* node) {
    if (!node) return nullptr;
    Json j;
    j["type"] = node->typeName();
    // Dereferencing makes typeid give the object's actual class, not Node. An empty name becomes
    // null below.
    std::string cls = gameClassName(typeid(*node));
    j["class"] = cls.empty() ? Json(nullptr) : Json(cls);
    j["name"] = node->getName();
    j["tag"] = node->getTag();
    j["z"] = node->getLocalZOrder();
    j["pos"] = pair(node->getPositionX(), node->getPositionY());
    j["anchor"] = pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    j["size"] = pair(node->getContentSize().width, node->getContentSize().height);
    j["scale"] = pair(node->getScaleX(), node->getScaleY());
    j["rotation"] = jsonFloat(node->getRotation());
    j["opacity"] = node->getOpacity();
    const Color3B& c = node->getColor();
    j["color"] = Json::array({c.r, c.g, c.b});
    j["visible"] = node->isVisible();
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    // Nodes that are not sprites still get flipX (false) and image (null), so these keys are there
    // for every node.
    j["flipX"] = sprite ? sprite->isFlipX() : false;
    j["image"] = sprite && !sprite->imageFile().empty() ? Json(sprite->imageFile()) : Json(nullptr);
    j["enabled"] = enabledOf(node);
    j["actions"] = node->numberOfRunningActions();
    j["box"] = rect(node->boundingBox());
    const Size& size = node->getContentSize();
    // The content rectangle, from the node's own (0, 0), carried into world space; under() in
    // SceneExits tests touches against the same rectangle.
    j["world"] = rect(node->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height)));
    // Made an array explicitly: a default Json is null, and a leaf node has to show [] instead.
    Json children = Json::array();
    for (const Node* child : node->getChildren()) children.push_back(StateDump::node(child));
    j["children"] = std::move(children);
    // Only a transition has "in" and "out"; each holds a full subtree, written after the children.
    if (auto transition = dynamic_cast<const TransitionScene*>(node)) {
        j["in"] = StateDump::node(transition->getInScene());
        j["out"] = StateDump::node(transition->getOutScene());
    }
    return j;
}

Json StateDump::audio(const AudioState& state) {
    Json j;
    j["musicVolume"] = jsonFloat(state.musicVolume);
    j["effectsVolume"] = jsonFloat(state.effectsVolume);
    // With no music the key stays, as null, so a reader can tell silence from a track that is
    // there with "playing" false.
    if (state.music) {
        Json m;
        m["file"] = state.music->file;
        m["loop"] = state.music->loop;
        m["playing"] = state.music->playing;
        j["music"] = std::move(m);
    } else {
        j["music"] = nullptr;
    }
    Json effects = Json::array();
    for (const EffectState& e : state.effects) {
        Json ej;
        ej["id"] = e.id;
        ej["file"] = e.file;
        ej["loop"] = e.loop;
        ej["state"] = e.paused ? "paused" : "playing";
        effects.push_back(std::move(ej));
    }
    j["effects"] = std::move(effects);
    return j;
}

Json StateDump::keyValues() {
    // An explicit object, so that an empty store gives {} and not null.
    Json j = Json::object();
    for (const auto& [key, entry] : KeyValueStore::instance().allEntries()) {
        // The visitor gets the stored value in its own type, so only floats take the jsonFloat way
        // and the others keep their JSON type. The key is captured under a new name because C++17
        // does not let a lambda capture a structured binding directly.
        std::visit(
            [&, &k = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    j[k] = jsonFloat(v);
                else
                    j[k] = v;
            },
            entry.value);
    }
    return j;
}

Json StateDump::globals() {
    Json j = Json::object();
    for (const GlobalInfo& g : inspectGameGlobals()) {
        // The value comes as a number with its type as text, and is turned back here: a bool of 1
        // is written as true, an int as a whole number. A type not named here is written as it
        // comes.
        if (g.type == "bool")
            j[g.name] = g.value != 0;
        else if (g.type == "float")
            j[g.name] = jsonFloat(float(g.value));
        else if (g.type == "int")
            j[g.name] = static_cast<long long>(g.value);
        else
            j[g.name] = g.value;
    }
    return j;
}

Json StateDump::overlay(long frame) {
    Json j;
    j["frame"] = frame;
    // The overlay is dumped here only and not in state(), which starts from the running scene.
    j["overlay"] = node(Director::instance().findOverlay());
    j["hint"] = hint();
    return j;
}

Json StateDump::hint() {
    const HintHand* hand = HintHand::installed();
    if (!hand) return nullptr;
    const HintCoach& coach = hand->coach();
    const HintCoach::Pose& pose = coach.pose();
    Json j;
    j["phase"] = HintCoach::phaseName(pose.phase);
    // The pose's index is compared with the gesture list before it is used below. If it lies past
    // the end, the hand is reported as hidden, and `g` stays null.
    const bool shown = coach.shown() && pose.gesture < int(coach.showing().gestures.size());
    const HintGesture* g = shown ? &coach.showing().gestures[pose.gesture] : nullptr;
    j["step"] = shown ? Json(coach.showing().step) : Json(nullptr);
    j["kind"] = g ? Json(g->kind == HintGesture::Kind::Glide ? "glide" : "tap") : Json(nullptr);
    j["target"] = g ? Json(g->target) : Json(nullptr);
    // Null in two cases: the hand is hidden, or its gesture has no second target.
    j["towards"] = g && !g->towards.empty() ? Json(g->towards) : Json(nullptr);
    j["at"] = g ? pair(pose.at.x, pose.at.y) : Json(nullptr);
    // inRow and idle come from the coach itself, so they are written while the hand is hidden too.
    j["inRow"] = coach.inRow();
    j["idle"] = jsonFloat(coach.idle());
    return j;
}

// ordered_json keeps keys in the order they are first set, so moving one of these lines changes
// the text of each dump.
Json StateDump::state(long frame) {
    Json j;
    j["frame"] = frame;
    // Worked out from the frame number and not from a clock: frame 90 is 1.5 s however long it
    // took to run.
    j["time"] = double(frame) / 60.0;
    j["scene"] = node(Director::instance().getRunningScene());
    j["globals"] = globals();
    j["kv"] = keyValues();
    j["audio"] = audio(AudioEngine::instance().state());
    return j;
}

}  // namespace vx::host
