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

// Whole-file helpers. read_file returns false when the file cannot be opened.
bool read_file(const std::string& path, std::vector<std::uint8_t>* out);
// Writes to path + ".tmp" and renames it over path, so a failed or
// interrupted write never leaves a damaged file behind. Creates the folder
// if needed. Returns false when the file cannot be written.
bool write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
