/*
 * Turns a tree of parsed XML elements into a Value by recursive descent. toValue steps past an
 * outer plist element, then a Converter picks a case from each element's name; arrays and
 * dictionaries recurse into their children with the depth raised by one. The first failure puts
 * its reason in the caller's error string and ends the whole conversion.
 */
#include "engine/platform/PlistElements.h"

#include <cstring>
#include <string_view>

#include "engine/base/Base64.h"
#include "engine/base/NumberText.h"
#include "engine/platform/PlistParser.h"

namespace vx {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
    // Drops one leading plus if something follows it: "+5" becomes "5", while a lone "+" stays.
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}

template <class T>
bool parseWhole(std::string_view s, T& out) {
    s = trimmed(s);
    if (s.empty()) return false;
    auto r = vx::fromChars(s.data(), s.data() + s.size(), out);
    // The number must use up all the text: "12abc" stops at the a and is refused.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

class Converter {
  public:
    explicit Converter(std::string& error) : error_(error) {}

    bool convert(const PlistElement& node, Value& out, int depth) {
        // The root is at depth 0; checking before any recursion bounds the stack.
        if (depth > PlistParser::kMaxDepth) return fail("nested too deeply");
        const std::string& name = node.name;
        if (name == "dict") return dict(node, out, depth);
        if (name == "array") {
            out = Value(Value::Array{});
            for (const PlistElement& c : node.children) {
                Value item;
                if (!convert(c, item, depth + 1)) return false;
                out.push(std::move(item));
            }
            return true;
        }
        if (name == "string" || name == "date") {
            out = Value(node.text);
            return true;
        }
        if (name == "integer") {
            std::string text = node.text;
            int64_t i;
            double d;
            // Read as an integer first, since a double loses digits above 2^53. "3.0" stops at the
            // point, is read again as a double and becomes 3. The bounds lie just inside the
            // int64_t range, about 9.22e18, so the cast is defined; a NaN fails both comparisons.
            if (parseWhole(text, i))
                out = Value(i);
            else if (parseWhole(text, d) && d >= -9.2e18 && d <= 9.2e18)
                out = Value(int64_t(d));  // "3.0" from lax writers
            else
                return fail("bad integer \"" + text + "\"");
            return true;
        }
        if (name == "real") {
            std::string text = node.text;
            double d;
            if (!parseWhole(text, d)) return fail("bad real \"" + text + "\"");
            out = Value(d);
            return true;
        }
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        if (name == "data") {
            auto bytes = Base64::decode(node.text);
            if (!bytes) return fail("bad base64 in <data>");
            out = Value::fromData(std::move(*bytes));
            return true;
        }
        return fail("unexpected <" + name + ">");
    }

  private:
    // Children alternate key and value, hence the step of two: c[0] names c[1], c[2] names c[3].
    // With three children the last key has no partner and the dictionary is refused.
    bool dict(const PlistElement& node, Value& out, int depth) {
        out = Value(Value::Dictionary{});
        const std::vector<PlistElement>& c = node.children;
        for (size_t i = 0; i < c.size(); i += 2) {
            if (c[i].name != "key") return fail("<" + c[i].name + "> where a <key> belongs");
            const std::string& key = c[i].text;
            if (i + 1 >= c.size()) return fail("key \"" + key + "\" has no value");
            Value item;
            if (!convert(c[i + 1], item, depth + 1)) return false;
            out.set(key, std::move(item));  // a repeated key: the last one wins
        }
        return true;
    }

    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }
    std::string& error_;
};

}  // namespace

bool PlistElements::toValue(const PlistElement& root, Value& out, std::string& error) {
    const PlistElement* value = &root;
    if (root.name == "plist") {
        if (root.children.empty()) {
            error = "<plist> holds no value";
            return false;
        }
        value = &root.children.front();
    }
    Converter conv(error);
    // Converted into a local first, so out keeps its old value on failure.
    Value v;
    if (!conv.convert(*value, v, 0)) return false;
    out = std::move(v);
    return true;
}

}  // namespace vx
