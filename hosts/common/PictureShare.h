#pragma once
// The desktop's share sheet: the picture the game saved in its writable directory is copied to
// the user's Pictures folder under a timestamped name.
#include <cstdint>
#include <string>

namespace vx::host {

class PictureShare {
  public:
    // Whether the game wrote `<writable dir>/<fileName>` since the share before, whose write
    // `lastShared` holds (moved on to this one's): a share hands on only the picture of its own
    // moment, never one an earlier share or run left there. On false, `why` says what became of
    // the write, in the system's words where it failed ("No space left on device").
    static bool writtenForThisShare(const std::string& fileName, uint64_t& lastShared, std::string& why);
    // Copies `<writable dir>/<fileName>` into `picturesDir` as "Vexorial-YYYYMMDD-HHMMSS.png"
    // (another `prefix` in place of "Vexorial-": the camera's "Vexorial-look-"; with "-2", "-3"...
    // when that name is taken). Returns the new file's path, or "" with one
    // log line (its reason also in `why`, when given). Only a plain file name is accepted: the host text
    // never picks another folder. The copy is written under a temporary name in `picturesDir` and renamed
    // into place once whole, so a full disk leaves no half picture there.
    static std::string copyToPictures(const std::string& fileName, const std::string& picturesDir,
                                      std::string* why = nullptr, const std::string& prefix = "Vexorial-");
    // `prefix` + "YYYYMMDD-HHMMSS" and the file name's extension (".png" when it has none), in local
    // time: the name a shared picture is given.
    static std::string stampedName(const std::string& fileName, const std::string& prefix = "Vexorial-");
    // A plain file name: not empty, no '/', not "." or ".." (the host text never picks a folder).
    static bool isPlainName(const std::string& fileName);
};

}  // namespace vx::host
