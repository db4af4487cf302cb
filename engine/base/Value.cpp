/*
 * Stores a tree of values in one variant and converts between its kinds on reading. The variant's
 * index is the type, so the order of Storage's alternatives must match the Type enum. Text read as
 * a number passes through trimmed and parseWhole, and what cannot be converted answers the
 * caller's default. Lookups end in shared static empties instead of failing, which lets them
 * return references and be chained. Only assignment, set and push change a value, and copying one
 * copies its whole subtree.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/base/NumberText.h"

namespace vx {

namespace {

// One static null serves every failed lookup, so the reference stays valid after the call; it is
// handed out const because all callers share it.
const Value& nullValue() {
    static const Value v;
    return v;
}

// The result is a view into the caller's characters and must not outlive them. One leading plus is
// dropped when something follows it, so " +5 " becomes "5" while a lone "+" stays and fails to
// parse.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::string_view(" \t\r\n").find(s.front()) != std::string_view::npos)
        s.remove_prefix(1);
    while (!s.empty() && std::string_view(" \t\r\n").find(s.back()) != std::string_view::npos)
        s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}

// Succeeds only when the number uses up all the trimmed text: "12" parses, "12px" and blank text
// do not. After a failure `out` may already hold a partial result, so callers must not use it.
template <class T>
bool parseWhole(std::string_view s, T& out) {
    s = trimmed(s);
    if (s.empty()) return false;
    auto r = vx::fromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

template <class T>
std::string shortest(T v) {
    char buf[64];
    auto r = vx::toChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Integer view of a real: truncated, and only when it fits.
bool realToInt64(double d, int64_t& out) {
    if (!std::isfinite(d)) return false;
    double t = std::trunc(d);
    // The upper test is >= because 2^63 is exact as a double but one too large for int64_t, while
    // -2^63 itself fits. Truncation goes toward zero, so -2.7 gives -2.
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return false;
    out = int64_t(t);
    return true;
}

}  // namespace

Value::Value(bool v) : v_(v) {}
Value::Value(int v) : v_(int64_t(v)) {}
Value::Value(int64_t v) : v_(v) {}
Value::Value(double v) : v_(v) {}
Value::Value(const char* v) : v_(std::string(v ? v : "")) {}
Value::Value(std::string v) : v_(std::move(v)) {}
Value::Value(Array v) : v_(std::make_unique<Array>(std::move(v))) {}
Value::Value(Dictionary v) : v_(std::make_unique<Dictionary>(std::move(v))) {}

Value Value::fromData(Data bytes) {
    Value v;
    v.v_ = std::move(bytes);
    return v;
}

// unique_ptr cannot be copied, so containers are rebuilt from what they point to. That copies each
// element through Value's copy constructor, which comes back here, and so reaches every level of
// the tree.
Value::Storage Value::clone(const Storage& s) {
    if (auto* a = std::get_if<std::unique_ptr<Array>>(&s)) return std::make_unique<Array>(**a);
    if (auto* d = std::get_if<std::unique_ptr<Dictionary>>(&s)) return std::make_unique<Dictionary>(**d);
    return std::visit(
        [](const auto& x) -> Storage {
            using X = std::decay_t<decltype(x)>;
            // The visitor is instantiated for every alternative, so the pointer cases need this
            // compile-time branch: returning a copy of a unique_ptr would not compile.
            if constexpr (std::is_same_v<X, std::unique_ptr<Array>> ||
                          std::is_same_v<X, std::unique_ptr<Dictionary>>)
                return Storage();  // handled above
            else
                return x;
        },
        s);
}

Value::Value(const Value& other) : v_(clone(other.v_)) {}

Value& Value::operator=(const Value& other) {
    if (this != &other) v_ = clone(other.v_);  // clone first: `other` may live inside *this
    return *this;
}

bool Value::asBool(bool defaultValue) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_);
        case Type::Integer:
            return std::get<int64_t>(v_) != 0;
        case Type::Real: {
            double d = std::get<double>(v_);
            return std::isnan(d) ? defaultValue : d != 0.0;
        }
        case Type::String: {
            std::string_view s = trimmed(std::get<std::string>(v_));
            if (s == "true" || s == "YES" || s == "yes") return true;
            if (s == "false" || s == "NO" || s == "no") return false;
            double d;
            // Text that is none of the words above, which are case-sensitive, counts as a number:
            // "0.0" is false, "2" is true, "maybe" answers the default.
            return parseWhole(s, d) && !std::isnan(d) ? d != 0.0 : defaultValue;
        }
        default:
            return defaultValue;
    }
}

int64_t Value::asInt64(int64_t defaultValue) const {
    int64_t out = defaultValue;
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Type::Integer:
            return std::get<int64_t>(v_);
        case Type::Real:
            return realToInt64(std::get<double>(v_), out) ? out : defaultValue;
        case Type::String: {
            const std::string& s = std::get<std::string>(v_);
            // Integers are tried first because a double cannot hold all of them beyond 2^53:
            // "9007199254740993" stays exact here. Text such as "3.7" falls through to the double
            // and gives 3.
            if (parseWhole(s, out)) return out;
            double d;
            return parseWhole(s, d) && realToInt64(d, out) ? out : defaultValue;
        }
        default:
            return defaultValue;
    }
}

int Value::asInt(int defaultValue) const {
    int64_t v = asInt64(int64_t(defaultValue));
    // A number too wide for int answers the default rather than wrapping, so 3000000000 with
    // default 7 gives 7.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return int(v);
}

double Value::asDouble(double defaultValue) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::Integer:
            return double(std::get<int64_t>(v_));
        case Type::Real:
            return std::get<double>(v_);
        case Type::String: {
            double d;
            return parseWhole(std::get<std::string>(v_), d) ? d : defaultValue;
        }
        default:
            return defaultValue;
    }
}

float Value::asFloat(float defaultValue) const {
    if (type() == Type::String) {
        float f;  // parsed as float directly, so "0.1" is the nearest float, not a double rounded twice
        return parseWhole(std::get<std::string>(v_), f) ? f : defaultValue;
    }
    return float(asDouble(double(defaultValue)));
}

std::string Value::asString(const std::string& defaultValue) const {
    switch (type()) {
        case Type::String:
            return std::get<std::string>(v_);
        case Type::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(v_));
        case Type::Real:
            return shortest(std::get<double>(v_));
        default:
            return defaultValue;
    }
}

// The reference points into this value's own storage and dies when the value is reassigned or
// turned into another type; the static empty one has no such limit.
const Value::Array& Value::asArray() const {
    static const Array empty;
    auto* a = std::get_if<std::unique_ptr<Array>>(&v_);
    return a ? **a : empty;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary empty;
    auto* d = std::get_if<std::unique_ptr<Dictionary>>(&v_);
    return d ? **d : empty;
}

const Value::Data& Value::asData() const {
    static const Data empty;
    auto* d = std::get_if<Data>(&v_);
    return d ? *d : empty;
}

size_t Value::size() const {
    if (type() == Type::Array) return asArray().size();
    if (type() == Type::Dictionary) return asDictionary().size();
    return 0;
}

// Unlike operator[], this tells a missing key (nullptr) from a key that holds a null value. A
// value that is not a dictionary has no keys.
const Value* Value::find(const std::string& key) const {
    const Dictionary& d = asDictionary();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

const Value& Value::operator[](const std::string& key) const {
    const Value* v = find(key);
    return v ? *v : nullValue();
}

const Value& Value::at(size_t index) const {
    const Array& a = asArray();
    return index < a.size() ? a[index] : nullValue();
}

// Any other content is discarded before the entry is added, and an existing key is overwritten.
// The returned reference survives later inserts, since map entries do not move.
Value& Value::set(const std::string& key, Value v) {
    if (type() != Type::Dictionary) v_ = std::make_unique<Dictionary>();
    Value& slot = (*std::get<std::unique_ptr<Dictionary>>(v_))[key];
    slot = std::move(v);
    return slot;
}

// The returned reference lasts only until the next push, which may reallocate the array.
Value& Value::push(Value v) {
    if (type() != Type::Array) v_ = std::make_unique<Array>();
    auto& a = *std::get<std::unique_ptr<Array>>(v_);
    a.push_back(std::move(v));
    return a.back();
}

// Types must match before contents are compared, so integer 1 and real 1.0 differ. A NaN is
// unequal even to its own copy, and so is any tree holding one.
bool Value::operator==(const Value& other) const {
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Bool:
            return std::get<bool>(v_) == std::get<bool>(other.v_);
        case Type::Integer:
            return std::get<int64_t>(v_) == std::get<int64_t>(other.v_);
        case Type::Real:
            return std::get<double>(v_) == std::get<double>(other.v_);
        case Type::String:
            return std::get<std::string>(v_) == std::get<std::string>(other.v_);
        case Type::Array:
            // The container comparisons call this operator again for each pair of elements, so
            // equality covers the whole subtree.
            return asArray() == other.asArray();
        case Type::Dictionary:
            return asDictionary() == other.asDictionary();
        case Type::Data:
            return asData() == other.asData();
    }
    return false;
}

const char* Value::typeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "bool";
        case Type::Integer:
            return "integer";
        case Type::Real:
            return "real";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Dictionary:
            return "dictionary";
        case Type::Data:
            return "data";
    }
    return "null";
}

}  // namespace vx
