#include "engine/platform/jni/JniHostBackend.h"

#include "engine/base/Log.h"
#include "engine/platform/jni/JniString.h"
#include "engine/platform/jni/JniSupport.h"

namespace vx {

namespace {

// A Java object returned to native code. The global reference goes with the last HostObject copy;
// at process exit, when the thread may no longer reach the VM, it is left to the VM.
class JniObject : public HostObject::Impl {
  public:
    JniObject(std::string classPath, jobject global) : Impl(std::move(classPath)), object_(global) {}
    ~JniObject() override {
        JavaVM* vm = JniSupport::javaVM();
        JNIEnv* env = nullptr;
        if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env)
            env->DeleteGlobalRef(object_);
    }
    jobject object() const { return object_; }

  private:
    jobject object_;
};

struct JniMethod : HostBackend::Method {
    jclass cls = nullptr;  // static methods: the backend's cached class
    jmethodID id = nullptr;
    std::string params;       // one letter per parameter: Z B C S I J F D, or L for any reference
    char result = 'V';        // the same letters, V for void
    std::string resultClass;  // reference results: the declared class path
    std::string description;  // "com/x/Y.method(sig)" for log lines
};

// The parameter letters and the result of a signature HostCalls has already checked.
void readSignature(const std::string& sig, JniMethod& m) {
    size_t i = 1;  // past '('
    const auto skipType = [&](size_t& k) -> char {
        const size_t start = k;
        while (k < sig.size() && sig[k] == '[') ++k;
        if (k >= sig.size()) return 'V';
        if (sig[k] == 'L') k = sig.find(';', k);
        if (k == std::string::npos) {
            k = sig.size();
            return 'L';
        }
        ++k;
        return k - start > 1 ? 'L' : sig[start];
    };
    while (i < sig.size() && sig[i] != ')') m.params += skipType(i);
    ++i;
    if (i >= sig.size()) return;
    const size_t start = i;
    m.result = skipType(i);
    if (m.result == 'L' && sig[start] == 'L' && i - start > 2)
        m.resultClass = sig.substr(start + 1, i - start - 2);
    else if (m.result == 'L')
        m.resultClass = sig.substr(start, i - start);  // an array descriptor
}

std::unique_ptr<JniMethod> makeMethod(const std::string& description, const std::string& signature) {
    auto m = std::make_unique<JniMethod>();
    m->description = description;
    readSignature(signature, *m);
    return m;
}

}  // namespace

jobject JniHostBackend::javaObject(const HostObject& object) {
    auto* impl = dynamic_cast<JniObject*>(object.impl());
    return impl ? impl->object() : nullptr;
}

jclass JniHostBackend::classFor(JNIEnv* env, const std::string& classPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = classes_.find(classPath);
        if (it != classes_.end()) return it->second;
    }
    // Not under the lock: finding a class runs its static initialiser, which may call into the
    // native code and so back into HostCalls on this thread.
    jclass local = JniSupport::findClass(env, classPath);
    if (!local) return nullptr;
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, added] = classes_.emplace(classPath, global);
    if (!added) env->DeleteGlobalRef(global);  // another thread kept it first
    return it->second;
}

std::unique_ptr<HostBackend::Method> JniHostBackend::lookupStatic(const std::string& classPath,
                                                                  const std::string& method,
                                                                  const std::string& signature) {
    JNIEnv* env = JniSupport::env();
    if (!env) return nullptr;
    jclass cls = classFor(env, classPath);
    if (!cls) return nullptr;
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        env->ExceptionClear();  // NoSuchMethodError: the host lacks it
        return nullptr;
    }
    auto m = makeMethod(classPath + "." + method + signature, signature);
    m->cls = cls;
    m->id = id;
    return m;
}

std::unique_ptr<HostBackend::Method> JniHostBackend::lookupInstance(const HostObject& object,
                                                                    const std::string& method,
                                                                    const std::string& signature) {
    jobject target = javaObject(object);
    JNIEnv* env = target ? JniSupport::env() : nullptr;
    if (!env) return nullptr;
    jclass cls = env->GetObjectClass(target);
    jmethodID id = cls ? env->GetMethodID(cls, method.c_str(), signature.c_str()) : nullptr;
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    if (!id) return nullptr;
    // The object keeps its class loaded, so the method id stays valid while the object lives.
    auto m = makeMethod(object.classPath() + "." + method + signature, signature);
    m->id = id;
    return m;
}

HostObject JniHostBackend::invoke(Method& method, const HostObject* self,
                                  const std::vector<HostValue>& args) {
    auto& m = static_cast<JniMethod&>(method);
    JNIEnv* env = JniSupport::env();
    if (!env) return HostObject();
    // Every local reference made for this call (strings, the result) goes when the frame is popped.
    if (env->PushLocalFrame(jint(args.size()) + 4) != 0) {
        logWarn("HostCalls: %s not called: %s", m.description.c_str(),
                JniSupport::takeException(env).c_str());
        return HostObject();
    }
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size() && i < m.params.size(); ++i) {
        const HostValue& v = args[i];
        jvalue& out = values[i];
        switch (m.params[i]) {
            case 'Z':
                out.z = v.asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case 'B':
                out.b = jbyte(v.asInt());
                break;
            case 'C':
                out.c = jchar(v.asInt());
                break;
            case 'S':
                out.s = jshort(v.asInt());
                break;
            case 'I':
                out.i = jint(v.asInt());
                break;
            case 'J':
                out.j = jlong(v.asInt());
                break;
            default:
                out.l = JniString::toJava(env, v.asString());
                break;
        }
    }
    const jvalue* a = values.empty() ? nullptr : values.data();
    jobject target = self ? javaObject(*self) : nullptr;
    jobject result = nullptr;
    // Non-void results other than objects are dropped.
    if (target) {
        switch (m.result) {
            case 'V':
                env->CallVoidMethodA(target, m.id, a);
                break;
            case 'Z':
                env->CallBooleanMethodA(target, m.id, a);
                break;
            case 'B':
                env->CallByteMethodA(target, m.id, a);
                break;
            case 'C':
                env->CallCharMethodA(target, m.id, a);
                break;
            case 'S':
                env->CallShortMethodA(target, m.id, a);
                break;
            case 'I':
                env->CallIntMethodA(target, m.id, a);
                break;
            case 'J':
                env->CallLongMethodA(target, m.id, a);
                break;
            case 'F':
                env->CallFloatMethodA(target, m.id, a);
                break;
            case 'D':
                env->CallDoubleMethodA(target, m.id, a);
                break;
            default:
                result = env->CallObjectMethodA(target, m.id, a);
                break;
        }
    } else if (!self && m.cls) {
        switch (m.result) {
            case 'V':
                env->CallStaticVoidMethodA(m.cls, m.id, a);
                break;
            case 'Z':
                env->CallStaticBooleanMethodA(m.cls, m.id, a);
                break;
            case 'B':
                env->CallStaticByteMethodA(m.cls, m.id, a);
                break;
            case 'C':
                env->CallStaticCharMethodA(m.cls, m.id, a);
                break;
            case 'S':
                env->CallStaticShortMethodA(m.cls, m.id, a);
                break;
            case 'I':
                env->CallStaticIntMethodA(m.cls, m.id, a);
                break;
            case 'J':
                env->CallStaticLongMethodA(m.cls, m.id, a);
                break;
            case 'F':
                env->CallStaticFloatMethodA(m.cls, m.id, a);
                break;
            case 'D':
                env->CallStaticDoubleMethodA(m.cls, m.id, a);
                break;
            default:
                result = env->CallStaticObjectMethodA(m.cls, m.id, a);
                break;
        }
    }
    const std::string thrown = JniSupport::takeException(env);
    HostObject out;
    if (!thrown.empty()) {
        logWarn("HostCalls: %s threw %s", m.description.c_str(), thrown.c_str());
    } else if (result) {
        jobject global = env->NewGlobalRef(result);
        if (global) out = HostObject(std::make_shared<JniObject>(m.resultClass, global));
    }
    env->PopLocalFrame(nullptr);
    return out;
}

}  // namespace vx
