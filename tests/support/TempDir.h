#pragma once
// A fresh directory under the system temp dir, removed with everything in it at scope end.
#include <string>
#include <vector>

namespace vxtest {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Always ends with '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // Names of the entries directly inside the directory, sorted.
    std::vector<std::string> list() const;

  private:
    std::string path_;
};

}  // namespace vxtest
