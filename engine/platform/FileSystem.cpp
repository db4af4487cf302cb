/*
 * Resolves names against an ordered list of directories, reads whole files into memory, and
 * replaces files through a temporary and a rename. Every name lookup goes through lookUp, which
 * remembers hits from the search paths; changing those paths or writing below one of them drops
 * the remembered hits. Both write methods share replaceContents, where an empty reason means
 * success; writeFileAtomic also records a numbered outcome and then tells the observer. Separate
 * mutexes guard the remembered hits, the logged names and the write outcomes, but the search
 * paths, writable path and observers have no lock.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/base/EngineService.h"
#include "engine/base/Log.h"

namespace vx {

namespace {

// Empty stays empty: a lone "/" would turn a relative name appended to it into an absolute one.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// Shared by the writer, which builds names with it, and the cleaner, which matches them; the two
// must agree.
constexpr const char* kTempInfix = ".tmp.";

// stat follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An empty file gives an empty vector, not nullopt. The extra parentheses around the first
// iterator keep the line from being parsed as a function declaration.
std::optional<std::vector<uint8_t>> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// write may take fewer bytes than asked, so the loop advances by what it took and goes on. A
// signal's interruption is retried; after any other failure errno is left for the caller to
// report.
bool writeAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not worth failing the write for.
void syncDirectory(const std::string& dir) {
    // An empty dir means the target was named without a folder, so its entry lives in the current
    // directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// On failure out is left as it was.
bool fileStamp(const std::string& fullPath, FileStamp& out) {
    struct stat st {};
    if (::stat(fullPath.c_str(), &st) != 0) return false;
    out.size = static_cast<long long>(st.st_size);
    // Seconds and nanoseconds are joined into one number: 5 s and 7 ns give 5000000007.
    out.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

FileSystem* FileSystem::current_ = nullptr;

FileSystem& FileSystem::instance() {
    return engineService(current_, "file system");
}

// Until a host chooses one, the writable directory is the current directory.
FileSystem::FileSystem() {
    // The error_code overload reports a failure here instead of throwing from the constructor.
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    writablePath_ = ec ? std::string("./") : withSlash(cwd.string());
}

void FileSystem::setSearchPaths(std::vector<std::string> paths) {
    // A remembered path may lie in a directory no longer searched, or now be shadowed by an
    // earlier one.
    forgetFound();
    searchPaths_.clear();
    for (auto& p : paths) searchPaths_.push_back(withSlash(std::move(p)));
}

// Paths are compared after the slash is added, so "res" and "res/" are the same. One already
// present keeps its place, even when front is asked for.
void FileSystem::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    for (const auto& existing : searchPaths_)
        if (existing == p) return;
    forgetFound();
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

std::string FileSystem::findFile(const std::string& name) const {
    std::string path = lookUp(name);
    // By now lookUp has released its lock, so the observer does not run under it. Names not found
    // are not reported.
    if (!path.empty() && lookupObserver_) lookupObserver_(name, path, false);
    return path;
}

std::string FileSystem::findFileAhead(const std::string& name) const {
    std::string path = lookUp(name);
    if (!path.empty() && lookupObserver_) lookupObserver_(name, path, true);
    return path;
}

// Absolute names, and relative ones while there are no search paths, are checked on disk each time
// and never enter found_.
std::string FileSystem::lookUp(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    if (searchPaths_.empty()) return isRegularFile(name) ? name : std::string();
    {
        std::lock_guard<std::mutex> lock(foundMutex_);
        auto it = found_.find(name);
        // Answered without touching the disk, so a file removed behind this class's back still
        // counts as found until forgetFound.
        if (it != found_.end()) return it->second;
    }
    // The first directory holding a regular file wins. With "a/" and "b/" searched for "x.png", a
    // folder at "a/x.png" is passed over and "b/x.png" is returned and remembered.
    for (const auto& dir : searchPaths_) {
        std::string candidate = dir + name;
        if (isRegularFileElseSay(candidate)) {
            std::lock_guard<std::mutex> lock(foundMutex_);
            found_[name] = candidate;
            return candidate;
        }
    }
    return {};
}

// Something under the name that is no file (a folder, a FIFO, a device) is passed over for the
// next search path, as if missing; it is said once, or a player's own file would be silently
// not used.
bool FileSystem::isRegularFileElseSay(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    const char* what = S_ISDIR(st.st_mode)                          ? "a folder"
                       : S_ISFIFO(st.st_mode)                       ? "a FIFO"
                       : S_ISSOCK(st.st_mode)                       ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "not a regular file";
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(missingMutex_);
        // insert answers true only for a path not yet in the set; the lock is gone before the line
        // is logged.
        first = skippedLogged_.insert(path).second;
    }
    if (first) logWarn("FileSystem: \"%s\" is %s, not a file; passed over", path.c_str(), what);
    return false;
}

void FileSystem::forgetFound() const {
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.clear();
}

bool FileSystem::logMissingOnce(const std::string& name) const {
    std::lock_guard<std::mutex> lock(missingMutex_);
    // Checking and recording are one step under the lock, so of several threads missing the same
    // name only one logs it.
    return missingLogged_.insert(name).second;
}

void FileSystem::resetMissingLog() const {
    std::lock_guard<std::mutex> lock(missingMutex_);
    missingLogged_.clear();
    skippedLogged_.clear();
}

std::string FileSystem::fullPathForFilename(const std::string& name) const {
    std::string path = findFile(name);
    if (path.empty() && logMissingOnce(name)) logWarn("FileSystem: \"%s\" not found", name.c_str());
    return path;
}

// A missing name is logged once by fullPathForFilename, while a file that was found but cannot be
// opened is logged at every attempt.
std::optional<std::vector<uint8_t>> FileSystem::readBytes(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    auto bytes = slurp(path);
    if (!bytes) logWarn("FileSystem: cannot read \"%s\"", path.c_str());
    return bytes;
}

std::optional<std::string> FileSystem::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileSystem::setWritablePath(const std::string& dir) {
    writablePath_ = dir.empty() ? std::string("./") : withSlash(dir);
}

bool FileSystem::replaceFileContents(const std::string& fullPath, const void* data, size_t size) const {
    return replaceContents(fullPath, data, size).empty();
}

// The order matters: the data is written, synced and closed before the rename, so the target's
// name never points at contents that are still incomplete. Until the rename succeeds, the old file
// stays untouched.
std::string FileSystem::replaceContents(const std::string& fullPath, const void* data, size_t size) const {
    namespace fs = std::filesystem;
    if (fullPath.empty() || fullPath.back() == '/') {
        logError("FileSystem: cannot write \"%s\": not a file name", fullPath.c_str());
        return "not a file name";
    }
    std::string dir = fs::path(fullPath).parent_path().string();
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            logError("FileSystem: cannot create \"%s\": %s", dir.c_str(), ec.message().c_str());
            return ec.message();
        }
    }

    // The temporary lives beside the target so the rename stays on one file system (atomic).
    // Its name carries the writer's pid so removeStaleTemporaries can tell a dead writer's.
    static std::atomic<unsigned> counter{0};
    // For "/d/save.dat", pid 4321 and counter 7 this gives "/d/save.dat.tmp.4321.7". The atomic
    // counter keeps threads writing the same target apart.
    std::string temp = fullPath + kTempInfix + std::to_string(::getpid()) + "." + std::to_string(counter++);
    // O_EXCL makes the open fail rather than write into a file that already has this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        logError("FileSystem: cannot write \"%s\": %s", fullPath.c_str(), why.c_str());
        return why;
    }
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // Saved now, because the close and unlink below may overwrite errno.
    int err = errno;
    // The descriptor is closed in any case, but a close error counts only when nothing failed
    // earlier, so the first reason is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        const std::string why = std::strerror(err);
        logError("FileSystem: cannot write \"%s\": %s", fullPath.c_str(), why.c_str());
        return why;
    }
    syncDirectory(dir);
    // A file written where names are looked for may be found in place of one found before.
    for (const std::string& searched : searchPaths_)
        if (fullPath.compare(0, searched.size(), searched) == 0) {
            forgetFound();
            break;
        }
    return {};
}

size_t FileSystem::removeStaleTemporaries(const std::string& fullPath) const {
    namespace fs = std::filesystem;
    const fs::path target(fullPath);
    const std::string prefix = target.filename().string() + kTempInfix;
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    size_t removed = 0;
    // If the directory cannot be opened, ec is set, the loop does not run and the answer is 0.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // "<pid>.<n>", digits only: anything else is not one of ours.
        const std::string rest = name.substr(prefix.size());
        const size_t dot = rest.find('.');
        // "4321.7" passes; ".7", "4321", "4321." and "4321.7.1" are skipped.
        if (dot == 0 || dot == std::string::npos || dot + 1 == rest.size() ||
            rest.find_first_not_of("0123456789.") != std::string::npos ||
            rest.find('.', dot + 1) != std::string::npos)
            continue;
        // Our own temporaries are never in flight here (writes finish before returning); another
        // live process may be between create and rename. A pid out of range names no process.
        const long long pid = std::strtoll(rest.c_str(), nullptr, 10);
        // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does
        // but belongs to someone else. Our own pid is not counted as another's: such a leftover
        // comes from an earlier process that had the same number.
        const bool otherLive = pid > 0 && pid <= std::numeric_limits<pid_t>::max() && pid != ::getpid() &&
                               (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        if (otherLive) continue;
        std::error_code rm;
        // remove answers false without an error when the file has already gone; that is neither
        // counted nor logged.
        if (fs::remove(it->path(), rm)) {
            ++removed;
        } else if (rm) {
            logWarn("FileSystem: cannot remove the stale temporary \"%s\": %s", it->path().c_str(),
                    rm.message().c_str());
        }
    }
    return removed;
}

bool FileSystem::writeFileAtomic(const std::string& fullPath, const void* data, size_t size) const {
    std::string why = replaceContents(fullPath, data, size);
    // Must be read before why is moved into the record below.
    const bool written = why.empty();
    {
        std::lock_guard<std::mutex> lock(writesMutex_);
        // Failed writes take a serial too. The record is stored before the observer is told, so an
        // observer calling lastWrite sees this write, and the lock is free by then.
        writes_[fullPath] = WriteOutcome{++writeSerial_, std::move(why)};
    }
    if (written) notifyWritten(fullPath);
    return written;
}

// Returns a copy, since another thread's write may change the entry once the lock is released.
FileSystem::WriteOutcome FileSystem::lastWrite(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(writesMutex_);
    auto it = writes_.find(fullPath);
    return it == writes_.end() ? WriteOutcome{} : it->second;
}

}  // namespace vx
