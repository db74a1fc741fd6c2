#include "core/binio.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

// Closes a descriptor on every way out of a function, keeping errno.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
        }
    }
};

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Forces a folder's entries (a rename into it) to disk. Some file systems
// refuse fsync on a folder; the rename has happened all the same.
void sync_folder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr const char* kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // mkstemp's XXXXXX

}  // namespace

int open_regular_file(const std::string& path) {
    // Non-blocking, so that a FIFO with no writer cannot hang the open; the
    // flag does not matter for the regular file that passes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool read_open_file(int fd, std::size_t max_bytes, std::vector<std::uint8_t>* out) {
    out->clear();
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_size < 0 || std::uint64_t(st.st_size) > max_bytes) {
        errno = EFBIG;
        return false;
    }
    out->reserve(std::size_t(st.st_size));
    // The size can change while we read: read one byte past the limit to
    // tell a file that grew from one that is exactly at it.
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (out->size() + std::size_t(n) > max_bytes) {
            errno = EFBIG;
            return false;
        }
        out->insert(out->end(), buffer, buffer + n);
    }
}

bool read_file(const std::string& path, std::vector<std::uint8_t>* out, std::size_t max_bytes) {
    int fd = open_regular_file(path);
    if (fd < 0) return false;
    FdCloser closer{fd};
    return read_open_file(fd, max_bytes, out);
}

bool write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : "";
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    // mkstemp creates the file with O_CREAT | O_EXCL: a name that exists in
    // any form (a link planted there included) is never opened, another is
    // drawn instead.
    std::string temp = path + kTempMarker + std::string(kTempSuffix, 'X');
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkstemp gives 0600; the file we replace was readable like any other
    // file the game writes.
    ::fchmod(fd, 0644);
    bool ok = write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return false;
    }
    sync_folder(folder);
    return true;
}

std::string temporary_file_target(const std::string& name) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
        return name.substr(0, name.size() - 4);
    const std::size_t marker = std::char_traits<char>::length(kTempMarker);
    if (name.size() <= marker + kTempSuffix) return {};
    const std::size_t at = name.size() - kTempSuffix - marker;
    if (name.compare(at, marker, kTempMarker) != 0) return {};
    for (std::size_t i = name.size() - kTempSuffix; i < name.size(); ++i) {
        const char c = name[i];
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return {};
    }
    return name.substr(0, at);
}

bool is_temporary_file_name(const std::string& name) {
    return !temporary_file_target(name).empty();
}

int remove_stale_temporary_files(const std::string& folder, bool (*ours)(const std::string&),
                                 int max_age_seconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        const std::string target = temporary_file_target(name);
        if (target.empty() || !ours(target)) continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        // lstat: a link of that name is removed itself, never followed; a
        // folder of that name is not ours.
        if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (now - st.st_mtime < max_age_seconds) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}
