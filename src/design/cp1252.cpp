/*
 * Converts text between UTF-8 and Windows-1252. Both directions share kHigh: decoding indexes it
 * by the byte less 0x80, encoding searches it for the code point. Input that cannot be converted
 * raises no error: it becomes "?" on the way to Windows-1252 and U+FFFD on the way back.
 */
#include "cp1252.h"

#include <cstdint>

namespace mavrel {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 leaves a hole.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code points 0x80 to 0x9F are not passed through, since those bytes mean other characters
// here; they end as "?". U+20AC is found at index 0 and gives 0x80.
char to_byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough: the callers pass table entries, U+FFFD or values up to 0xFF. U+20AC
// becomes E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string utf8_to_cp1252(std::string_view in) {
    std::string out;
    append_cp1252(out, in);
    return out;
}

void append_cp1252(std::string& out, std::string_view in) {
    std::size_t i = 0;
    while (i < in.size()) {
        // Runs of plain ASCII go across in one piece.
        std::size_t run = i;
        while (run < in.size() && static_cast<unsigned char>(in[run]) < 0x80) ++run;
        out.append(in.data() + i, run - i);
        i = run;
        if (i >= in.size()) break;
        const auto c = static_cast<unsigned char>(in[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= in.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
        // bytes. C2 B2 gives 2, then (2 << 6) | 0x32 = 0xB2.
        char32_t cp = c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) {
            out.push_back('?');
            // Only the lead byte is skipped, so that a character after it is not swallowed: E2 41
            // 42 gives "?AB".
            ++i;
            continue;
        }
        out.push_back(to_byte(cp));
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::string cp1252_to_utf8(std::string_view in) {
    std::string out;
    out.reserve(in.size() + in.size() / 8);
    for (char ch : in) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) out.push_back(ch);
        else if (c < 0xA0) append_utf8(out, kHigh[c - 0x80] != 0 ? kHigh[c - 0x80] : char32_t{0xFFFD});
        else append_utf8(out, c);
    }
    return out;
}

}  // namespace mavrel
