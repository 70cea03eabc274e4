#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// The program keeps its texts in UTF-8 and writes its files in Windows-1252,
// one byte a character ("²" is 0xB2). A character with no Windows-1252 byte
// becomes "?".
std::string utf8_to_cp1252(std::string_view utf8);
// The same, appended to `out`.
void append_cp1252(std::string& out, std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace mavrel
