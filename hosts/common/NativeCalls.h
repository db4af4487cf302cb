#pragma once
// The calls a host makes into the game (the natives of its bridge class), by name, as a script's
// `host METHOD [TEXT]` line names them. One table, so the script reader accepts exactly the
// methods a host can run.
#include <string>
#include <vector>

namespace vx::host {

class NativeCalls {
  public:
    // The method names, in the order the driver's help lists them.
    static const std::vector<std::string>& names();
    // Whether `method` takes a text after its name (ScaleMyView's percentage, the camera's photo's
    // place or failure for lookSaved / lookNotSaved); the others take none.
    static bool takesText(const std::string& method);
    // Runs the game's native `method` with `argument` (see takesText); false, with
    // nothing run, for a name not in the table.
    static bool call(const std::string& method, const std::string& argument);
};

}  // namespace vx::host
