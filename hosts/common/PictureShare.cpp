/*
 * Copies one picture from the engine's writable directory into a given folder, under a name made
 * from the local time. The name is checked first, then the source file, and the folder is made
 * only after both pass, so a refused request leaves no empty folder behind. Each failure logs one
 * warning and returns "", and no state is kept between calls.
 */
#include "hosts/common/PictureShare.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "hosts/common/HostPaths.h"

namespace vx::host {

namespace fs = std::filesystem;

bool PictureShare::isPlainName(const std::string& fileName) {
    return !(fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
             fileName == "..");
}

std::string PictureShare::stampedName(const std::string& fileName) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string ext = fs::path(fileName).extension().string();
    // A name such as ".png" counts as having no extension for std::filesystem, so it ends up here
    // too.
    if (ext.empty()) ext = ".png";
    return std::string("Vexorial-") + stamp + ext;
}

std::string PictureShare::copyToPictures(const std::string& fileName, const std::string& picturesDir) {
    if (!isPlainName(fileName)) {
        logWarn("Share: refused the file name \"%s\" (a plain file name is expected)", fileName.c_str());
        return "";
    }
    const std::string source = FileSystem::instance().writablePath() + fileName;
    // Passing an error_code makes these filesystem calls report failure by their result instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        logWarn("Share: no picture to share at %s", source.c_str());
        return "";
    }
    std::string why;
    if (!HostPaths::ensureDir(picturesDir, &why)) {
        logWarn("Share: cannot make the Pictures folder %s: %s", picturesDir.c_str(), why.c_str());
        return "";
    }

    const std::string stamped = stampedName(fileName);
    const std::string ext = fs::path(stamped).extension().string();
    // The extension is split off so that a counter can go before it: base + "-2" + ".png".
    const std::string base =
        HostPaths::withSlash(picturesDir) + stamped.substr(0, stamped.size() - ext.size());
    std::string target = base + ext;
    // Tries the bare name, then "-2" up to "-999". If all are taken, the loop ends on a taken name
    // and the copy below refuses it.
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n) + ext;

    // copy_file with skip_existing never overwrites a picture another share just wrote.
    if (!fs::copy_file(source, target, fs::copy_options::skip_existing, ec) || ec) {
        // A skipped copy returns false with `ec` clear, hence the separate "file exists" text.
        logWarn("Share: cannot copy %s to %s: %s", source.c_str(), target.c_str(),
                ec ? ec.message().c_str() : "file exists");
        return "";
    }
    logInfo("Share: picture saved to %s", target.c_str());
    return target;
}

}  // namespace vx::host
