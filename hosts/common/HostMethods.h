#pragma once
// The host methods the game calls, as a C++ host answers them. Nothing leaves the machine (this
// is a children's game): analytics and promotion calls are only logged, adverts show nothing,
// and the share and photo calls hand the saved picture's file name to the host's own handlers.
#include <functional>
#include <string>

namespace vx {
class RegistryHostBackend;
}

namespace vx::host {

class HostMethods {
  public:
    using ShareHandler = std::function<void(const std::string& fileName)>;

    // Registers every host method of the game in `backend`. `look` gets the file name of each photo
    // the camera wrote (demoClass::SaveLookPhoto) and answers the game with AndroidJNI::lookSaved or
    // lookNotSaved; without one the host has no such method, and the photo stays where the game
    // wrote it.
    static void registerAll(RegistryHostBackend& backend, ShareHandler share, ShareHandler look = nullptr);
    // Message boxes become one log line each: "Message box \"TITLE\": TEXT".
    static void installMessageBoxSink();
};

}  // namespace vx::host
