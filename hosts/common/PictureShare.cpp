/*
 * Checks that the game has written a new picture and copies it into the Pictures folder.
 * writtenForThisShare() compares write serials with the one the caller keeps between shares;
 * copyToPictures() then checks the name, picks a free timestamped target, copies to a hidden
 * temporary file and moves that into place. The file helpers return an empty string for success
 * and the system's reason otherwise, which copyToPictures() passes on to its caller and the log.
 */
#include "hosts/common/PictureShare.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "hosts/common/HostPaths.h"

namespace vx::host {

namespace fs = std::filesystem;

namespace {

// Copies the whole of `from` into the new file `temp`, flushed to the disk; "" or the system's
// reason it could not.
std::string copyWhole(const std::string& from, const std::string& temp) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return std::strerror(errno);
    // O_EXCL makes the open fail when the temporary name already exists, so an existing file is
    // never written over.
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        // Saved first, because close() may change errno.
        const int err = errno;
        ::close(in);
        return std::strerror(err);
    }
    int err = 0;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        // A signal interrupted the read before any data came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        // write() may take fewer bytes than asked. If 65536 were read and 4096 written, the next
        // round sends the remaining 61440 from offset 4096. An interrupted write leaves `done` as
        // it was and is retried.
        for (ssize_t done = 0; done < n && !err;) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            if (w < 0 && errno != EINTR) err = errno;
            if (w > 0) done += w;
        }
        if (err) break;
    }
    // A file system that allocates late reports a full disk only here.
    if (!err && ::fsync(out) != 0) err = errno;
    // close() can also report a failed write, so its result counts, but an earlier error is kept
    // as the real cause.
    if (::close(out) != 0 && !err) err = errno;
    ::close(in);
    return err ? std::strerror(err) : std::string();
}

// Renames `temp` to `target` unless `target` exists: another share may have just taken the name.
std::string placeWithoutReplacing(const std::string& temp, const std::string& target) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only these two errors mean the rename is unsupported and lead on to the link below. Others,
    // such as EEXIST for a taken name, are final.
    if (errno != EINVAL && errno != ENOSYS) return std::strerror(errno);
#endif
    // A file system without that rename: a hard link refuses an existing name the same way.
    if (::link(temp.c_str(), target.c_str()) != 0) return std::strerror(errno);
    ::unlink(temp.c_str());
    // After the link both names meant the same file, so dropping the temporary one leaves the data
    // under its final name without another copy.
    return {};
}

}  // namespace

bool PictureShare::isPlainName(const std::string& fileName) {
    return !(fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
             fileName == "..");
}

std::string PictureShare::stampedName(const std::string& fileName, const std::string& prefix) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's struct, not a static buffer shared between threads.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The extension keeps its dot: "look.jpg" gives ".jpg". A name that is only a leading dot and
    // letters, such as ".jpg", counts as having none and gets ".png".
    std::string ext = fs::path(fileName).extension().string();
    if (ext.empty()) ext = ".png";
    return prefix + stamp + ext;
}

bool PictureShare::writtenForThisShare(const std::string& fileName, uint64_t& lastShared, std::string& why) {
    const FileSystem::WriteOutcome write =
        FileSystem::instance().lastWrite(FileSystem::instance().writablePath() + fileName);
    // With lastShared at 4, a write numbered 5 is fresh and moves it to 5; asking again without
    // another write then answers false. Serial 0 never counts as a write.
    const bool fresh = write.serial != 0 && write.serial != lastShared;
    // Moved on even when the write failed, so a failure is reported once with its own error and
    // afterwards as no new picture.
    if (write.serial != 0) lastShared = write.serial;
    if (!fresh)
        why = "the game wrote no new picture";
    else if (!write.error.empty())
        why = write.error;
    return fresh && write.error.empty();
}

std::string PictureShare::copyToPictures(const std::string& fileName, const std::string& picturesDir,
                                         std::string* reason, const std::string& prefix) {
    std::string why;
    // The log gets the full sentence, while the caller gets the bare system reason in `why` if a
    // step has set one, and the sentence otherwise.
    auto fail = [&](std::string text) {
        if (reason) *reason = why.empty() ? text : why;
        logWarn("Share: %s", text.c_str());
        return std::string();
    };
    if (!isPlainName(fileName))
        return fail("refused the file name \"" + fileName + "\" (a plain file name is expected)");
    const std::string source = FileSystem::instance().writablePath() + fileName;
    std::error_code ec;
    // The error_code overload answers false instead of throwing when the path cannot be examined.
    if (!fs::is_regular_file(source, ec)) return fail("no picture to share at " + source);
    if (!HostPaths::ensureDir(picturesDir, &why))
        return fail("cannot make the Pictures folder " + picturesDir + ": " + why);

    const std::string stamped = stampedName(fileName, prefix);
    // Split off so that a number can go before the extension, as in "-2.png".
    const std::string ext = fs::path(stamped).extension().string();
    const std::string base =
        HostPaths::withSlash(picturesDir) + stamped.substr(0, stamped.size() - ext.size());
    std::string target = base + ext;
    // Tries "-2" to "-999". This only looks for a likely free name: if all are taken, or another
    // process takes the name meanwhile, placeWithoutReplacing() refuses it.
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n) + ext;

    // A dot name in the same folder: never shown as a picture, and the rename stays on one disk.
    const std::string temp = HostPaths::withSlash(picturesDir) + "." + fs::path(target).filename().string() +
                             ".part." + std::to_string(::getpid());
    // The copy must be complete and flushed before the move, since the final name should only ever
    // show a whole picture.
    why = copyWhole(source, temp);
    if (why.empty()) why = placeWithoutReplacing(temp, target);
    if (!why.empty()) {
        ::unlink(temp.c_str());
        return fail("cannot copy " + source + " to " + target + ": " + why);
    }
    logInfo("Share: picture saved to %s", target.c_str());
    return target;
}

}  // namespace vx::host
