#pragma once
// A property-list style value tree: null, bool, integer, real, string, array, dictionary (keys in
// sorted order) and raw data. Readers are forgiving: asking for the wrong type converts where
// that is meaningful (numbers, bools and numeric strings) and otherwise answers the default,
// and looking up a missing key or index answers a null value, so chains like
// v["frames"]["a.png"]["frame"].asString() never fail.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vx {

class Value {
  public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dictionary, Data };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;
    using Data = std::vector<uint8_t>;

    Value() = default;
    Value(bool v);         // NOLINT: implicit, so trees read naturally
    Value(int v);          // NOLINT
    Value(int64_t v);      // NOLINT
    Value(double v);       // NOLINT
    Value(const char* v);  // NOLINT: not the bool overload
    Value(std::string v);  // NOLINT
    Value(Array v);        // NOLINT
    Value(Dictionary v);   // NOLINT
    static Value fromData(Data bytes);

    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value() = default;

    Type type() const { return Type(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }

    bool asBool(bool defaultValue = false) const;
    int asInt(int defaultValue = 0) const;
    int64_t asInt64(int64_t defaultValue = 0) const;
    float asFloat(float defaultValue = 0.0f) const;
    double asDouble(double defaultValue = 0.0) const;
    // Strings as they are, numbers and bools as text, anything else the default.
    std::string asString(const std::string& defaultValue = "") const;

    // Empty containers for the wrong type.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    const Data& asData() const;

    // Elements of an array or entries of a dictionary; 0 for anything else.
    size_t size() const;
    // Missing entries and wrong types answer a shared null value.
    const Value& operator[](const std::string& key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
    const Value& at(size_t index) const;
    const Value* find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != nullptr; }

    // Building: a value that is not the container these need becomes an empty one first.
    // (Reading with [] never changes a value.)
    Value& set(const std::string& key, Value v);
    Value& push(Value v);

    bool operator==(const Value& other) const;

    static const char* typeName(Type type);

  private:
    // Containers sit behind a pointer (a map of an incomplete type is not allowed); copies of a
    // Value are deep.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, std::unique_ptr<Array>,
                                 std::unique_ptr<Dictionary>, Data>;
    static Storage clone(const Storage& s);
    Storage v_;
};

}  // namespace vx
