#pragma once
// The desktop's share sheet: the picture the game saved in its writable directory is copied to
// the user's Pictures folder under a timestamped name.
#include <string>

namespace vx::host {

class PictureShare {
  public:
    // Copies `<writable dir>/<fileName>` into `picturesDir` as "Vexorial-YYYYMMDD-HHMMSS.png"
    // (with "-2", "-3"... when that name is taken). Returns the new file's path, or "" with one
    // log line. Only a plain file name is accepted: the host text never picks another folder.
    static std::string copyToPictures(const std::string& fileName, const std::string& picturesDir);
    // "Vexorial-YYYYMMDD-HHMMSS" and the file name's extension (".png" when it has none), in local
    // time: the name a shared picture is given.
    static std::string stampedName(const std::string& fileName);
    // A plain file name: not empty, no '/', not "." or ".." (the host text never picks a folder).
    static bool isPlainName(const std::string& fileName);
};

}  // namespace vx::host
