/*
 * Builds the engine's services one by one and publishes each through its class's static pointer,
 * so code reaches them by accessor while this object owns them. The constructor works up from the
 * autorelease pool to the Director; the destructor first empties the running services, then
 * destroys them, draining the pool in between. Backends are exchanged: what install() displaces
 * waits in replaced_ and is handed back near the end. previous_ remembers the context that was
 * current before, and pointServicesAt() makes its services current again as the very last step.
 */
#include "engine/director/EngineContext.h"

#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

namespace vx {

EngineContext* EngineContext::current_ = nullptr;

namespace {

// Exchanges each backend for the one in b and returns the displaced ones in the same shape, so
// calling it again with that result undoes the first call.
EngineBackends install(EngineBackends b) {
    EngineBackends before;
    before.imageCodec = ImageCodec::install(std::move(b.imageCodec));
    before.rectPacker = RectPacker::install(std::move(b.rectPacker));
    before.plistParser = PlistParser::install(std::move(b.plistParser));
    before.inflater = Inflater::install(std::move(b.inflater));
    before.fontRasterizer = FontRasterizer::install(std::move(b.fontRasterizer));
    before.audioDecoder = AudioDecoder::install(std::move(b.audioDecoder));
    before.giveBack = FreedMemory::install(std::move(b.giveBack));
    return before;
}

}  // namespace

// current_ is read before any service is made, so previous_ is the outer context, or null for a
// first one.
EngineContext::EngineContext(EngineBackends backends) : previous_(current_) {
    // Each service is reachable as soon as it is made: the later ones use the earlier.
    pool_.reset(new AutoreleasePool());
    AutoreleasePool::current_ = pool_.get();
    random_.reset(new Random());
    Random::current_ = random_.get();
    files_.reset(new FileSystem());
    FileSystem::current_ = files_.get();
    keyValues_.reset(new KeyValueStore());
    KeyValueStore::current_ = keyValues_.get();
    notifications_.reset(new NotificationCenter());
    NotificationCenter::current_ = notifications_.get();
    // The result decides whether the destructor stops the worker: a nested context that did not
    // start it leaves it running for the outer one.
    startedFreedMemory_ = FreedMemory::start();
    replaced_ = install(std::move(backends));
    prefetcher_.reset(new ImagePrefetcher());
    ImagePrefetcher::current_ = prefetcher_.get();
    audio_.reset(new AudioEngine());
    AudioEngine::current_ = audio_.get();
    nullRenderer_ = std::make_unique<NullRenderer>();
    Renderer::null_ = nullRenderer_.get();
    atlas_.reset(new TextureAtlas());
    TextureAtlas::current_ = atlas_.get();
    textures_.reset(new TextureCache());
    TextureCache::current_ = textures_.get();
    spriteFrames_.reset(new SpriteFrameCache());
    SpriteFrameCache::current_ = spriteFrames_.get();
    stage_.reset(new Stage());
    Stage::current_ = stage_.get();
    // The Director's constructor is private and befriends this class, so make_unique could not
    // call it.
    director_.reset(new Director());
    Director::current_ = director_.get();
    // Set last: until here current() still answers the previous context, although the services
    // already come from this one.
    current_ = this;
}

EngineContext::~EngineContext() {
    // 1. Scenes first, while everything their nodes use is there.
    director_->tearDown();
    // 2. Workers stopped and joined.
    prefetcher_->stop();
    audio_->setEventObserver(nullptr);
    audio_->end();
    // 3. What the caches hold.
    spriteFrames_->removeSpriteFrames();
    textures_->removeAllTextures();
    // What the steps so far autoreleased goes now, while the Stage, the caches and the renderer
    // still exist.
    pool_->drain();
    // 4. The services that ran the frames.
    director_.reset();
    // Here and below the pointer is cleared after the reset, so a destructor that goes through the
    // accessor still finds its object.
    Director::current_ = nullptr;
    stage_.reset();
    Stage::current_ = nullptr;
    pool_->drain();
    spriteFrames_.reset();
    SpriteFrameCache::current_ = nullptr;
    textures_.reset();
    TextureCache::current_ = nullptr;
    atlas_.reset();
    TextureAtlas::current_ = nullptr;
    // Objects still in the pool may hold textures, so it is emptied once more before the null
    // renderer goes.
    pool_->drain();
    nullRenderer_.reset();
    Renderer::null_ = nullptr;
    audio_.reset();
    AudioEngine::current_ = nullptr;
    prefetcher_.reset();
    ImagePrefetcher::current_ = nullptr;
    // 5. Plain services.
    notifications_.reset();
    NotificationCenter::current_ = nullptr;
    keyValues_.reset();
    KeyValueStore::current_ = nullptr;
    files_.reset();
    FileSystem::current_ = nullptr;
    // 6. Backends back as they were, then the last worker; nothing is left to autorelease.
    install(std::move(replaced_));
    // The install() above returned this context's own backends; its discarded result has let go of
    // them by now, before the worker stops.
    if (startedFreedMemory_) FreedMemory::stop();
    random_.reset();
    Random::current_ = nullptr;
    pool_->drain();
    pool_.reset();
    AutoreleasePool::current_ = nullptr;
    // previous_ is a plain pointer, so contexts have to end in the reverse order of their making.
    pointServicesAt(previous_);
}

// Takes null to mean no context and then clears every pointer. A service added to the engine needs
// a line here as well as in the constructor and destructor; without it, the outer context's
// service would stay unreachable after a nested one ends.
void EngineContext::pointServicesAt(EngineContext* c) {
    current_ = c;
    AutoreleasePool::current_ = c ? c->pool_.get() : nullptr;
    Random::current_ = c ? c->random_.get() : nullptr;
    FileSystem::current_ = c ? c->files_.get() : nullptr;
    KeyValueStore::current_ = c ? c->keyValues_.get() : nullptr;
    NotificationCenter::current_ = c ? c->notifications_.get() : nullptr;
    ImagePrefetcher::current_ = c ? c->prefetcher_.get() : nullptr;
    AudioEngine::current_ = c ? c->audio_.get() : nullptr;
    Renderer::null_ = c ? c->nullRenderer_.get() : nullptr;
    TextureAtlas::current_ = c ? c->atlas_.get() : nullptr;
    TextureCache::current_ = c ? c->textures_.get() : nullptr;
    SpriteFrameCache::current_ = c ? c->spriteFrames_.get() : nullptr;
    Stage::current_ = c ? c->stage_.get() : nullptr;
    Director::current_ = c ? c->director_.get() : nullptr;
}

}  // namespace vx
