#pragma once
// The engine context: what the engine is while a host runs it. The host makes one at start, with
// the backends it brings, before anything else touches the engine, and lets it go at the end; its
// teardown runs in a fixed order and leaves nothing behind, so no engine work is left to static
// destructors and nothing is leaked on purpose.
//
// It owns the services (each class's instance() is a thin accessor of the one made here) and the
// backends it installed. Made, in this order:
//   the autorelease pool, the random source, the file system, the key-value store, the
//   notification center; the freed-memory worker; the backends; the image prefetcher (its
//   workers start with the first prefetch), the audio engine, the null renderer (drawn through
//   until the host sets its own), the texture atlas, the texture cache, the sprite frame cache;
//   the Stage (scheduler, action manager, dispatchers); the Director.
// Torn down:
//   1. the Director tears down (every scene and the overlay exited and released, timers, actions
//      and delegates removed, the view detached), so nodes go while everything they use is there;
//   2. the prefetcher's workers and the audio engine's (music streams, the output's device
//      thread) are stopped and joined, the audio event observer unset first (what the engine does
//      as it stops is no call of the game);
//   3. sprite frames and textures are let go (a texture tells the renderer that made it);
//   4. the Director, the Stage, the caches, the null renderer, the audio engine and the
//      prefetcher go;
//   5. the notification center, the key-value store, the file system;
//   6. the backends it installed give way to what was installed before, then the freed-memory
//      worker is joined; last the random source and the (drained) autorelease pool.
//
// The renderer stays the host's: it draws on the host's window or GL context, so the host makes it
// after the context and lets it go after the context (Renderer::setCurrent(nullptr) first).
//
// A context made while another lives (a test that wants a fresh engine) stands in for it until it
// goes, and then the other's services are the ones again.
#include <memory>

#include "engine/audio/AudioDecoder.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Inflater.h"
#include "engine/platform/PlistParser.h"
#include "engine/platform/RectPacker.h"
#include "engine/render/font/FontRasterizer.h"

namespace vx {

class AudioEngine;
class AutoreleasePool;
class Director;
class FileSystem;
class ImagePrefetcher;
class KeyValueStore;
class NotificationCenter;
class NullRenderer;
class Random;
class SpriteFrameCache;
class Stage;
class TextureAtlas;
class TextureCache;

// What a host plugs into the engine core (a null member: that backend is not installed; see
// ARCHITECTURE.md, "Backends").
struct EngineBackends {
    std::shared_ptr<const ImageCodec> imageCodec;
    std::shared_ptr<const RectPacker> rectPacker;
    std::shared_ptr<const PlistParser> plistParser;
    std::shared_ptr<const Inflater> inflater;
    std::shared_ptr<FontRasterizer> fontRasterizer;
    AudioDecoder::Opener audioDecoder;
    FreedMemory::GiveBack giveBack;
};

class EngineContext {
  public:
    explicit EngineContext(EngineBackends backends = {});
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The context whose services instance() gives now (null: none).
    static EngineContext* current() { return current_; }

  private:
    static void pointServicesAt(EngineContext* context);

    static EngineContext* current_;
    EngineContext* previous_ = nullptr;
    bool startedFreedMemory_ = false;
    EngineBackends replaced_;  // what was installed before, put back at teardown

    std::unique_ptr<AutoreleasePool> pool_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<KeyValueStore> keyValues_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<ImagePrefetcher> prefetcher_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<NullRenderer> nullRenderer_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Director> director_;
};

}  // namespace vx
