/*
 * Keeps the chatter of ALSA, Xlib and the graphics drivers off the terminal by three separate
 * routes into the debug log. ALSA and Xlib get handlers looked up at run time with dlsym, while
 * text written straight to standard error is caught by swapping the descriptor for a temporary
 * file. The X error handler also leaves its first message in a file-level string, which takeXError
 * hands over and empties.
 */
#include "hosts/desktop/DriverMessages.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"

namespace vx::host::DriverMessages {

namespace {

// ALSA's error handler: snd_lib_error_set_handler's argument.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// Formats into a fixed buffer, so a message longer than 511 characters is cut short.
void alsaToLog(const char* file, int line, const char*, int, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    logDebug("ALSA: %s (%s:%d)", text, file ? file : "?", line);
}

using SetXErrorHandler = XErrorHandler (*)(XErrorHandler);
using GetXErrorText = int (*)(Display*, int, char*, int);

GetXErrorText gGetXErrorText = nullptr;
std::string gXError;

// Xlib calls this in place of its default handler, and returning at all is what lets the process
// go on; the returned value is ignored. The noted line reads like "BadWindow (invalid Window
// parameter), request 3.0", the numbers being the major and minor request codes.
int noteXError(Display* display, XErrorEvent* e) {
    char text[160] = "";
    if (gGetXErrorText) gGetXErrorText(display, e->error_code, text, sizeof text);
    char line[256];
    std::snprintf(line, sizeof line, "%s, request %d.%d", text[0] ? text : "X error", int(e->request_code),
                  int(e->minor_code));
    logDebug("Window: the X server refused a request: %s", line);
    // Later errors are logged but do not replace the first until takeXError has emptied the
    // string.
    if (gXError.empty()) gXError = line;
    return 0;
}

}  // namespace

void quietAlsa(bool verbose) {
    if (verbose) return;
    // SDL opens libasound itself, the same copy: the handler set here is the one its device calls
    // use. It stays loaded for the life of the process, as SDL's does.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(alsaToLog);
    }
}

void catchXErrors() {
    // SDL loads Xlib only for an X11 display; on any other there is nothing to catch.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only when the library is already in the process, so a call before
    // SDL's video starts installs nothing.
    if (!x11) return;
    auto set = reinterpret_cast<SetXErrorHandler>(dlsym(x11, "XSetErrorHandler"));
    // Looked up before the handler is installed, so an error arriving at once already finds its
    // wording.
    gGetXErrorText = reinterpret_cast<GetXErrorText>(dlsym(x11, "XGetErrorText"));
    if (set) set(noteXError);
}

std::string takeXError() {
    std::string e;
    e.swap(gXError);
    return e;
}

// Points descriptor 2 at an unnamed temporary file. If any step fails, both members end at -1 and
// standard error stays as it was.
Hushed::Hushed(bool verbose) {
    if (verbose) return;
    std::fflush(stderr);
    FILE* tmp = std::tmpfile();
    if (!tmp) return;
    // The duplicate keeps the file alive after fclose, which closes only the stream's own
    // descriptor.
    file_ = dup(fileno(tmp));
    std::fclose(tmp);
    saved_ = dup(STDERR_FILENO);
    if (file_ < 0 || saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        if (file_ >= 0) close(file_);
        saved_ = file_ = -1;
    }
}

Hushed::~Hushed() {
    if (saved_ < 0) return;
    // Must come before the descriptor is restored, or text still buffered would reach the
    // terminal.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::string text;
    char buffer[4096];
    // Reads by explicit offset because the descriptors share one file position, which the captured
    // writes have left at the end.
    for (off_t at = 0;;) {
        const ssize_t n = pread(file_, buffer, sizeof buffer, at);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
        at += n;
    }
    close(file_);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) logDebug("Window: (driver) %s", line.c_str());
}

}  // namespace vx::host::DriverMessages
