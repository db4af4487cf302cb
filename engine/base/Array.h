#pragma once
// An ordered, retaining list of Ref objects (the engine's object array).
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace vx {

class Array : public Ref {
  public:
    static Array* create();
    static Array* createWithCapacity(size_t capacity);
    // The objects up to a null, each retained once.
    static Array* createWithObjects(Ref* first, ...);

    ~Array() override;

    void addObject(Ref* object);  // retains; null is ignored
    void insertObject(Ref* object, size_t index);
    size_t count() const { return objects_.size(); }
    size_t capacity() const { return objects_.capacity(); }
    // Null when out of range (logged), never undefined behaviour.
    Ref* objectAtIndex(size_t index) const;
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    Ref* randomObject() const;
    // Removes the first occurrence; releases it.
    void removeObject(Ref* object);
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    // Index of the first occurrence, or npos.
    size_t indexOfObject(const Ref* object) const;
    static constexpr size_t npos = size_t(-1);

    using const_iterator = std::vector<Ref*>::const_iterator;
    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }
    const std::vector<Ref*>& data() const { return objects_; }

    Array() = default;

  private:
    std::vector<Ref*> objects_;
};

}  // namespace vx
