/*
 * Gives the backend a handler for each Java method listed here, keyed by class, method name and
 * JNI signature. Most handlers format their arguments with argsText() and write a log line; the
 * activity's accessors also return an object, and the picture calls pass a file name to the
 * handlers the host supplied. The handlers run after registerAll() has returned, so they hold
 * copies of what they need. Message boxes are set up separately, through installMessageBoxSink().
 */
#include "hosts/common/HostMethods.h"

#include "Classes/HostClassPaths.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"

namespace vx::host {

namespace {

using Args = RegistryHostBackend::Args;
namespace paths = HostClassPaths;

// Joins the arguments' JSON forms with ", " for a log line; no arguments give an empty text.
std::string argsText(const Args& args) {
    std::string text;
    for (const HostValue& v : args) {
        if (!text.empty()) text += ", ";
        text += v.toJson();
    }
    return text;
}

// A method that only leaves a line in the log.
RegistryHostBackend::StaticHandler logOnly(const char* what, const char* method) {
    // Only the two pointers are captured, not the characters, so both texts must outlive the
    // backend's table. String literals do.
    return [what, method](const Args& args) { logInfo("%s: %s(%s)", what, method, argsText(args).c_str()); };
}

}  // namespace

void HostMethods::registerAll(RegistryHostBackend& backend, ShareHandler share, ShareHandler look) {
    const char* activity = paths::kVexorialActivity;
    const char* accessor = paths::kActivityAccessorSignature;

    // The activity's static accessors: the phone's host opens pages and pop-ups here; a desktop
    // has none of them, so each is a log line and an activity object for the caller to drop.
    struct Accessor {
        // The signature is not part of a row, since all of these accessors share the same one.
        const char* method;
        const char* what;
    };
    const Accessor accessors[] = {
        {"getInstance", "Host (nothing to open here)"}, {"showMore", "Promotion (logged only)"},
        {"hideMore", "Promotion (logged only)"},        {"mainScreenTrue", "Promotion (logged only)"},
        {"mainScreenFalse", "Promotion (logged only)"}, {"getAd", "Advert (none shown)"},
    };
    for (const Accessor& a : accessors) {
        // The row is captured by value because the table is a local array, gone by the time the
        // game calls.
        backend.registerStaticObject(activity, a.method, accessor, [a, activity](const Args& args) {
            logInfo("%s: %s(%s)", a.what, a.method, argsText(args).c_str());
            return RegistryHostBackend::makeObject(activity);
        });
    }
    // These are instance methods, so their handlers also receive the object. They are registered
    // under the class whose objects the accessors above return.
    for (const char* method : {"adshow", "adhide"}) {
        backend.registerInstance(activity, method, "()V", [method](const HostObject&, const Args&) {
            logInfo("Advert (none shown): banner %s()", method);
        });
    }

    backend.registerStatic(paths::kEngineActivity, "showInterstitialAd", "()V",
                           logOnly("Advert (none shown)", "showInterstitialAd"));
    backend.registerStatic(paths::kVeltranoActivityWithoutMoreRate, "showAdColonyVideoAd", "()V",
                           logOnly("Advert (none shown)", "showAdColonyVideoAd"));
    backend.registerStatic(paths::kEngineActivity, "openMoreApps", "()V",
                           logOnly("Promotion (logged only)", "openMoreApps"));
    backend.registerStatic(paths::kEngineActivity, "call_multilang", "(Ljava/lang/String;)V",
                           logOnly("Host", "call_multilang"));
    for (const char* method : {"multitouchon", "multitouchoff"}) {
        backend.registerStatic(paths::kEngineGLSurfaceView, method, "(Ljava/lang/String;)V",
                               logOnly("Host", method));
    }

    // Analytics: reports stay on this machine.
    struct Report {
        const char* method;
        // The JNI signature must match the Java declaration: "(ILjava/lang/String;)V" takes an
        // int, then a String, and returns nothing.
        const char* signature;
    };
    const Report reports[] = {
        {"setTrackerWithTrackingId", "(Ljava/lang/String;)V"},
        {"sendScreen", "(Ljava/lang/String;)V"},
        {"setTrackUncaughtExceptions", "(Z)V"},
        {"setDispatchInterval", "(I)V"},
        {"setCustomDimension", "(ILjava/lang/String;)V"},
        {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    };
    for (const Report& r : reports)
        backend.registerStatic(paths::kGoogleAnalytics, r.method, r.signature,
                               logOnly("Analytics (logged only)", r.method));

    backend.registerStatic(paths::kAndroidJNI, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                           [share](const Args& args) {
                               // A call without arguments becomes an empty name, so args[0] is
                               // never read from an empty list.
                               const std::string name = args.empty() ? std::string() : args[0].asString();
                               // Calling an empty std::function throws, hence the test. The method
                               // itself is registered either way, so without a handler the game's
                               // call does nothing.
                               if (share) share(name);
                           });
    // Unlike the share method, this one is left out altogether when there is no handler.
    if (look)
        backend.registerStatic(
            paths::kAndroidJNI, "SaveLookJNI", "(Ljava/lang/String;)V",
            [look](const Args& args) { look(args.empty() ? std::string() : args[0].asString()); });
}

void HostMethods::installMessageBoxSink() {
    MessageBox::setSink([](const std::string& text, const std::string& title) {
        // Title and text go in as arguments and not as the format, so a percent sign in them is
        // printed as it stands.
        logInfo("Message box \"%s\": %s", title.c_str(), text.c_str());
    });
}

}  // namespace vx::host
