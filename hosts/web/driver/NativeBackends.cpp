// The headless driver in the page (index.html?test) installs "the native backends" as it starts;
// in the browser build those are the browser's (hosts/web/WebBackends).
#include "native/backends/NativeBackends.h"

#include "hosts/web/WebBackends.h"

void installNativeBackends() {
    installWebBackends();
}
