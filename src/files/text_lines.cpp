/*
 * Splits file bytes into lines, and checks or converts text for numbers, messages and
 * Windows-1252. The functions keep no state, but the lines from split_lines are views into the
 * caller's bytes and last only as long as those do.
 */
#include "text_lines.h"

#include "design/cp1252.h"
#include "design/text_number.h"

namespace mavrel::files {

TextLines split_lines(std::string_view bytes, std::size_t max_lines) {
    TextLines out;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (out.lines.size() == max_lines) return out;
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.lines.push_back(bytes.substr(start, i - start));
            // CR LF is skipped as one line end, so "a\r\n\nb" gives "a", an empty line and "b".
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Only bytes after the last line end make a further line: "a\n" is one line, not two.
    if (start < bytes.size()) {
        out.lines.push_back(bytes.substr(start));
        out.ends_with_line_break = false;
    }
    return out;
}

std::string with_decimal_point(std::string_view text) {
    const auto comma = text.find(',');
    // A second comma or a point beside the comma leaves the text alone: "1,25" becomes "1.25",
    // while "1,234,5" and "1,234.5" stay as they are.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos)
        return std::string(text);
    std::string pointed(text);
    pointed[comma] = '.';
    return is_numeric(pointed) ? pointed : std::string(text);
}

std::optional<double> parse_decimal(std::string_view text) { return parse_number(with_decimal_point(text)); }

std::string quoted_text(std::string_view utf8) {
    constexpr int kShown = 40;
    std::size_t end = 0;
    for (int characters = 0; end < utf8.size() && characters < kShown; ++characters) {
        // Takes the lead byte and then its continuation bytes (10xxxxxx), so the cut does not fall
        // inside a character.
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    }
    return "\"" + std::string(utf8.substr(0, end)) + (end < utf8.size() ? "...\"" : "\"");
}

bool has_control_character(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool has_unassigned_cp1252_byte(std::string_view bytes) {
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return true;
    }
    return false;
}

std::optional<std::string> first_character_outside_cp1252(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length. A sequence cut off by the end of the text is shortened
        // by substr, and the loop then ends.
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string_view ch = utf8.substr(i, len);
        if (len > 1 || c >= 0x80) {
            // A character that Windows-1252 lacks does not come back the same from the round trip.
            if (cp1252_to_utf8(utf8_to_cp1252(ch)) != ch) return std::string(ch);
        }
        i += len;
    }
    return std::nullopt;
}

}  // namespace mavrel::files
