// Little-endian binary reading and writing over byte buffers, with bounds
// checks: a short buffer makes the reader fail instead of reading past it.
// Used by the settings file, the data files and the save files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void i32(std::int32_t v) {
        std::uint32_t u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) bytes_.push_back(std::uint8_t(u >> (8 * k)));
    }
    void f64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) bytes_.push_back(std::uint8_t(u >> (8 * k)));
    }
    void raw(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    template <size_t N>
    void i32s(const std::int32_t (&a)[N]) {
        for (std::int32_t v : a) i32(v);
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<std::uint8_t>& v) : ByteReader(v.data(), v.size()) {}

    // Each read returns 0 (and sets failed()) once the buffer is exhausted.
    std::uint8_t u8() { return take(1) ? data_[pos_ - 1] : 0; }
    std::int32_t i32() {
        if (!take(4)) return 0;
        const std::uint8_t* p = data_ + pos_ - 4;
        return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                         (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
    }
    double f64() {
        if (!take(8)) return 0;
        std::uint64_t u = 0;
        for (int k = 0; k < 8; ++k) u |= std::uint64_t(data_[pos_ - 8 + k]) << (8 * k);
        double v;
        std::memcpy(&v, &u, 8);
        return v;
    }
    std::string raw(size_t n) {
        if (!take(n)) return {};
        return std::string(reinterpret_cast<const char*>(data_ + pos_ - n), n);
    }
    template <size_t N>
    void i32s(std::int32_t (&a)[N]) {
        for (std::int32_t& v : a) v = i32();
    }
    bool failed() const { return failed_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return size_ - pos_; }

private:
    bool take(size_t n) {
        if (failed_ || n > size_ - pos_) {
            failed_ = true;
            pos_ = size_;
            return false;
        }
        pos_ += n;
        return true;
    }
    const std::uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Whole-file helpers.
//
// The largest file read_file takes unless told otherwise: far above any
// data file, far below what would hurt the machine.
constexpr std::size_t kDefaultReadLimit = std::size_t(64) << 20;

// Opens a regular file for reading (following links, as a player's own link
// to a file elsewhere is fine) and returns its descriptor, or -1 with errno
// set. Anything else at the path (a FIFO that would block, a device that
// never ends, a folder) is refused with EINVAL before a byte is read.
int open_regular_file(const std::string& path);
// Reads the whole of an open file, at most max_bytes: a file that holds more
// fails (errno EFBIG) instead of growing memory without end.
bool read_open_file(int fd, std::size_t max_bytes, std::vector<std::uint8_t>* out);
// read_file returns false when the path is not a regular file, cannot be
// read or holds more than max_bytes.
bool read_file(const std::string& path, std::vector<std::uint8_t>* out,
               std::size_t max_bytes = kDefaultReadLimit);

// Writes bytes into a new file of a unique name beside path (see
// is_temporary_file_name), created exclusively so that nothing already
// there, a link least of all, is followed or written through; forces it to
// disk and renames it over path, then forces the folder, so that a crash or
// power loss leaves either the old or the new file, never a torn one.
// Creates the folder if needed. Returns false when the file cannot be
// written, leaving path as it was.
bool write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
// True for names write_file_atomically gives its temporary files
// ("<name>.tmp-XXXXXX"), and for the fixed "<name>.tmp" older builds used.
bool is_temporary_file_name(const std::string& file_name);
// The <name> a temporary file name stands for ("" when it is none).
std::string temporary_file_target(const std::string& file_name);
// Removes temporary files left in folder by writes that were killed before
// their rename, leaving any touched in the last max_age_seconds alone (a
// second copy of the game may be writing one right now). Only files whose
// target name `ours` accepts are touched: a player's own "notes.tmp" in the
// same folder is none of ours. Returns how many were removed.
int remove_stale_temporary_files(const std::string& folder, bool (*ours)(const std::string& target),
                                 int max_age_seconds = 60);
