#pragma once
// Named notifications, posted with an optional object, to observers registered by an owner
// (usually a Ref*, but any stable address works). Adding or removing observers from inside a
// callback is safe: a post calls the observers registered when it began and still registered
// when their turn comes. The center does not retain owners: an owner removes its observers
// before it goes (in onExit or its destructor).
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class Ref;

class NotificationCenter {
  public:
    using Callback = std::function<void(Ref* object)>;
    using PostHook = std::function<void(const std::string& name, Ref* object)>;

    static NotificationCenter& instance();

    // A second registration of the same owner and name replaces the callback.
    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    bool hasObserver(const void* owner, const std::string& name) const;
    size_t observerCount(const std::string& name) const;

    // The object is kept alive until every observer has seen it.
    void postNotification(const std::string& name, Ref* object = nullptr);

    // Names posted so far, oldest first (the last kMaxRecorded), and a hook called before
    // the observers of each post (drivers print it).
    const std::deque<std::string>& postedNames() const { return posted_; }
    void clearPosted() { posted_.clear(); }
    void setPostHook(PostHook hook) { postHook_ = std::move(hook); }
    static constexpr size_t kMaxRecorded = 4096;

  private:
    friend class EngineContext;  // makes the one instance() gives
    static NotificationCenter* current_;
    NotificationCenter() = default;
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool active = true;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    std::deque<std::string> posted_;
    PostHook postHook_;
};

}  // namespace vx
