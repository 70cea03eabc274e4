/*
 * Turns numbers into fixed-point text in two ways. format_fixed rounds in binary when the scaled
 * value is clearly off a half, and otherwise hands over to format_decimal, which rounds decimal
 * digits. Both end in compose, which places the point and sign.
 */
#include "number_format.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace mavrel {
namespace {

constexpr double kPow10[] = {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6};

// `digits` is |value| x 10^decimals as a whole decimal number.
std::string compose(bool negative, std::string digits, int decimals) {
    // Leading zeros go first, so an all-zero value becomes empty and loses its sign. Padding then
    // leaves one digit before the point: "5" with 2 decimals becomes "005", then "0.05".
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    const bool zero = digits.empty();
    const auto d = static_cast<std::size_t>(decimals);
    if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
    std::string out;
    out.reserve(digits.size() + 2);
    if (negative && !zero) out.push_back('-');
    out.append(digits, 0, digits.size() - d);
    if (d > 0) {
        out.push_back('.');
        out.append(digits, digits.size() - d, d);
    }
    return out;
}

std::string to_text(std::uint64_t n) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

// Exact path for values close to a half (and huge ones): round the
// 15-significant-digit decimal form instead of the binary value.
std::string format_decimal(double value, int decimals) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const auto epos = text.find('e');
    std::string mant;
    for (std::size_t i = 0; i < epos; ++i)
        if (text[i] != '.') mant.push_back(text[i]);
    const int exponent = std::atoi(text.c_str() + epos + 1);
    // value = 0.mant x 10^(exponent + 1); keep the digits down to 10^-decimals.
    const int kept = exponent + 1 + decimals;
    // 2.675 with 2 decimals has exponent 0, so kept is 3: "267" is followed by a 5 and becomes
    // "268". A negative kept leaves digits empty, which compose prints as zero.
    std::string digits;
    if (kept >= static_cast<int>(mant.size())) {
        digits = mant;
        digits.append(static_cast<std::size_t>(kept) - mant.size(), '0');
    } else if (kept >= 0) {
        digits = mant.substr(0, static_cast<std::size_t>(kept));
        if (mant[static_cast<std::size_t>(kept)] >= '5') {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            // The carry ran off the front: 9.995 goes from "999" to "000" to "1000", giving
            // "10.00". It also serves kept = 0, where 0.005 becomes "1", giving "0.01".
            if (i < 0) digits.insert(0, 1, '1');
            else ++digits[static_cast<std::size_t>(i)];
        }
    }
    return compose(value < 0, digits, decimals);
}

}  // namespace

std::string format_fixed(double value, int decimals) {
    assert(std::isfinite(value));
    assert(decimals >= 0 && decimals <= 6);
    // Reached where asserts are compiled out.
    if (!std::isfinite(value)) return "0";
    const double scaled = std::fabs(value) * kPow10[decimals];
    if (scaled < 1e15) {
        const double whole = std::floor(scaled);
        const double frac = scaled - whole;
        // The margin grows with the value because the error of the multiplication does. Above
        // about 5e8 it exceeds 0.5, so such values take the decimal path.
        if (std::fabs(frac - 0.5) > 1e-9 * (scaled > 1.0 ? scaled : 1.0)) {
            const auto n = static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1u : 0u);
            return compose(value < 0, to_text(n), decimals);
        }
    }
    return format_decimal(value, decimals);
}

std::string fmt_int(long long v) {
    char buf[24];
    // 24 characters hold any 64-bit integer with its sign, so the error code needs no check.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, end);
}

}  // namespace mavrel
