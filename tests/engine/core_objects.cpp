// Array and String objects, and the Application entry.
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

using namespace vx;

namespace {

// Tracks live instances through an outside counter, which must outlive every object pointing at
// it.
struct Counted : Ref {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};

TEST(Objects, ArrayRetainsWhatItHoldsAndReleasesOnRemoval) {
    int alive = 0;
    RefPtr<Array> a = Array::create();
    Counted* x = new Counted(&alive);
    Counted* y = new Counted(&alive);
    a->addObject(x);
    a->addObject(y);
    a->addObject(x);  // twice: two references
    // A null object is not stored, so the count below is 3 and not 4.
    a->addObject(nullptr);
    // The test gives up its own references, leaving the array as the sole owner: two references on
    // x, one on y.
    x->release();
    y->release();
    EXPECT_EQ(a->count(), 3u);
    EXPECT_EQ(a->indexOfObject(y), 1u);
    EXPECT_EQ(a->lastObject(), x);
    // Turns x, y, x into y, x. The second entry still holds x, so both objects stay alive.
    a->removeObject(x);  // the first occurrence only
    EXPECT_EQ(a->objectAtIndex(0), y);
    EXPECT_TRUE(a->containsObject(x));
    EXPECT_EQ(alive, 2);
    {
        // An index past the end returns null and logs one record; the scope limits the capture to
        // that call.
        vxtest::LogCapture logs;
        EXPECT_EQ(a->objectAtIndex(9), nullptr);
        EXPECT_EQ(logs.records().size(), 1u);
    }
    size_t seen = 0;
    for (Ref* r : *a) seen += r ? 1 : 0;
    EXPECT_EQ(seen, 2u);
    a.reset();
    // Draining after the reset lets go of whatever the pool still holds, so the array dies and
    // releases x and y.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(alive, 0);
}

TEST(Objects, StringNumbers) {
    struct Case {
        const char* text;
        int i;
        float f;
        bool b;
    };
    // Integers truncate toward zero, so "-7.5" gives -7. Unparsable text is 0 as a number yet true
    // as a bool, while "", "0" and "false" are false.
    const Case cases[] = {
        {"42", 42, 42, true}, {"-7.5", -7, -7.5f, true}, {"0", 0, 0, false},
        {"abc", 0, 0, true},  {"", 0, 0, false},         {"false", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.i);
        EXPECT_FLOAT_EQ(s->floatValue(), c.f);
        EXPECT_EQ(s->boolValue(), c.b);
    }
    EXPECT_STREQ(String::createWithFormat("%d-%s", 3, "x")->getCString(), "3-x");
    AutoreleasePool::instance().drain();
}

TEST(Objects, ApplicationLaunchesOnce) {
    struct App : Application {
        // Succeeds on the first launch only, and only if ok is set. A second launch would return
        // false, so the second run() returning 0 with launches still 1 shows the hook is not
        // called again.
        bool applicationDidFinishLaunching() override { return ++launches == 1 && ok; }
        int launches = 0;
        bool ok = true;
    };
    {
        App app;
        EXPECT_EQ(Application::instance(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.launches, 1);
        App failing;
        failing.ok = false;
        // The most recently constructed application becomes the instance.
        EXPECT_EQ(Application::instance(), &failing);
        EXPECT_EQ(failing.run(), 1);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace
