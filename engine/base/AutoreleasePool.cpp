/*
 * Keeps raw pointers in the order added, duplicates included, and gives each entry one release per
 * drain.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/EngineService.h"
#include "engine/base/Ref.h"

namespace vx {

AutoreleasePool* AutoreleasePool::current_ = nullptr;

AutoreleasePool& AutoreleasePool::instance() {
    return engineService(current_, "autorelease pool");
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    if (draining_) return;
    draining_ = true;
    std::vector<Ref*> batch;
    // Emptied before the loop, so a release that adds to the pool cannot reallocate the vector
    // being walked.
    batch.swap(objects_);
    for (Ref* r : batch) r->release();
    draining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace vx
