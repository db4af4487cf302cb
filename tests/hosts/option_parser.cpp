// The hosts' command-line reader: a value as the next argument or after "=", switches that take
// none, and the errors that name what was wrong.
#include <gtest/gtest.h>

#include "hosts/common/OptionParser.h"

using vx::host::OptionParser;

namespace {

// Runs one fixed set of options over literal argument lists and checks either the values written
// or the exact error text. The helper binds each option to a field of a new struct and returns
// that struct, so nothing carries over from one argument list to the next.
struct Parsed {
    bool ok = false;
    std::string error;
    bool mute = false;
    std::string data;
    int width = 0, height = 0, percent = -1;
    bool hints = true;
};

Parsed parse(std::vector<std::string> args) {
    Parsed p;
    OptionParser options;
    options.flag("--mute", p.mute);
    options.text("--data", p.data);
    options.size("--size", p.width, p.height, "576x768");
    options.number("--scale-banner", p.percent, "a percentage from 1 to 100", 1, 100);
    options.onOff("--hints", p.hints);
    // Must come before the pointers are taken: inserting moves the strings and may reallocate,
    // which would leave pointers in argv dangling. The program name fills index 0, as in main.
    args.insert(args.begin(), "program");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    p.ok = options.parse(int(argv.size()), argv.data(), p.error);
    return p;
}

TEST(OptionParser, ValueAfterAnEqualsSignOrAsTheNextArgument) {
    for (const auto& args : {std::vector<std::string>{"--size", "432x576", "--data", "/tmp/a=b", "--mute"},
                             std::vector<std::string>{"--size=432x576", "--data=/tmp/a=b", "--mute"}}) {
        Parsed p = parse(args);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.width, 432);
        EXPECT_EQ(p.height, 576);
        EXPECT_EQ(p.data, "/tmp/a=b");  // only the first "=" splits
        EXPECT_TRUE(p.mute);
    }
    EXPECT_FALSE(parse({"--hints", "off"}).hints);
    EXPECT_FALSE(parse({"--hints=off"}).hints);
    EXPECT_TRUE(parse({"--hints=off", "--hints", "on"}).hints);  // the last one counts
    // An equals sign with nothing after it still supplies a value, the empty one, whereas a bare
    // "--size" at the end of the arguments is refused below.
    Parsed empty = parse({"--data="});
    ASSERT_TRUE(empty.ok) << empty.error;
    EXPECT_EQ(empty.data, "");
}

TEST(OptionParser, RefusalsNameTheOptionAndTheValue) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Errors are compared whole, and the "576x768" example and "a percentage from 1 to 100" are
    // the strings registered in parse, so rewording them there changes these expectations.
    const Case cases[] = {
        {{"--mute=1"}, "--mute takes no value, not \"1\""},
        {{"--size"}, "--size needs a value"},
        {{"--size=4"}, "--size wants WxH, e.g. 576x768, not \"4\""},
        {{"--scale-banner=101"}, "--scale-banner wants a percentage from 1 to 100, not \"101\""},
        {{"--hints=no"}, "--hints wants on or off, not \"no\""},
        {{"--colour=red"}, "unknown option \"--colour\""},
        {{"-data=x"}, "unknown option \"-data=x\""},  // "=" splits long options only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.error, c.error);
    }
}

}  // namespace
