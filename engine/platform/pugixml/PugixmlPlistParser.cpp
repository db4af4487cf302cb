#include "engine/platform/pugixml/PugixmlPlistParser.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

#include "engine/base/Base64.h"

namespace vx {

namespace {

// All the text directly inside an element (pcdata and CDATA pieces joined).
std::string textOf(const pugi::xml_node& node) {
    std::string s;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) s += c.value();
    return s;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}

template <class T>
bool parseWhole(std::string_view s, T& out) {
    s = trimmed(s);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

class Converter {
  public:
    explicit Converter(std::string& error) : error_(error) {}

    bool convert(const pugi::xml_node& node, Value& out, int depth) {
        if (depth > PlistParser::kMaxDepth) return fail("nested too deeply");
        std::string_view name = node.name();
        if (name == "dict") return dict(node, out, depth);
        if (name == "array") {
            out = Value(Value::Array{});
            for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element) continue;
                Value item;
                if (!convert(c, item, depth + 1)) return false;
                out.push(std::move(item));
            }
            return true;
        }
        if (name == "string" || name == "date") {
            out = Value(textOf(node));
            return true;
        }
        if (name == "integer") {
            std::string text = textOf(node);
            int64_t i;
            double d;
            if (parseWhole(text, i))
                out = Value(i);
            else if (parseWhole(text, d) && d >= -9.2e18 && d <= 9.2e18)
                out = Value(int64_t(d));  // "3.0" from lax writers
            else
                return fail("bad integer \"" + text + "\"");
            return true;
        }
        if (name == "real") {
            std::string text = textOf(node);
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
            auto bytes = Base64::decode(textOf(node));
            if (!bytes) return fail("bad base64 in <data>");
            out = Value::fromData(std::move(*bytes));
            return true;
        }
        return fail("unexpected <" + std::string(name) + ">");
    }

  private:
    bool dict(const pugi::xml_node& node, Value& out, int depth) {
        out = Value(Value::Dictionary{});
        pugi::xml_node c = node.first_child();
        auto nextElement = [](pugi::xml_node n) {
            while (n && n.type() != pugi::node_element) n = n.next_sibling();
            return n;
        };
        for (c = nextElement(c); c; c = nextElement(c.next_sibling())) {
            if (std::string_view(c.name()) != "key")
                return fail("<" + std::string(c.name()) + "> where a <key> belongs");
            std::string key = textOf(c);
            pugi::xml_node v = nextElement(c.next_sibling());
            if (!v) return fail("key \"" + key + "\" has no value");
            Value item;
            if (!convert(v, item, depth + 1)) return false;
            out.set(key, std::move(item));  // a repeated key: the last one wins
            c = v;
        }
        return true;
    }

    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }
    std::string& error_;
};

size_t lineAt(const char* data, size_t size, ptrdiff_t offset) {
    size_t end = std::min(size, size_t(std::max<ptrdiff_t>(offset, 0)));
    return 1 + size_t(std::count(data, data + end, '\n'));
}

}  // namespace

bool PugixmlPlistParser::parse(const char* data, size_t size, Value& out, std::string& error) const {
    pugi::xml_document doc;
    pugi::xml_parse_result res =
        doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!res) {
        error = std::string(res.description()) + " at line " + std::to_string(lineAt(data, size, res.offset));
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        error = "no root element";
        return false;
    }
    if (std::string_view(root.name()) == "plist") {
        pugi::xml_node first = root.first_child();
        while (first && first.type() != pugi::node_element) first = first.next_sibling();
        if (!first) {
            error = "<plist> holds no value";
            return false;
        }
        root = first;
    }
    Converter conv(error);
    Value v;
    if (!conv.convert(root, v, 0)) return false;
    out = std::move(v);
    return true;
}

}  // namespace vx
