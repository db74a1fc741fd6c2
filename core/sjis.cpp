#include "core/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

// Decodes one UTF-8 sequence starting at s[i]; returns its length (1 for a
// stray byte, which is then treated as one character).
int utf8_sequence_length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (int k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Converts with iconv, replacing what cannot be converted (one input unit at
// a time) with `replacement`.
std::string convert(const char* to, const char* from, std::string_view in, bool from_utf8,
                    std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2);
    char buffer[256];
    size_t pos = 0;
    while (pos < in.size()) {
        char* src = const_cast<char*>(in.data() + pos);
        size_t src_left = in.size() - pos;
        char* dst = buffer;
        size_t dst_left = sizeof buffer;
        size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buffer, dst - buffer);
        pos = in.size() - src_left;
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // Skip one character (UTF-8 input) or one byte (Shift-JIS input).
            size_t skip = 1;
            if (from_utf8) {
                skip = utf8_sequence_length(in, pos);
            } else {
                unsigned char c = static_cast<unsigned char>(in[pos]);
                bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
                if (lead && pos + 1 < in.size()) skip = 2;
            }
            out.append(replacement);
            pos += skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string sjis_to_utf8(std::string_view sjis) {
    return convert("UTF-8", "CP932", sjis, false, "\xEF\xBF\xBD");
}

std::string utf8_to_sjis(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8, true, "?");
}

namespace {
// Bytes one character takes in Shift-JIS: ASCII and half-width katakana take
// one, everything else two (what CP932 cannot hold becomes '?', one byte).
int sjis_char_bytes(std::string_view s, size_t i, int len) {
    if (len == 1) return 1;
    if (len == 3) {
        unsigned c1 = static_cast<unsigned char>(s[i]);
        unsigned c2 = static_cast<unsigned char>(s[i + 1]);
        unsigned c3 = static_cast<unsigned char>(s[i + 2]);
        unsigned cp = ((c1 & 0x0F) << 12) | ((c2 & 0x3F) << 6) | (c3 & 0x3F);
        if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;  // half-width katakana
    }
    // One converter for the whole process: measuring text must not open an
    // iconv descriptor per character.
    static iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return 2;
    char in[4];
    std::memcpy(in, s.data() + i, size_t(len));
    char out[8];
    char* src = in;
    char* dst = out;
    size_t src_left = size_t(len), dst_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1)) return 1;  // '?'
    return int(dst - out);
}
}  // namespace

int sjis_length(std::string_view utf8) {
    int total = 0;
    for (size_t i = 0; i < utf8.size();) {
        int len = utf8_sequence_length(utf8, i);
        total += sjis_char_bytes(utf8, i, len);
        i += len;
    }
    return total;
}

std::string sjis_cut(std::string_view utf8, int max_bytes) {
    int total = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        int len = utf8_sequence_length(utf8, i);
        int bytes = sjis_char_bytes(utf8, i, len);
        if (total + bytes > max_bytes) break;
        total += bytes;
        i += len;
    }
    return std::string(utf8.substr(0, i));
}
