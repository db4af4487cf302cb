#pragma once
// The frame's autorelease pool: objects added here lose one reference when the pool is drained,
// which the Director does at the end of every frame.
#include <cstddef>
#include <vector>

namespace vx {

class Ref;

class AutoreleasePool {
  public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every pooled object once. Objects autoreleased while draining go to the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    friend class EngineContext;  // makes the one instance() gives
    static AutoreleasePool* current_;
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

}  // namespace vx
