#pragma once
// One argument of a host call: a bool, an int or a string (what the host's methods take).
#include <string>
#include <variant>

namespace vx {

class HostValue {
  public:
    enum class Type { Bool, Int, String };

    HostValue(bool v) : v_(v) {}                               // NOLINT: implicit, so calls read {"text", 3}
    HostValue(int v) : v_(v) {}                                // NOLINT
    HostValue(const char* v) : v_(std::string(v ? v : "")) {}  // NOLINT: not the bool overload
    HostValue(char* v) : HostValue(static_cast<const char*>(v)) {}  // NOLINT
    HostValue(std::string v) : v_(std::move(v)) {}                  // NOLINT

    Type type() const { return Type(v_.index()); }
    // Wrong type: false, 0 or "".
    bool asBool() const;
    int asInt() const;
    const std::string& asString() const;

    // "true", "42" or the string quoted as JSON ("\"text\""), for logs and event lines.
    std::string toJson() const;

    bool operator==(const HostValue&) const = default;

  private:
    std::variant<bool, int, std::string> v_;
};

}  // namespace vx
