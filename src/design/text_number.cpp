/*
 * Reads numbers out of input text without regard to the locale. For decimals, numeric_shape first
 * settles whether the text is a number at all, and parse_number then converts what it returns;
 * whole numbers go digit by digit through a parser of their own. The two is_ functions ask the
 * matching parser, so a test and a conversion can't disagree.
 */
#include "text_number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace mavrel {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips spaces only; a leading tab makes the text no number.
std::string_view skip_blanks(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return t.substr(i);
}

// Checks the shape and returns the text from its sign on, or nothing.
std::optional<std::string_view> numeric_shape(std::string_view text) {
    const std::string_view t = skip_blanks(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+" do
    // not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < t.size() && is_digit(t[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return std::nullopt;
    }
    // Anything left over refuses the text, trailing blanks included.
    if (i != t.size()) return std::nullopt;
    return t;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    auto shape = numeric_shape(text);
    if (!shape) return std::nullopt;
    std::string_view t = *shape;
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars takes neither a sign nor a bare leading "." reliably everywhere.
    std::string buf;
    if (t.front() == '.') buf = "0";
    buf.append(t);
    double value = 0;
    auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // A negative exponent means a harmless underflow to zero; else overflow.
        const auto e = buf.find_first_of("eE");
        // "1e-400" becomes 0, "1e400" is refused. Reading buf[e + 1] is within bounds because
        // numeric_shape demands a digit after the exponent letter.
        if (e == std::string::npos || buf[e + 1] != '-') return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc() || ptr != buf.data() + buf.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

bool is_numeric(std::string_view text) { return parse_number(text).has_value(); }

std::optional<int> parse_whole_number(std::string_view text) {
    std::string_view t = skip_blanks(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    long long value = 0;
    for (char c : t) {
        if (!is_digit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping inside the loop keeps value far from overflowing however long the text is. The
        // bound is one above the largest int because "-2147483648" has to get through.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // With the sign known, a positive 2147483648 is refused here.
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}

bool is_whole_number(std::string_view text) { return parse_whole_number(text).has_value(); }

}  // namespace mavrel
