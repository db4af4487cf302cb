#pragma once
// A host's command line, read against a table of the options the host takes: switches, options
// followed by a value, and the checks of those values with their error texts. Both hosts read
// theirs with it, so they take and refuse options alike.
#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vx::host {

class OptionParser {
  public:
    // `name` present: `into` becomes true.
    void flag(const char* name, bool& into);
    // `name` VALUE: `into` becomes VALUE.
    void text(const char* name, std::string& into);
    // `name` WxH with both at least 1; `example` (such as "576x768") is shown when it is not.
    void size(const char* name, int& width, int& height, const char* example);
    // `name` on|off: `into` becomes true or false.
    void onOff(const char* name, bool& into);
    // `name` N, a whole number from `low` to `high`; `wants` (such as "a whole number") says what
    // the option takes when N is not one. `into` changes only when N is taken.
    template <class T>
    void number(const char* name, T& into, const char* wants, T low = std::numeric_limits<T>::min(),
                T high = std::numeric_limits<T>::max()) {
        withValue(name, [name, &into, wants, low, high](const std::string& v, std::string& error) {
            T n{};
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < low || n > high) {
                error = std::string(name) + " wants " + wants + ", not \"" + v + "\"";
                return false;
            }
            into = n;
            return true;
        });
    }

    // Reads argv[1] onwards in order; false with `error` at the first unknown option, missing value
    // or refused value. A value follows its option as the next argument or after "=" (--size=WxH).
    bool parse(int argc, char** argv, std::string& error) const;

  private:
    // Takes the option's value ("" for a switch); false, with `error` set, when it refuses it.
    using Apply = std::function<bool(const std::string& value, std::string& error)>;
    struct Option {
        std::string name;
        bool takesValue;
        Apply apply;
    };

    void withValue(const char* name, Apply apply);

    std::vector<Option> options_;
};

}  // namespace vx::host
