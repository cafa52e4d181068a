#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvane {

// Decodes the bytes of a text file to UTF-8: a UTF-8 or UTF-16 (LE or BE)
// byte-order mark selects that encoding; otherwise the bytes are taken as
// UTF-8 when they are valid UTF-8, else as Windows-1252.
std::string decode_text_file(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes);

// Windows-1252 <-> UTF-8. Characters Windows-1252 cannot hold become '?'.
std::string cp1252_to_utf8(std::string_view bytes);
std::string utf8_to_cp1252(std::string_view utf8);

// Splits at CR LF, LF or CR. A final line end does not start an empty line.
std::vector<std::string> split_lines(std::string_view text);

// Blanks and control characters (code <= 32) removed from both ends.
std::string_view trim(std::string_view text);

std::string to_upper_ascii(std::string_view text);

} // namespace mirvane
