#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::files {

// The lines of a text file. A line ends at CR LF, LF or a lone CR, as the
// line reader of the older program took them.
struct TextLines {
    std::vector<std::string_view> lines;
    bool ends_with_line_break = true;  // false when the last line has no line end
};
// At most `max_lines` lines are taken; a text cut there counts as ending
// with its line break.
TextLines split_lines(std::string_view bytes, std::size_t max_lines = std::string_view::npos);

// A number with "." or "," as its decimal separator (files written under a
// locale with a decimal comma hold "1,25").
std::optional<double> parse_decimal(std::string_view text);
// The text with its one decimal comma turned into a point when that makes it
// a number; otherwise the text unchanged.
std::string with_decimal_point(std::string_view text);

// A file's text (UTF-8) quoted in a message: in double quotes, cut after 40
// characters.
std::string quoted_text(std::string_view utf8);

// Bytes 0x00 to 0x1F and 0x7F.
bool has_control_character(std::string_view text);
// The five byte values that Windows-1252 leaves without a character.
bool has_unassigned_cp1252_byte(std::string_view bytes);
// Whether the UTF-8 text survives the trip through Windows-1252 unchanged;
// the first character that does not, when it does not.
std::optional<std::string> first_character_outside_cp1252(std::string_view utf8);

}  // namespace mavrel::files
