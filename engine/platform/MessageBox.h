#pragma once
// A message for the player, shown by whatever the host provides (a dialog, a log line).
#include <functional>
#include <string>

namespace vx {

class MessageBox {
  public:
    using Sink = std::function<void(const std::string& text, const std::string& title)>;
    // The host's way of showing it; empty restores the default (one log line).
    static void setSink(Sink sink);
    static void show(const std::string& text, const std::string& title);
};

inline void showMessageBox(const std::string& text, const std::string& title) {
    MessageBox::show(text, title);
}

}  // namespace vx
