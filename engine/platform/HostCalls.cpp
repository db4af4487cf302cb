/*
 * Checks, records and reports calls into the host, then runs them through the installed backend.
 * The public call functions build a HostCall and hand it to perform, which tests the arguments
 * against the JNI-style signature, looks the method up, stores the record, tells the observer and
 * only then invokes. A refused or unfound call is still recorded and observed, with found false.
 * Backend, records and observer sit in one state shared by the whole process.
 */
#include "engine/platform/HostCalls.h"

#include "engine/base/Log.h"

namespace vx {

namespace {

struct State {
    std::shared_ptr<HostBackend> backend;
    std::deque<HostCall> recorded;
    HostCalls::CallObserver observer;
};

// Built on first use, so a call made while other statics are still being set up finds it ready.
State& state() {
    static State s;
    return s;
}

// One JNI field type starting at `i`; advances past it. False when malformed.
bool readType(const std::string& sig, size_t& i, std::string& type) {
    // Taken before the array brackets are skipped, so "[[I" comes out whole as one type.
    size_t start = i;
    while (i < sig.size() && sig[i] == '[') ++i;
    // Brackets with no element type after them.
    if (i >= sig.size()) return false;
    char c = sig[i];
    if (c == 'L') {
        size_t end = sig.find(';', i);
        // Refuses a class name with no closing ';' and the empty name "L;".
        if (end == std::string::npos || end == i + 1) return false;
        i = end + 1;
    } else if (std::string_view("ZBCSIJFD").find(c) != std::string_view::npos) {
        ++i;
    } else {
        return false;
    }
    type = sig.substr(start, i - start);
    return true;
}

struct Signature {
    std::vector<std::string> params;
    std::string result;  // "V" or a field type
};

bool parseSignature(const std::string& sig, Signature& out) {
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        std::string t;
        if (!readType(sig, i, t)) return false;
        out.params.push_back(std::move(t));
    }
    if (i >= sig.size()) return false;
    ++i;  // ')'
    if (i < sig.size() && sig[i] == 'V') {
        out.result = "V";
        ++i;
    } else if (!readType(sig, i, out.result)) {
        return false;
    }
    // Anything left over makes the signature malformed, as in "()VV".
    return i == sig.size();
}

// Types must match exactly: a Bool does not fit "I", nor an Int "Z".
bool fits(const std::string& type, const HostValue& v) {
    if (type == "Z") return v.type() == HostValue::Type::Bool;
    if (type == "I" || type == "J" || type == "S" || type == "B" || type == "C")
        return v.type() == HostValue::Type::Int;
    if (type == "Ljava/lang/String;") return v.type() == HostValue::Type::String;
    return false;  // floats, other objects and arrays cannot be passed
}

std::string describe(const HostCall& c) {
    return c.classPath + "." + c.method + c.signature;
}

// Records and reports the call, then runs it if it was found. Returns the call's result object.
HostObject perform(HostCall call, const HostObject* self, bool wantObject, bool& found) {
    State& s = state();
    std::shared_ptr<HostBackend> backend = s.backend;  // a host method may swap the backend
    std::unique_ptr<HostBackend::Method> method;

    Signature sig;
    bool valid = parseSignature(call.signature, sig) && HostCalls::argumentsFit(call.signature, call.args);
    if (!valid) {
        logWarn("HostCalls: %s: arguments do not fit the signature; not called", describe(call).c_str());
    } else if (wantObject && sig.result == "V") {
        logWarn("HostCalls: %s: returns no object; not called", describe(call).c_str());
        valid = false;
    }
    // The null object has no methods: recorded as not found, like a missing method.
    if (valid && backend && (!self || *self)) {
        method = self ? backend->lookupInstance(*self, call.method, call.signature)
                      : backend->lookupStatic(call.classPath, call.method, call.signature);
    }
    // Set before the record is stored, so the stored copy and the observer both see the outcome of
    // the lookup.
    call.found = method != nullptr;
    found = call.found;

    // Stored before the method runs, so calls that the host method makes in turn are recorded
    // after this one. Past the limit the oldest record goes.
    s.recorded.push_back(call);
    if (s.recorded.size() > HostCalls::kMaxRecorded) s.recorded.pop_front();
    if (s.observer) {
        HostCalls::CallObserver observer = s.observer;  // may replace itself
        observer(call);
    }
    if (!method) return HostObject();
    // Uses the local backend, method and arguments, so an observer that swapped the backend or
    // cleared the records does not disturb this call.
    return backend->invoke(*method, self, call.args);
}

HostCall makeCall(const std::string& classPath, const std::string& method, const std::string& signature,
                  const HostCalls::Args& args, bool isStatic, bool returnsObject) {
    HostCall c;
    c.classPath = classPath;
    c.method = method;
    c.signature = signature;
    c.args = args;
    c.isStatic = isStatic;
    c.returnsObject = returnsObject;
    return c;
}

}  // namespace

bool HostCalls::argumentsFit(const std::string& signature, const Args& args) {
    Signature sig;
    // The count must match too: "()V" with one argument does not fit.
    if (!parseSignature(signature, sig) || sig.params.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!fits(sig.params[i], args[i])) return false;
    return true;
}

bool HostCalls::returnsObject(const std::string& signature) {
    Signature sig;
    // A successful parse leaves a non-empty result, so its first character can be read. Arrays
    // count as objects; a malformed signature answers false.
    return parseSignature(signature, sig) && (sig.result[0] == 'L' || sig.result[0] == '[');
}

bool HostCalls::callStatic(const std::string& classPath, const std::string& method,
                           const std::string& signature, const Args& args) {
    bool found = false;
    perform(makeCall(classPath, method, signature, args, true, false), nullptr, false, found);
    // True means the method was found and invoked; any object it returned is dropped.
    return found;
}

bool HostCalls::callStaticObject(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const Args& args) {
    bool found = false;
    // Unlike callStatic, asks for an object, so a signature ending in V is refused.
    perform(makeCall(classPath, method, signature, args, true, true), nullptr, true, found);
    return found;
}

HostObject HostCalls::getStaticObject(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const Args& args) {
    bool found = false;
    // The null object can mean that nothing was called or that the method returned null;
    // callStaticObject tells whether it was found.
    return perform(makeCall(classPath, method, signature, args, true, true), nullptr, true, found);
}

bool HostCalls::callInstance(const HostObject& object, const std::string& method,
                             const std::string& signature, const Args& args) {
    bool found = false;
    HostCall call = makeCall(object.classPath(), method, signature, args, false, false);
    // The id tells apart records of objects that share a class.
    call.objectId = object.id();
    perform(std::move(call), &object, false, found);
    return found;
}

void HostCalls::setBackend(std::shared_ptr<HostBackend> backend) {
    // With a null backend, calls are still recorded, as not found. A call already under way keeps
    // the old backend alive until it ends.
    state().backend = std::move(backend);
}
std::shared_ptr<HostBackend> HostCalls::backend() {
    return state().backend;
}
const std::deque<HostCall>& HostCalls::recorded() {
    // The live list, not a copy: later calls add to it and may drop its oldest entries.
    return state().recorded;
}
void HostCalls::clearRecorded() {
    state().recorded.clear();
}
void HostCalls::setCallObserver(CallObserver observer) {
    state().observer = std::move(observer);
}

}  // namespace vx
