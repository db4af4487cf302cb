/*
 * Finds a host's folders from environment variables, the user's XDG settings and the program's own
 * location, and parses window sizes. The lookups try the most specific source first and end in a
 * fixed default, with /tmp standing in for a missing HOME. Asset lookup chains programPath() into
 * installedPackDir(), where an empty string means not found and simply adds no search path.
 */
#include "hosts/common/HostPaths.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vx::host {

namespace {

// An unset variable and an empty one look the same to callers, so both lead to the fallback.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string home() {
    std::string h = env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesFromUserDirs() {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty()) config = home() + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With HOME=/home/player, "$HOME/Pictures" becomes /home/player/Pictures; 5 is the length
        // of "$HOME". A result that is not absolute is passed over and the search goes on with the
        // next line.
        if (value.rfind("$HOME", 0) == 0) value = home() + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return "";
}

}  // namespace

std::string HostPaths::withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

std::vector<std::string> HostPaths::assetSearchPaths(const std::string& userAssets) {
    std::vector<std::string> paths;
    if (!userAssets.empty()) paths.push_back(withSlash(userAssets));
    // Installed, the program finds its own pack wherever the prefix was moved; the build tree's
    // paths below stay as the fallback for a program run where it was built.
    const std::string installed = installedPackDir(programPath());
    if (!installed.empty()) paths.push_back(withSlash(installed));
#ifdef VX_ART_DIR
    paths.push_back(withSlash(VX_ART_DIR));
#endif
#ifdef VX_PACK_DIR
    if (std::string(VX_PACK_DIR).size() > 0) paths.push_back(withSlash(VX_PACK_DIR));
#endif
    return paths;
}

std::string HostPaths::installedPackDir(const std::string& programPath) {
    if (programPath.empty()) return "";
    // The first parent_path() drops the program's name and the second its folder:
    // /opt/game/bin/play leads to /opt/game/share/vexorial.
    const std::filesystem::path dir =
        std::filesystem::path(programPath).parent_path().parent_path() / "share" / "vexorial";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return "";
    return dir.lexically_normal().string();
}

std::string HostPaths::programPath() {
    std::error_code ec;
    // On Linux this link points at the running executable, however it was started.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string HostPaths::defaultDataDir() {
    std::string base = env("XDG_DATA_HOME");
    // The XDG rules require absolute paths, so a relative value is treated as unset.
    if (base.empty() || base.front() != '/') base = home() + "/.local/share";
    return base + "/vexorial";
}

std::string HostPaths::picturesDir() {
    std::string dir = env("XDG_PICTURES_DIR");
    if (!dir.empty() && dir.front() == '/') return dir;
    dir = picturesFromUserDirs();
    if (!dir.empty()) return dir;
    return home() + "/Pictures";
}

std::string HostPaths::makeTempDir(const std::string& prefix) {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    // mkdtemp() needs the six X's at the end and overwrites them in place, so templ then holds the
    // real path.
    std::string templ = withSlash(base) + prefix + "-XXXXXX";
    if (!mkdtemp(templ.data())) return "";
    return templ;
}

bool HostPaths::ensureDir(const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories() also returns false for a folder that already exists, so success is
    // judged by whether the folder is there.
    if (std::filesystem::is_directory(dir)) return true;
    if (error) *error = ec ? ec.message() : "not a directory";
    return false;
}

bool HostPaths::parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto parse = [](const char* b, const char* e, int& out) {
        auto [p, ec] = std::from_chars(b, e, out);
        // from_chars stops at the first character that is not part of the number, so p == e
        // rejects "800x600px" as well as stray spaces.
        return ec == std::errc() && p == e && out >= 1 && out <= 16384;
    };
    int w = 0, h = 0;
    if (!parse(text.data(), text.data() + x, w) || !parse(text.data() + x + 1, text.data() + text.size(), h))
        return false;
    // Set only when both parts are valid, so a failed parse leaves the caller's values alone.
    width = w;
    height = h;
    return true;
}

}  // namespace vx::host
