// Text helpers. Text lives in memory as UTF-8; data files, name lists and
// saved log lines hold Shift-JIS (code page 932) and are converted at the
// file boundary. Several rules measure text in Shift-JIS bytes, so those
// lengths are computed here too.
#pragma once

#include <string>
#include <string_view>

// Shift-JIS bytes -> UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string sjis_to_utf8(std::string_view sjis);
// UTF-8 -> Shift-JIS bytes. Characters CP932 cannot hold become '?'.
std::string utf8_to_sjis(std::string_view utf8);
// Length in bytes the text would take in Shift-JIS.
int sjis_length(std::string_view utf8);
// The longest prefix of the text whose Shift-JIS form has at most max_bytes
// bytes, cut on a character boundary.
std::string sjis_cut(std::string_view utf8, int max_bytes);
