#pragma once
// The event object passed beside touches. It carries nothing today; handlers receive it so their
// signatures stay those of classic touch delegates.
namespace vx {

class Event {
  public:
    Event() = default;
};

}  // namespace vx
