/*
 * Mounts a size-limited tmpfs over a folder inside a TempDir and fills it on request. The
 * destructor unmounts before dir_ is destroyed, so the folder's removal meets no mount.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vxtest {

SmallDisk::SmallDisk(size_t bytes) : path_(dir_.file("disk/")) {
    std::filesystem::create_directories(path_);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
        mounted_ = true;
    else
        why_ = std::string("mounting a small tmpfs is refused here (") + std::strerror(errno) +
               "): the full-disk case needs root";
}

SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
}

// Needs mounted() to be true, as the loop ends only through failed writes: each failure halves the
// block, 4096, 2048 and so on to 1, then 0.
void SmallDisk::fill() const {
    const int fd = ::open(file("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'x');
    for (size_t size = block.size(); size > 0;)
        if (::write(fd, block.data(), size) < 0) size /= 2;  // down to the last byte that fits
    ::close(fd);
}

}  // namespace vxtest
