/*
 * Builds a table of options and then reads the command line against it. flag() adds a switch,
 * while text(), size() and onOff() wrap their checks in a handler and add it through withValue().
 * parse() finds each argument's row, gathers its value and runs the handler, which writes straight
 * into the caller's variable. All options must therefore be added before parse(), and the
 * variables must still exist when it runs.
 */
#include "hosts/common/OptionParser.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "hosts/common/HostPaths.h"

namespace vx::host {

void OptionParser::flag(const char* name, bool& into) {
    // The target is held by reference; the value parameter goes unused because parse() passes a
    // switch an empty one.
    auto set = [&into](const std::string&, std::string&) {
        into = true;
        return true;
    };
    options_.push_back({name, false, set});
}

void OptionParser::withValue(const char* name, Apply apply) {
    options_.push_back({name, true, std::move(apply)});
}

void OptionParser::text(const char* name, std::string& into) {
    withValue(name, [&into](const std::string& v, std::string&) {
        into = v;
        return true;
    });
}

void OptionParser::size(const char* name, int& width, int& height, const char* example) {
    withValue(name, [name, &width, &height, example](const std::string& v, std::string& error) {
        if (HostPaths::parseSize(v, width, height)) return true;
        error = std::string(name) + " wants WxH, e.g. " + example + ", not \"" + v + "\"";
        return false;
    });
}

void OptionParser::onOff(const char* name, bool& into) {
    withValue(name, [name, &into](const std::string& v, std::string& error) {
        if (v != "on" && v != "off") {
            error = std::string(name) + " wants on or off, not \"" + v + "\"";
            return false;
        }
        into = v == "on";
        return true;
    });
}

bool OptionParser::parse(int argc, char** argv, std::string& error) const {
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // --name=value is --name value, as GNU programs take it.
        std::optional<std::string> joined;
        // Splits at the first "=" only: "--size=576x768" gives "--size" and "576x768", and
        // "--name=a=b" keeps "a=b" as the value. An argument with a single dash is not split.
        const size_t equals = arg.find('=');
        if (arg.starts_with("--") && equals != std::string::npos) {
            joined = arg.substr(equals + 1);
            arg.resize(equals);
        }
        auto option =
            std::find_if(options_.begin(), options_.end(), [&](const Option& o) { return o.name == arg; });
        if (option == options_.end()) {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
        std::string value;
        if (option->takesValue) {
            // Tests whether a value was joined, not whether it has text, so "--name=" passes on an
            // empty value instead of taking the next argument.
            if (joined) {
                value = *joined;
            } else if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            } else {
                // Steps i past the value so that it is not read as an option. The next argument is
                // taken whatever it looks like, even with leading dashes.
                value = argv[++i];
            }
        } else if (joined) {
            error = arg + " takes no value, not \"" + *joined + "\"";
            return false;
        }
        // Handlers run as the arguments are read, so options before a refused one have already
        // changed their variables. A repeated option runs again, and for the handlers here the
        // last value wins.
        if (!option->apply(value, error)) return false;
    }
    return true;
}

}  // namespace vx::host
