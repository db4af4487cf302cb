#pragma once
// Delivers the back (and menu) key to every registered delegate, in registration order.
// Registering or removing during a dispatch is safe: a removed delegate is skipped at once, an
// added one hears the next key. Delegates that are Ref objects are retained while registered.
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

namespace vx {

class KeypadDispatcher : public Ref {
  public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher() override;

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    size_t count() const;

    // True when some delegate received the key.
    bool dispatchBackKey();
    bool dispatchMenuKey();

  private:
    struct Entry {
        KeypadDelegate* delegate;
        Ref* ref;  // the delegate as a Ref (retained), or null
        bool alive;
    };
    bool dispatch(bool back);
    void purge();

    std::vector<Entry> entries_;
    int dispatching_ = 0;
};

}  // namespace vx
