#pragma once
// Asset lookup through ordered search paths, and the one writable directory.
// A name that is absolute (starts with '/') is used as is; with no search paths a relative name is
// looked up from the current directory. Reading a file that is not found answers
// "not found" (empty optional / empty path) and logs one line per name, once.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vx {

// A file's size and modification time: what tells that a file read before is still as it was.
struct FileStamp {
    long long size = -1, modified = -1;  // bytes; nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};
// False when the file cannot be looked at.
bool fileStamp(const std::string& fullPath, FileStamp& out);

class FileSystem {
  public:
    static FileSystem& instance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of the first search path holding `name`, or "" (logged once per name).
    std::string fullPathForFilename(const std::string& name) const;
    // The same without the missing name's line, for probing (something under the name that is
    // no file, a folder or a FIFO, is passed over for the next path and said once). Where a name was found is
    // remembered until the search paths change or a file is written through this class (a scene's build asks
    // for each of its few hundred pictures twice, a few file lookups each): the game's own files do not move
    // while it runs. A name not found is looked for again each time.
    std::string findFile(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !findFile(name).empty(); }
    // findFile for a file wanted later (decoding ahead), not opened now.
    std::string findFileAhead(const std::string& name) const;

    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

    // The writable directory (created on demand by the first write into it); always ends with
    // '/'. Until a host sets one it is the current directory.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writablePath_; }

    // Writes through a temporary file and a rename, so a crash never leaves half a file.
    // Reports every successful write to the observer (the headless driver prints it).
    bool writeFileAtomic(const std::string& fullPath, const void* data, size_t size) const;
    // The same atomic write without the report: for the engine's own bookkeeping files (the
    // key-value store), which are not files the game writes.
    bool replaceFileContents(const std::string& fullPath, const void* data, size_t size) const;
    // Deletes the temporaries those writes leave beside `fullPath` ("<name>.tmp.PID.N") when the
    // writing process died between creating and renaming one. A temporary of a process that is
    // still running (another instance on the same data) is left alone. Answers how many went.
    size_t removeStaleTemporaries(const std::string& fullPath) const;
    // What became of the last writeFileAtomic of `fullPath` in this process: `serial` numbers every
    // such write of any file from 1 (0: this one was never written), `error` is the system's
    // reason when it failed ("No space left on device"), "" when the file was written. A host
    // handing on a file the game just wrote checks that it is this moment's, not an older one.
    struct WriteOutcome {
        uint64_t serial = 0;
        std::string error;
    };
    WriteOutcome lastWrite(const std::string& fullPath) const;
    // Told of every name found (from any thread that looks one up), with where it was found and
    // whether it was only asked for ahead of need (findFileAhead): a host that lists which files a
    // run opens (the headless driver's --files-by-scene). Set before the game starts and cleared
    // after it stops.
    using LookupObserver =
        std::function<void(const std::string& name, const std::string& fullPath, bool ahead)>;
    void setLookupObserver(LookupObserver observer) { lookupObserver_ = std::move(observer); }
    using WriteObserver = std::function<void(const std::string& fullPath)>;
    void setWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }
    void notifyWritten(const std::string& fullPath) const {
        if (writeObserver_) writeObserver_(fullPath);
    }

    // Forget which missing names (and paths that are no files) were already logged (tests).
    void resetMissingLog() const;
    // Forget where names were found (tests that move files under the game).
    void forgetFound() const;

  private:
    friend class EngineContext;  // makes the one instance() gives
    static FileSystem* current_;
    FileSystem();
    bool logMissingOnce(const std::string& name) const;
    bool isRegularFileElseSay(const std::string& path) const;
    // replaceFileContents, answering the reason it failed ("" when it wrote the file).
    std::string replaceContents(const std::string& fullPath, const void* data, size_t size) const;
    std::string lookUp(const std::string& name) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    WriteObserver writeObserver_;
    LookupObserver lookupObserver_;
    // Audio decoding may probe files off the GL thread, so the missing-name set is locked.
    mutable std::mutex missingMutex_;
    mutable std::set<std::string> missingLogged_;
    mutable std::set<std::string> skippedLogged_;  // paths passed over for not being files
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;  // name -> full path
    mutable std::mutex writesMutex_;
    mutable uint64_t writeSerial_ = 0;
    mutable std::unordered_map<std::string, WriteOutcome> writes_;  // full path -> its last write
};

}  // namespace vx
