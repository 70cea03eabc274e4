#include "messages.h"

#include <cstdio>

namespace mavrel {

namespace {

// The program's message texts break their lines with LF CR; a terminal wants LF.
std::string for_terminal(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && ((i > 0 && text[i - 1] == '\n') || (i + 1 < text.size() && text[i + 1] == '\n'))) continue;
        out.push_back(text[i]);
    }
    return out;
}

// "\x1B" for a byte or a code point below 0x100, "\u202E" above.
void escape(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const int digits = value <= 0xFF ? 2 : 4;
    out += value <= 0xFF ? "\\x" : "\\u";
    for (int d = digits - 1; d >= 0; --d) out += kHex[(value >> (4 * d)) & 0xF];
}

// The length of the UTF-8 sequence at `i` and its code point; 0 when none starts there.
std::size_t sequence_at(std::string_view s, std::size_t i, unsigned& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) return cp = c, 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool invisible(unsigned cp) {
    if (cp == '\n' || cp == '\r' || cp == '\t') return false;
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) ||  // control characters
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||  // direction overrides
           cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF;
}

}  // namespace

std::string printable_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned cp = 0;
        const std::size_t n = sequence_at(s, i, cp);
        if (n == 0) {
            escape(out, static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        if (invisible(cp)) escape(out, cp);
        else out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

void StderrMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    // Input errors come with the warning icon and the caption "Error";
    // notices ("Warning") do not fail the run.
    if (icon == MessageIcon::Error || caption.find("rror") != std::string::npos) failed_ = true;
    std::fprintf(stderr, "%s: %s\n", printable_text(caption).c_str(), printable_text(for_terminal(text)).c_str());
}

MessageSink::Answer StderrMessages::question(const std::string& caption, const std::string& text, Buttons, MessageIcon) {
    std::fprintf(stderr, "%s: %s\n", printable_text(caption).c_str(), printable_text(for_terminal(text)).c_str());
    return Answer::Yes;
}

}  // namespace mavrel
