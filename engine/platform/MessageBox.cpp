#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"

namespace vx {

namespace {
MessageBox::Sink& sink() {
    static MessageBox::Sink s;
    return s;
}
}  // namespace

void MessageBox::setSink(Sink s) {
    sink() = std::move(s);
}

void MessageBox::show(const std::string& text, const std::string& title) {
    if (sink()) {
        // A sink that replaces itself while showing must not destroy the running callable.
        Sink current = sink();
        current(text, title);
        return;
    }
    logInfo("MessageBox: %s: %s", title.c_str(), text.c_str());
}

}  // namespace vx
