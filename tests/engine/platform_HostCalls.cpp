/*
 * Checks calls from the engine to host methods, which are looked up by class path, method name and
 * signature in a registry that the test fills itself. The fixture installs a fresh registry as the
 * HostCalls backend; a test registers lambdas, calls through HostCalls, then compares what the
 * lambdas noted, what HostCalls recorded and what an observer was told. Backend, observer and
 * record are shared by the whole process, so they are reset around each fixture test. The last
 * test needs no backend, as it only matches signatures against arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostCalls.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "support/LogCapture.h"

using vx::HostCall;
using vx::HostCalls;
using vx::HostObject;
using vx::HostValue;
using vx::RegistryHostBackend;

namespace {

const std::string kActivity = "com/example/host/Activity";
const std::string kBridge = "com/example/host/Bridge";
const std::string kReturnsActivity = "()Lcom/example/host/Activity;";

class HostCallsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registry = std::make_shared<RegistryHostBackend>();
        // The test keeps its own pointer to the backend, so it can go on registering methods after
        // the install.
        HostCalls::setBackend(registry);
        HostCalls::clearRecorded();
    }
    void TearDown() override {
        HostCalls::setBackend(nullptr);
        // A test's observer captures its locals by reference, so one left installed would write to
        // a dead vector during the next test.
        HostCalls::setCallObserver(nullptr);
        HostCalls::clearRecorded();
    }
    std::shared_ptr<RegistryHostBackend> registry;
    std::vector<std::string> ran;  // what the host handlers saw, in order
};

TEST_F(HostCallsTest, CallsRegisteredMethodsAndRecordsEveryCallInOrder) {
    // The handlers index `args` without looking at its size. That relies on the signature check
    // turning away a short or mistyped list before a handler runs.
    registry->registerStatic(kBridge, "Save", "(Ljava/lang/String;)V",
                             [&](const auto& args) { ran.push_back("Save " + args[0].asString()); });
    registry->registerStatic(kBridge, "dims", "(ILjava/lang/String;Z)V", [&](const auto& args) {
        ran.push_back("dims " + std::to_string(args[0].asInt()) + args[1].asString() +
                      (args[2].asBool() ? "!" : "?"));
    });
    // The signature promises an object while the handler returns nothing; callStaticObject still
    // reports the method as found.
    registry->registerStatic(kActivity, "showMore", kReturnsActivity,
                             [&](const auto&) { ran.push_back("showMore"); });

    // One row is one call, made in table order, and `found` is the answer expected from it.
    struct Case {
        const char* method;
        std::string signature;
        std::vector<HostValue> args;
        bool objectCall;
        bool found;
    } cases[] = {
        {"Save", "(Ljava/lang/String;)V", {"Image_Save.png"}, false, true},
        {"dims", "(ILjava/lang/String;Z)V", {3, "x", true}, false, true},
        {"showMore", kReturnsActivity, {}, true, true},         // object result dropped
        {"hideMore", kReturnsActivity, {}, true, false},        // not registered
        {"Save", "(I)V", {1}, false, false},                    // same name, other signature
        {"Save", "(Ljava/lang/String;)V", {7}, false, false},   // argument does not fit
        {"Save", "(Ljava/lang/String;)V", {}, false, false},    // too few arguments
        {"Save", "Ljava/lang/String;)V", {"a"}, false, false},  // malformed signature
    };
    vxtest::LogCapture log;
    for (const auto& c : cases) {
        const std::string& cls = c.objectCall ? kActivity : kBridge;
        bool found = c.objectCall ? HostCalls::callStaticObject(cls, c.method, c.signature, c.args)
                                  : HostCalls::callStatic(cls, c.method, c.signature, c.args);
        EXPECT_EQ(found, c.found) << c.method << c.signature;
    }
    // Only the first three of the eight rows reach a handler. The second passes 3, "x" and true,
    // which gives "dims 3x!".
    EXPECT_EQ(ran, (std::vector<std::string>{"Save Image_Save.png", "dims 3x!", "showMore"}));
    // The two rows that merely name an unregistered method or overload add no line.
    EXPECT_EQ(log.records().size(), 3u);  // the three calls whose arguments or signature are wrong

    // Refused calls are recorded as well, so the sizes match. This has to be an ASSERT because the
    // loop indexes the record by row.
    ASSERT_EQ(HostCalls::recorded().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const HostCall& r = HostCalls::recorded()[i];
        EXPECT_EQ(r.method, cases[i].method);
        EXPECT_EQ(r.signature, cases[i].signature);
        EXPECT_EQ(r.args, cases[i].args);
        EXPECT_EQ(r.found, cases[i].found);
        EXPECT_EQ(r.returnsObject, cases[i].objectCall);
        EXPECT_TRUE(r.isStatic);
    }
}

// With no backend the caller's side goes on working: a call answers false or a null object, and
// the record still grows.
TEST_F(HostCallsTest, WithoutBackendEveryCallIsANoOpButRecorded) {
    HostCalls::setBackend(nullptr);
    EXPECT_FALSE(HostCalls::callStatic(kBridge, "Save", "(Ljava/lang/String;)V", {"a"}));
    EXPECT_FALSE(HostCalls::getStaticObject(kActivity, "getAd", kReturnsActivity));
    ASSERT_EQ(HostCalls::recorded().size(), 2u);
    EXPECT_FALSE(HostCalls::recorded()[1].found);
}

TEST_F(HostCallsTest, InstanceMethodsRunOnTheObjectAStaticCallReturned) {
    registry->registerStaticObject(kActivity, "getAd", kReturnsActivity, [&](const auto&) {
        ran.push_back("getAd");
        // The handler for "adshow" reports the id it finds in `self`, so comparing it with ad.id()
        // shows that the same object arrived.
        return RegistryHostBackend::makeObject(kActivity);
    });
    registry->registerInstance(kActivity, "adshow", "()V", [&](const HostObject& self, const auto&) {
        ran.push_back("adshow on " + std::to_string(self.id()));
    });

    HostObject ad = HostCalls::getStaticObject(kActivity, "getAd", kReturnsActivity);
    // With a null object the calls below would test the wrong path, so the test stops here.
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad.classPath(), kActivity);
    EXPECT_TRUE(HostCalls::callInstance(ad, "adshow", "()V"));
    EXPECT_FALSE(HostCalls::callInstance(ad, "adhide", "()V"));            // not registered
    EXPECT_FALSE(HostCalls::callInstance(HostObject(), "adshow", "()V"));  // null object
    // An object-returning call on a method that returns nothing is refused.
    EXPECT_FALSE(HostCalls::getStaticObject(kActivity, "getAd", "()V"));

    EXPECT_EQ(ran, (std::vector<std::string>{"getAd", "adshow on " + std::to_string(ad.id())}));
    const auto& rec = HostCalls::recorded();
    // The five are getAd, adshow, adhide, the call on a null object and the refused getAd; entries
    // 1 to 3 are the instance calls.
    ASSERT_EQ(rec.size(), 5u);
    EXPECT_FALSE(rec[1].isStatic);
    EXPECT_EQ(rec[1].classPath, kActivity);
    EXPECT_EQ(rec[1].objectId, ad.id());
    EXPECT_TRUE(rec[1].found);
    EXPECT_FALSE(rec[2].found);
    EXPECT_FALSE(rec[3].found);
    // A null object has no class path to record, so the field is empty.
    EXPECT_EQ(rec[3].classPath, "");
}

// The event already carries `found`, so the lookup has to be finished before the handler starts.
TEST_F(HostCallsTest, ObserverSeesEachCallBeforeTheHostRunsIt) {
    std::vector<std::string> events;
    HostCalls::setCallObserver([&](const HostCall& c) { events.push_back(c.toJson()); });
    registry->registerStatic(kBridge, "outer", "()V", [&](const auto&) {
        events.push_back("outer runs");
        // The outer call is still on the stack here, so the inner event comes after "outer runs".
        // "inner" is not registered, hence found is false.
        HostCalls::callStatic(kBridge, "inner", "(Z)V", {false});  // a host method calling back in
        // This drops the entry of the very lambda that is executing. The call must hold its own
        // copy or share of the handler, or the lambda would be destroyed while it runs.
        registry->clear();  // and changing the registry while its own handler runs
    });
    EXPECT_TRUE(HostCalls::callStatic(kBridge, "outer", "()V"));
    // The registry is empty by now, so the same call is no longer found, yet it is observed all
    // the same.
    EXPECT_FALSE(HostCalls::callStatic(kBridge, "outer", "()V"));
    // The quote and the line break must come out escaped, so that an event stays one line of valid
    // JSON.
    HostCalls::callStatic(kBridge, "quote", "(Ljava/lang/String;)V", {"a\"b\n"});
    EXPECT_EQ(
        events,
        (std::vector<std::string>{
            R"({"event":"host","class":"com/example/host/Bridge","method":"outer","signature":"()V","args":[],"found":true})",
            "outer runs",
            R"({"event":"host","class":"com/example/host/Bridge","method":"inner","signature":"(Z)V","args":[false],"found":false})",
            R"({"event":"host","class":"com/example/host/Bridge","method":"outer","signature":"()V","args":[],"found":false})",
            R"({"event":"host","class":"com/example/host/Bridge","method":"quote","signature":"(Ljava/lang/String;)V","args":["a\"b\n"],"found":false})",
        }));
}

TEST(HostSignature, ArgumentsFitOnlyMatchingSignatures) {
    struct Case {
        const char* signature;
        std::vector<HostValue> args;
        bool fits;
    } cases[] = {
        {"()V", {}, true},
        {"(Z)V", {true}, true},
        {"(Z)V", {1}, false},
        {"(IJ)I", {1, 2}, true},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {"a", "b", "c", 4}, true},
        {"(Ljava/lang/Object;)V", {"a"}, false},  // only strings cross as objects
        {"([I)V", {1}, false},
        {"(F)V", {1}, false},
        {"(I)", {1}, false},
        {"(I)VX", {1}, false},
        {"(L;)V", {"a"}, false},
        {"", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostCalls::argumentsFit(c.signature, c.args), c.fits) << c.signature;
    // The part after the closing bracket decides: a class type counts as an object, V does not.
    EXPECT_TRUE(HostCalls::returnsObject("()Lcom/example/host/Activity;"));
    EXPECT_FALSE(HostCalls::returnsObject("()V"));
}

}  // namespace
