// The headless driver in the page (index.html?test) makes its engine context with "the native
// backends" as it starts; in the browser build those are the browser's (hosts/web/WebBackends).
#include "native/backends/NativeBackends.h"

#include "hosts/web/WebBackends.h"

vx::EngineBackends nativeBackends() {
    return webBackends();
}
