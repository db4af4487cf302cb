#include "engine/platform/domparser/DomPlistParser.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/platform/PlistElements.h"

namespace {

// The document as text: element := name SEP text SEP childCount SEP children..., SEP = U+0001,
// which XML 1.0 forbids in names and text, so it can never be part of either. An error comes back
// as "!" followed by the parser's message. The result is malloc'd; the caller frees it.
// clang-format off
EM_JS(char*, vx_dom_parse_xml, (const char* data, int size), {
    const text = new TextDecoder().decode(HEAPU8.subarray(data, data + size));
    const doc = new DOMParser().parseFromString(text, "application/xml");
    const errors = doc.getElementsByTagName("parsererror");
    let out;
    if (errors.length > 0 || !doc.documentElement) {
        const why = errors.length > 0 ? errors[0].textContent : "no root element";
        // Chromium's text: "This page contains the following errors:error on line 3 at column 5: ...".
        // (No backslashes in here: EM_JS bodies go through the C preprocessor and a JSON file.)
        const NL = String.fromCharCode(10);
        const at = why.indexOf("error on line");
        const rest = at >= 0 ? why.substring(at) : why.trim();
        out = "!" + rest.split(NL)[0];
    } else {
        const SEP = String.fromCharCode(1);
        const parts = [];
        let tooDeep = false;
        const walk = (el, depth) => {
            if (depth > 300) { tooDeep = true; return; }
            let body = "";
            const kids = [];
            for (let n = el.firstChild; n; n = n.nextSibling) {
                if (n.nodeType === 3 || n.nodeType === 4) body += n.data;
                else if (n.nodeType === 1) kids.push(n);
            }
            parts.push(el.nodeName, SEP, body, SEP, String(kids.length), SEP);
            for (const k of kids) walk(k, depth + 1);
        };
        walk(doc.documentElement, 0);
        out = tooDeep ? "!nested too deeply" : parts.join("");
    }
    const bytes = lengthBytesUTF8(out) + 1;
    const ptr = _malloc(bytes);
    stringToUTF8(out, ptr, bytes);
    return ptr;
});
// clang-format on

class TreeReader {
  public:
    explicit TreeReader(const std::string& text) : text_(text) {}

    bool element(vx::PlistElement& out, int depth) {
        if (depth > vx::PlistParser::kMaxDepth + 1) return false;
        std::string count;
        if (!field(out.name) || !field(out.text) || !field(count)) return false;
        char* end = nullptr;
        const unsigned long n = std::strtoul(count.c_str(), &end, 10);
        if (count.empty() || *end != '\0' || n > text_.size()) return false;
        out.children.resize(n);
        for (vx::PlistElement& child : out.children)
            if (!element(child, depth + 1)) return false;
        return true;
    }
    bool atEnd() const { return at_ == text_.size(); }

  private:
    bool field(std::string& out) {
        const size_t sep = text_.find('\x01', at_);
        if (sep == std::string::npos) return false;
        out.assign(text_, at_, sep - at_);
        at_ = sep + 1;
        return true;
    }
    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

namespace vx {

bool DomPlistParser::parse(const char* data, size_t size, Value& out, std::string& error) const {
    char* raw = vx_dom_parse_xml(data, int(size));
    const std::string text = raw ? raw : "!the page's XML parser gave no answer";
    std::free(raw);
    if (!text.empty() && text[0] == '!') {
        error = text.substr(1);
        return false;
    }
    PlistElement root;
    TreeReader reader(text);
    if (!reader.element(root, 0) || !reader.atEnd()) {
        error = "nested too deeply";
        return false;
    }
    return PlistElements::toValue(root, out, error);
}

}  // namespace vx
