/*
 * Checks how Value converts between kinds, how lookups behave in a nested tree and how copies stay
 * independent. A table sends each sample through four readers, with a default that shows where no
 * conversion exists. The other tests build small trees through set and push, then read them back
 * by key and index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Value.h"

using vx::Value;

namespace {

// Reals are cut towards zero for asInt, so 2.75 gives 2 and -0.5 gives 0, although -0.5 still
// counts as true. A real beyond the int range, such as 1e30, answers the default.
TEST(Value, ReadersConvertOrAnswerTheDefault) {
    Value arr(Value::Array{Value(1), Value(2)});
    Value dict(Value::Dictionary{{"k", Value("v")}});
    struct Case {
        const char* what;
        Value v;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    } cases[] = {
        // defaults used below: bool true, int -1, double -1.5, string "dflt"
        {"null", Value(), true, -1, -1.5, "dflt"},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"false", Value(false), false, 0, 0.0, "false"},
        {"integer", Value(42), true, 42, 42.0, "42"},
        {"zero", Value(0), false, 0, 0.0, "0"},
        {"real", Value(2.75), true, 2, 2.75, "2.75"},
        {"negative real", Value(-0.5), true, 0, -0.5, "-0.5"},
        {"huge real", Value(1e30), true, -1, 1e30, "1e+30"},
        {"numeric string", Value(" 3.5 "), true, 3, 3.5, " 3.5 "},
        {"integer string", Value("17"), true, 17, 17.0, "17"},
        {"word", Value("abc"), true, -1, -1.5, "abc"},
        {"YES", Value("YES"), true, -1, -1.5, "YES"},
        {"array", arr, true, -1, -1.5, "dflt"},
        {"dictionary", dict, true, -1, -1.5, "dflt"},
        {"data", Value::fromData({1, 2}), true, -1, -1.5, "dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.asBool(true), c.asBool) << c.what;
        EXPECT_EQ(c.v.asInt(-1), c.asInt) << c.what;
        EXPECT_EQ(c.v.asDouble(-1.5), c.asDouble) << c.what;
        EXPECT_EQ(c.v.asString("dflt"), c.asString) << c.what;
    }
    EXPECT_EQ(Value("0.1").asFloat(), 0.1f);  // nearest float, not a rounded double
    // 2^40 does not fit an int, so the default comes back; keeping only the low 32 bits would have
    // given 0.
    EXPECT_EQ(Value(int64_t(1) << 40).asInt(-1), -1);
    EXPECT_EQ(Value(int64_t(1) << 40).asInt64(), int64_t(1) << 40);
}

TEST(Value, LookupsNeverFailAndNeverChangeTheTree) {
    Value root;
    // set returns the stored child, so each call in the chain goes one level deeper, and a null
    // Value becomes a dictionary on its first set.
    root.set("frames", Value()).set("a.png", Value()).set("frame", "{{0,0},{8,8}}");
    root.set("list", Value()).push(Value(5));
    // Compared at the end to show that reading a missing key does not insert it, as std::map's
    // operator[] would.
    const Value snapshot = root;

    EXPECT_EQ(root["frames"]["a.png"]["frame"].asString(), "{{0,0},{8,8}}");
    EXPECT_EQ(root["list"].at(0).asInt(), 5);
    EXPECT_TRUE(root["missing"]["deeper"].at(3)["x"].isNull());
    EXPECT_TRUE(root["list"]["not a dict"].isNull());
    EXPECT_TRUE(root["frames"].at(0).isNull());
    EXPECT_EQ(root["list"].asDictionary().size(), 0u);
    EXPECT_EQ(root.size(), 2u);
    EXPECT_EQ(root, snapshot);
}

TEST(Value, CopiesAreDeepAndSelfAssignmentFromAChildIsSafe) {
    Value a;
    a.set("child", Value(Value::Dictionary{{"n", Value(1)}}));
    Value b = a;
    a.set("child", Value(2));
    EXPECT_EQ(b["child"]["n"].asInt(), 1);
    EXPECT_FALSE(a == b);

    // The child must be secured before the old dictionary is released, or the assignment would
    // read freed data.
    b = b["child"];  // the source lives inside the target
    EXPECT_EQ(b["n"].asInt(), 1);
    EXPECT_EQ(b.type(), Value::Type::Dictionary);
}

}  // namespace
