#pragma once
// A tmpfs of a few kilobytes mounted in a fresh temporary folder, for what a full disk does to a
// write. Mounting needs root (CI runs as root); where it is refused, `mounted()` is false and
// `why()` says so, and the test skips itself: a full disk is never pretended.
#include <cstddef>
#include <string>

#include "support/TempDir.h"

namespace vxtest {

class SmallDisk {
  public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    // The mounted folder, ending with '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    // Fills what is left of the disk with one file, "filler", so the next write of any size fails.
    void fill() const;

  private:
    TempDir dir_;
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace vxtest
