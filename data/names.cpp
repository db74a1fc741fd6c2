/*
 * Turns the bytes of a name list file into UTF-8 names: parse_name_list splits lines and overlong
 * lines, read_name_list loads one file through content_path and read_file, and read_name_lists
 * fills both lists only when both files load.
 */
#include "data/names.h"

#include <string_view>

#include "core/binio.h"
#include "core/paths.h"
#include "core/sjis.h"
#include "core/sjis_bytes.h"

std::vector<std::string> parse_name_list(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> names;
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // One name per read of at most kNameReadLimit bytes.
        do {
            // The do-while gives an empty line one empty name, while the LF that ends the last
            // line leaves rest empty and adds none, so "a\n\nb\n" gives three names.
            size_t n = sjis_prefix_bytes(line, kNameReadLimit);
            names.push_back(sjis_to_utf8(before_nul(line.substr(0, n))));
            line.remove_prefix(n);
        } while (!line.empty());
    }
    return names;
}

int read_name_list(const char* path, std::vector<std::string>* names) {
    std::vector<std::uint8_t> bytes;
    if (!read_file(content_path(path), &bytes)) return -1;
    *names = parse_name_list(bytes);
    return 1;
}

int read_name_lists(NameLists& lists) {
    // Both lists are read into this temporary first; a failure on the female file returns before
    // the move, leaving lists untouched.
    NameLists read;
    if (read_name_list(kMaleNamesFile, &read.male) != 1) return -1;
    if (read_name_list(kFemaleNamesFile, &read.female) != 1) return -1;
    lists = std::move(read);
    return 1;
}
