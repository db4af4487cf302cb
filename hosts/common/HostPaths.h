#pragma once
// Where a host finds the game's assets and keeps its files.
#include <string>
#include <vector>

namespace vx::host {

class HostPaths {
  public:
    // Asset search paths, first match wins: the player's own folder (if given), the installed pack
    // beside the running program (if there is one), the repository's real art, then the generated
    // placeholder pack.
    static std::vector<std::string> assetSearchPaths(const std::string& userAssets);
    // The pack an installation puts beside a program: <prefix>/share/vexorial for
    // <prefix>/bin/PROGRAM (any folder name in place of bin). "" when that folder does not exist.
    static std::string installedPackDir(const std::string& programPath);
    // The running program's own path, links resolved ("" if the system does not say).
    static std::string programPath();
    // "$XDG_DATA_HOME/vexorial", else "~/.local/share/vexorial".
    static std::string defaultDataDir();
    // XDG_PICTURES_DIR (from the environment or user-dirs.dirs), else "~/Pictures".
    static std::string picturesDir();
    // A new empty directory under the system temp dir.
    static std::string makeTempDir(const std::string& prefix);
    // Creates the directory and its parents; false (with `error`) when it cannot be made.
    static bool ensureDir(const std::string& dir, std::string* error = nullptr);
    // "WxH" with both at least 1.
    static bool parseSize(const std::string& text, int& width, int& height);
    static std::string withSlash(const std::string& dir);
};

}  // namespace vx::host
