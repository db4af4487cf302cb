/*
 * Reads the renderer's framebuffer into an Image and can write it out as a PNG; saveFrame goes
 * through capture, so both refuse an empty picture.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"

namespace vx {

bool Screenshot::capture(Renderer& renderer, Image& out) {
    return renderer.readFramebuffer(out) && !out.empty();
}

bool Screenshot::saveFrame(Renderer& renderer, const std::string& path) {
    Image img;
    if (!capture(renderer, img)) {
        logWarn("Screenshot: no frame to save to \"%s\" (no GL renderer)", path.c_str());
        return false;
    }
    // "shot.png" is put after the writable path, while "/tmp/shot.png" is used unchanged.
    const std::string full =
        (!path.empty() && path[0] == '/') ? path : FileSystem::instance().writablePath() + path;
    return savePng(img, full);
}

}  // namespace vx
