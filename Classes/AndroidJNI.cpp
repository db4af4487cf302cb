#include "AndroidJNI.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "GameGlobals.h"
#include "LookCamera.h"
#include "demoClass.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MessageBox.h"

namespace {

// The leading decimal integer of the text (spaces and a sign allowed before it, as atoi reads
// it), saturated far outside 1-100; none when the text does not start with a number.
std::optional<long long> leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    long long n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        n = std::min(n * 10 + (text[i] - '0'), 1000000LL);
    return negative ? -n : n;
}

}  // namespace

void AndroidJNI::ScaleMyView(const std::string& percent) {
    const std::optional<long long> number = leadingNumber(percent);
    if (!number) {
        vx::logWarn("ScaleMyView: \"%s\" is not a percentage; the view keeps its scale", percent.c_str());
        return;
    }
    // A percentage of 0 or less would squeeze the picture to nothing; more than 100 would push it
    // out of the window.
    const int n = static_cast<int>(std::clamp(*number, 1LL, 100LL));
    if (n != *number) vx::logWarn("ScaleMyView: percentage %lld kept within 1-100 as %d", *number, n);
    IsScaleWithAnimation = true;
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    vx::logDebug("%d View Scale", n);
}

void AndroidJNI::isAdColonyAdAvailable() {
    vx::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    vx::KeyValueStore::instance().setBoolForKey("isAdColonyAdAvailable", true);
    vx::KeyValueStore::instance().flush();
}

void AndroidJNI::AdColonyVideoShown() {
    vx::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    vx::KeyValueStore::instance().setBoolForKey("isAdColonyAdAvailable", false);
    vx::KeyValueStore::instance().flush();
}

void AndroidJNI::saveShareCallback() {
    vx::logDebug("Sharing Done");
}

void AndroidJNI::lookSaved(const std::string& where) {
    LookCamera::photoSaved(where);
}

void AndroidJNI::lookNotSaved(const std::string& why) {
    LookCamera::photoNotSaved(why);
}
