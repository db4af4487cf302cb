/*
 * Drives the shared notification center and the message box helper. The fixture registers lambdas
 * under the addresses of three int members, posts names, and compares the letters gathered in one
 * string to learn who ran and in what order. Since the center is a singleton, TearDown has to take
 * out those owners, the posted names and the hook before another test starts. The message box test
 * sets a global sink, takes it away again and checks where the words end up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NotificationCenter.h"
#include "support/LogCapture.h"

using vx::NotificationCenter;

namespace {

struct Payload : vx::Ref {
    int value = 7;
};

class NotificationCenterTest : public ::testing::Test {
  public:  // the case table's lambdas reach in
    void TearDown() override {
        // The callbacks capture the fixture, so a registration left in the singleton would point
        // at a dead object when the next test posts.
        for (const int* o : {&a, &b, &c}) nc().removeAllObservers(o);
        nc().clearPosted();
        nc().setPostHook(nullptr);
    }
    static NotificationCenter& nc() { return NotificationCenter::instance(); }
    // Each owner appends its letter when called.
    void observe(const int* owner, const char* letter, std::function<void()> extra = {}) {
        // letter and extra are copied into the callback, because it runs long after observe has
        // returned.
        nc().addObserver(owner, "evt", [this, letter, extra](vx::Ref*) {
            calls += letter;
            if (extra) extra();
        });
    }

    int a = 0, b = 0, c = 0;  // owners
    std::string calls;
};

TEST_F(NotificationCenterTest, DeliversByNameWithTheObjectInRegistrationOrder) {
    std::vector<vx::Ref*> seen;
    observe(&a, "a");
    nc().addObserver(&b, "other", [&](vx::Ref* o) { seen.push_back(o); });
    observe(&c, "c");
    observe(&a, "A");  // same owner and name: replaces, keeps one registration
    auto* p = new Payload;
    nc().postNotification("evt", p);
    nc().postNotification("other", p);
    nc().postNotification("nobody");
    // Registering a again gives up its first place and joins at the end, so c comes before A.
    EXPECT_EQ(calls, "cA");
    EXPECT_EQ(seen, std::vector<vx::Ref*>{p});
    EXPECT_EQ(nc().observerCount("evt"), 2u);
    // A posted name is recorded even when nobody observes it.
    EXPECT_EQ(std::vector<std::string>(nc().postedNames().begin(), nc().postedNames().end()),
              (std::vector<std::string>{"evt", "other", "nobody"}));
    p->release();
}

TEST_F(NotificationCenterTest, RemovalsDuringAPostApplyAtOnceAdditionsFromTheNextPost) {
    struct Case {
        const char* what;
        std::function<void(NotificationCenterTest&)> duringA;
        const char* firstPost;
        const char* secondPost;
    } cases[] = {
        {"a removes b", [](auto& t) { t.nc().removeObserver(&t.b, "evt"); }, "a", "a"},
        {"a removes itself", [](auto& t) { t.nc().removeObserver(&t.a, "evt"); }, "ab", "b"},
        {"a removes every observer of b", [](auto& t) { t.nc().removeAllObservers(&t.b); }, "a", "a"},
        {"a adds c", [](auto& t) { t.observe(&t.c, "c"); }, "ab", "abc"},
        {"a re-registers b", [](auto& t) { t.observe(&t.b, "B"); }, "a", "aB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The change is made in the first post alone, so the second shows what it left behind.
        // Re-registering b drops the old callback at once and holds the new one back: "a", then
        // "aB".
        bool once = false;
        observe(&a, "a", [&] {
            if (!once) {
                once = true;
                c.duringA(*this);
            }
        });
        observe(&b, "b");
        calls.clear();
        nc().postNotification("evt");
        EXPECT_EQ(calls, c.firstPost);
        calls.clear();
        nc().postNotification("evt");
        EXPECT_EQ(calls, c.secondPost);
        // The rows share one singleton and the same owners, so each has to end with nothing
        // registered.
        TearDown();
    }
}

TEST_F(NotificationCenterTest, PostedObjectOutlivesAnObserverDroppingTheLastReference) {
    auto* p = new Payload;
    int seenValue = 0;
    // With the creator's reference gone, the post itself must hold the object until b has read its
    // value. That is why the test doesn't release p.
    nc().addObserver(&a, "evt", [](vx::Ref* o) { o->release(); });  // drops the creator's reference
    nc().addObserver(&b, "evt", [&](vx::Ref* o) { seenValue = static_cast<Payload*>(o)->value; });
    std::vector<std::string> hooked;
    nc().setPostHook([&](const std::string& name, vx::Ref*) { hooked.push_back(name); });
    nc().postNotification("evt", p);
    EXPECT_EQ(seenValue, 7);
    EXPECT_EQ(hooked, std::vector<std::string>{"evt"});
}

TEST(MessageBox, GoesToTheHostSinkOrToOneLogLine) {
    std::vector<std::pair<std::string, std::string>> shown;
    vx::MessageBox::setSink(
        [&](const std::string& text, const std::string& title) { shown.emplace_back(text, title); });
    vx::showMessageBox("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"AdColony ad Available", "AdColony ad Available"}}));

    // The sink refers to a local vector, so it must be taken out before the test returns.
    vx::MessageBox::setSink(nullptr);
    vxtest::LogCapture log;
    vx::showMessageBox("body", "heading");
    EXPECT_EQ(log.texts(), std::vector<std::string>{"MessageBox: heading: body"});
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
