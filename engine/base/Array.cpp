/*
 * Keeps object pointers in order, with each entry owning one reference: adding or inserting
 * retains, removing or destroying the array releases. The same object may be held several times,
 * once per entry. The create functions return autoreleased arrays, so a caller that wants to keep
 * one must retain it.
 */
#include "engine/base/Array.h"

#include <algorithm>
#include <cstdarg>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vx {

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(size_t capacity) {
    auto* a = create();
    a->objects_.reserve(capacity);
    return a;
}

// The argument list must end with a null pointer, since nothing else stops the loop. A null first
// argument gives an empty array.
Array* Array::createWithObjects(Ref* first, ...) {
    auto* a = create();
    va_list args;
    va_start(args, first);
    for (Ref* o = first; o; o = va_arg(args, Ref*)) a->addObject(o);
    va_end(args);
    return a;
}

Array::~Array() {
    removeAllObjects();
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object) return;
    // An index past the end appends: 9 in an array of three becomes 3.
    index = std::min(index, objects_.size());
    object->retain();
    objects_.insert(objects_.begin() + long(index), object);
}

Ref* Array::objectAtIndex(size_t index) const {
    if (index >= objects_.size()) {
        logError("Array: index %zu out of range (count %zu)", index, objects_.size());
        return nullptr;
    }
    return objects_[index];
}

Ref* Array::randomObject() const {
    if (objects_.empty()) return nullptr;
    // The upper bound is the last index, so the empty case has to return before this.
    return objects_[size_t(Random::instance().intRange(0, int(objects_.size()) - 1))];
}

void Array::removeObject(Ref* object) {
    size_t i = indexOfObject(object);
    if (i != npos) removeObjectAtIndex(i);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) return;
    Ref* o = objects_[index];
    objects_.erase(objects_.begin() + long(index));
    // Released only after the erase, because this may destroy the object and its destructor could
    // look at the array.
    o->release();
}

void Array::removeLastObject() {
    if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    // Release after clearing, so a destructor that looks at this array sees a consistent state.
    std::vector<Ref*> old;
    old.swap(objects_);
    for (Ref* o : old) o->release();
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) != npos;
}

// Compares addresses, not contents.
size_t Array::indexOfObject(const Ref* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? npos : size_t(it - objects_.begin());
}

}  // namespace vx
