#pragma once
// The system's own messages on a machine that lacks a piece: Mesa's loader, ALSA and Xlib write
// to the terminal, and Xlib's default handler ends the process on the first X error, which a GL
// driver that cannot draw on the display provokes before SDL has a handler of its own. Here they
// are kept out of the terminal (in the debug log instead), so the game says in one line of its
// own what failed. With --verbose the drivers speak as usual.
#include <string>

namespace vx::host::DriverMessages {

// Before SDL's audio starts: ALSA's error lines go to the debug log (unless `verbose`).
void quietAlsa(bool verbose);
// Once SDL's video runs: X errors (on an X11 display) are noted instead of ending the process.
void catchXErrors();
// The first X error noted since the last call, as Xlib words it; "" if none.
std::string takeXError();

// For its life, what is written straight to standard error (Mesa's "failed to load driver")
// goes to the debug log instead; with `verbose`, nothing changes.
class Hushed {
  public:
    explicit Hushed(bool verbose);
    ~Hushed();
    Hushed(const Hushed&) = delete;
    Hushed& operator=(const Hushed&) = delete;

  private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace vx::host::DriverMessages
