/*
 * Parses a property list with pugixml, copies the document into a PlistElement tree and leaves the
 * conversion to a Value to PlistElements. XML errors are reported with a line number; errors of
 * the converter pass through unchanged.
 */
#include "engine/platform/pugixml/PugixmlPlistParser.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/platform/PlistElements.h"

namespace vx {

namespace {

// The element tree the shared converter reads; deeper nesting than it accepts is cut off here
// (one level past the limit, so the converter still reports it).
void toElement(const pugi::xml_node& node, PlistElement& out, int depth) {
    out.name = node.name();
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            out.text += c.value();
        } else if (c.type() == pugi::node_element && depth <= PlistParser::kMaxDepth + 1) {
            // The recursion fills only the new child, so this list does not grow while the
            // reference to its last element is in use.
            out.children.emplace_back();
            toElement(c, out.children.back(), depth + 1);
        }
    }
}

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
    PlistElement tree;
    toElement(root, tree, 0);
    return PlistElements::toValue(tree, out, error);
}

}  // namespace vx
