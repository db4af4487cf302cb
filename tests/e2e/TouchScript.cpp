/*
 * Turns touch gestures into lines of driver script, collected in one growing string. glide, scrub
 * and paint break a path into small steps through to, which writes a move and a frame. down and to
 * also record the finger's position, which up and the next glide read; tap leaves it alone, so a
 * drag has to begin with down.
 */
#include "TouchScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace vxe2e {

namespace {

// Two decimals, without trailing zeros: "398", "0.6", "147.06".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string text = buf;
    // The dot stops the trimming, so "100.00" becomes "100." and then "100", keeping its own
    // zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string point(Pt p) {
    return num(p.x) + " " + num(p.y);
}

}  // namespace

TouchScript::TouchScript(std::string shotsDir) : shotsDir_(std::move(shotsDir)) {}

TouchScript& TouchScript::line(const std::string& text) {
    text_ += text + "\n";
    return *this;
}

TouchScript& TouchScript::note(const std::string& text) {
    return line("# " + text);
}

TouchScript& TouchScript::frames(int n) {
    return line("frames " + std::to_string(n));
}

TouchScript& TouchScript::wait(float seconds) {
    return line("wait " + num(seconds));
}

TouchScript& TouchScript::tap(Pt p) {
    return line("tap " + point(p));
}

TouchScript& TouchScript::dump() {
    return line("dump");
}

TouchScript& TouchScript::shot(const std::string& name) {
    return shotsDir_.empty() ? *this : line("screenshot " + shotsDir_ + name);
}

TouchScript& TouchScript::down(Pt p) {
    at_ = p;
    return line("down " + point(p)).frames(1);
}

TouchScript& TouchScript::to(Pt p) {
    at_ = p;
    return line("move " + point(p)).frames(1);
}

TouchScript& TouchScript::up() {
    return line("up " + point(at_)).frames(1);
}

TouchScript& TouchScript::glide(Pt p, float step) {
    const Pt from = at_;
    // A line of 100 units at step 9 takes 12 moves. A line of no length still takes one, which
    // costs a frame and keeps the division below from being by zero.
    const int n = std::max(1, int(std::ceil(std::hypot(p.x - from.x, p.y - from.y) / step)));
    for (int i = 1; i <= n; ++i)
        to({from.x + (p.x - from.x) * float(i) / float(n), from.y + (p.y - from.y) * float(i) / float(n)});
    return *this;
}

TouchScript& TouchScript::scrub(Pt centre, float radius, int moves) {
    glide({centre.x + radius, centre.y});
    for (int i = 1; i <= moves; ++i) {
        const float a = float(i) * 2 * 3.14159265f / 14;
        to({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return *this;
}

TouchScript& TouchScript::paint(Pt low, Pt high, float gap) {
    glide(low);
    bool right = true;
    for (float y = low.y; y <= high.y; y += gap) {
        // On the first row the finger is already here, so this is one move in place; later it
        // follows the side where the last stroke ended.
        glide({at_.x, y});
        glide({right ? high.x : low.x, y});
        right = !right;
    }
    return *this;
}

}  // namespace vxe2e
