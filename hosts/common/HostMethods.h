#pragma once
// The host methods the game calls, as a C++ host answers them. Nothing leaves the machine (this
// is a children's game): analytics and promotion calls are only logged, adverts show nothing,
// and the share call hands the saved picture's file name to the host's own share handler.
#include <functional>
#include <string>

namespace vx {
class RegistryHostBackend;
}

namespace vx::host {

class HostMethods {
  public:
    using ShareHandler = std::function<void(const std::string& fileName)>;

    // Registers every host method of the game in `backend`.
    static void registerAll(RegistryHostBackend& backend, ShareHandler share);
    // Message boxes become one log line each: "Message box \"TITLE\": TEXT".
    static void installMessageBoxSink();
};

}  // namespace vx::host
