// Test support: the natives of com.veltrano.vexorial.hosttest.GameProbe, through which the Java
// host test looks at the running game and reaches HostCalls directly. Nothing of the host uses
// them; they only read state, except the log capture and the calls the test asks for.
#include <jni.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/GoogleAnalytics.h"
#include "Classes/demoClass.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/jni/JniString.h"
#include "engine/scene/Scene.h"
#include "hosts/common/SceneWatcher.h"
#include "native/jni/JniGuard.h"

namespace {

struct Capture {
    std::mutex mutex;  // the audio decoder thread may log
    bool on = false;
    std::deque<std::string> lines;
    vx::LogSink previous;
};

Capture& capture() {
    static Capture c;
    return c;
}

jobjectArray stringArray(JNIEnv* env, const std::vector<std::string>& items) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray out = env->NewObjectArray(jsize(items.size()), stringClass, nullptr);
    for (size_t i = 0; out && i < items.size(); ++i) {
        jstring s = vx::JniString::toJava(env, items[i]);
        env->SetObjectArrayElement(out, jsize(i), s);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

// Boolean, Integer and String elements as host-call arguments; false for anything else.
bool hostArgs(JNIEnv* env, jobjectArray array, vx::HostCalls::Args& out) {
    jclass booleanClass = env->FindClass("java/lang/Boolean");
    jclass integerClass = env->FindClass("java/lang/Integer");
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID booleanValue = env->GetMethodID(booleanClass, "booleanValue", "()Z");
    jmethodID intValue = env->GetMethodID(integerClass, "intValue", "()I");
    bool ok = true;
    const jsize n = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; ok && i < n; ++i) {
        jobject item = env->GetObjectArrayElement(array, i);
        if (item && env->IsInstanceOf(item, booleanClass))
            out.emplace_back(env->CallBooleanMethod(item, booleanValue) == JNI_TRUE);
        else if (item && env->IsInstanceOf(item, integerClass))
            out.emplace_back(int(env->CallIntMethod(item, intValue)));
        else if (item && env->IsInstanceOf(item, stringClass))
            out.emplace_back(vx::JniString::fromJava(env, static_cast<jstring>(item)));
        else
            ok = false;
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            ok = false;
        }
        env->DeleteLocalRef(item);
    }
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(integerClass);
    env->DeleteLocalRef(booleanClass);
    return ok;
}

std::string text(JNIEnv* env, jstring s) {
    return vx::JniString::fromJava(env, s);
}

}  // namespace

extern "C" {

// The game class of the running scene's layer; "" during a transition or with no scene.
JNIEXPORT jstring JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_runningScene(JNIEnv* env, jclass) {
    std::string name;
    guarded("runningScene", [&] {
        name = vx::host::SceneWatcher::gameClassOfScene(vx::Director::instance().getRunningScene());
    });
    return vx::JniString::toJava(env, name);
}

JNIEXPORT jfloat JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_runningSceneScaleY(JNIEnv*, jclass) {
    const vx::Scene* scene = vx::Director::instance().getRunningScene();
    return scene ? scene->getScaleY() : -1.0f;
}

JNIEXPORT jlong JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_totalFrames(JNIEnv*, jclass) {
    return jlong(vx::Director::instance().getTotalFrames());
}

// From now on every log line is also kept, as "LEVEL|tag|text".
JNIEXPORT void JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_startLogCapture(JNIEnv*, jclass) {
    Capture& c = capture();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (c.on) return;
        c.on = true;
    }
    vx::LogSink previous = vx::Log::setSink([](const vx::LogRecord& r) {
        Capture& c = capture();
        vx::LogSink forward;
        {
            std::lock_guard<std::mutex> lock(c.mutex);
            c.lines.push_back(std::string(vx::logLevelName(r.level)) + "|" + r.tag + "|" + r.text);
            forward = c.previous;
        }
        if (forward) {
            forward(r);
        } else {  // the default sink's place: the test's output shows the game's log
            std::fprintf(stderr, "[%s] %s%s%s\n", vx::logLevelName(r.level), r.tag.c_str(),
                         r.tag.empty() ? "" : ": ", r.text.c_str());
        }
    });
    std::lock_guard<std::mutex> lock(c.mutex);
    c.previous = std::move(previous);
}

// The kept lines since the last call.
JNIEXPORT jobjectArray JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_takeLog(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        Capture& c = capture();
        std::lock_guard<std::mutex> lock(c.mutex);
        lines.assign(c.lines.begin(), c.lines.end());
        c.lines.clear();
    }
    return stringArray(env, lines);
}

// HostCalls::callStatic with Boolean, Integer and String arguments; whether the host had the method.
JNIEXPORT jboolean JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_callStatic(
    JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature, jobjectArray args) {
    bool found = false;
    guarded("callStatic", [&] {
        vx::HostCalls::Args values;
        if (!hostArgs(env, args, values)) return;
        found =
            vx::HostCalls::callStatic(text(env, classPath), text(env, method), text(env, signature), values);
    });
    return found ? JNI_TRUE : JNI_FALSE;
}

// An object-returning static call, then an instance call on what it returned; whether the
// instance method was found and called.
JNIEXPORT jboolean JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_callOnReturnedObject(
    JNIEnv* env, jclass, jstring classPath, jstring method, jstring signature, jstring instanceMethod,
    jstring instanceSignature, jobjectArray args) {
    bool found = false;
    guarded("callOnReturnedObject", [&] {
        vx::HostCalls::Args values;
        if (!hostArgs(env, args, values)) return;
        const vx::HostObject object =
            vx::HostCalls::getStaticObject(text(env, classPath), text(env, method), text(env, signature));
        found = vx::HostCalls::callInstance(object, text(env, instanceMethod), text(env, instanceSignature),
                                            values);
    });
    return found ? JNI_TRUE : JNI_FALSE;
}

// The text there and back: Java to UTF-8 and UTF-8 to Java.
JNIEXPORT jstring JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_echo(JNIEnv* env, jclass, jstring s) {
    return vx::JniString::toJava(env, vx::JniString::fromJava(env, s));
}

// One of the game's host facades that no scene calls, by name, with the argument it takes
// (text, number or flag). False for a name it does not know.
JNIEXPORT jboolean JNICALL Java_com_veltrano_vexorial_hosttest_GameProbe_gameHostCall(JNIEnv* env, jclass,
                                                                                      jstring name, jstring s,
                                                                                      jint number,
                                                                                      jboolean flag) {
    bool known = true;
    guarded("gameHostCall", [&] {
        const std::string n = text(env, name);
        const std::string t = text(env, s);
        if (n == "getInstance")
            demoClass::getInstance();
        else if (n == "OpenMorePage")
            demoClass::OpenMorePage();
        else if (n == "setMultiTouchOn")
            demoClass::setMultiTouchOn(flag == JNI_TRUE);
        else if (n == "Show_Banner")
            demoClass::Show_Banner();
        else if (n == "Hide_Banner")
            demoClass::Hide_Banner();
        else if (n == "My_LanguageCodeIs")
            demoClass::My_LanguageCodeIs(int(number));
        else if (n == "ShowAdColonyAd")
            demoClass::ShowAdColonyAd();
        else if (n == "Open_Share_Sheet")
            demoClass::Open_Share_Sheet();
        else if (n == "setTrackUncaughtExceptions")
            GoogleAnalytics::setTrackUncaughtExceptions(flag == JNI_TRUE);
        else if (n == "setDispatchInterval")
            GoogleAnalytics::setDispatchInterval(int(number));
        else if (n == "setCustomDimension")
            GoogleAnalytics::setCustomDimension(int(number), t);
        else if (n == "sendEvent")
            GoogleAnalytics::sendEvent(t, t + ".action", t + ".label", long(number));
        else
            known = false;
    });
    return known ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
