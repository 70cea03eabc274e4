/*
 * Turns the server's bytes into a version and a list of change lines, and decides whether that
 * version is newer; nothing here reads files or keeps state. read_version_file() checks the size,
 * converts to UTF-8, splits the lines, gives the first to parse_version() and the others to
 * plain_line(). The conversion has to come first, because plain_line() steps by lead bytes and
 * does not check the bytes that follow. Its result then feeds check_outcome() and
 * update_question().
 */
#include "ui/update/update_rules.h"

#include <cstdint>

#include "design/cp1252.h"

namespace mavrel::update {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    // A byte order mark would otherwise make the first field fail the digit test.
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Lines are split at "\n" alone, so the "\r" of a Windows line end is removed here.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Decodes each character to its code point, because the bit patterns alone would let some invalid
// forms through. For C3 A9 the lead gives 3, and 3 shifted by six bits with 0x29 added gives 0xE9.
bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the character's last byte, so a sequence cut off by the end of
        // the text is refused before it is read.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and beyond U+10FFFF are not text.
        static const std::uint32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        // C0 AF, for example, decodes to 0x2F, which is below the 0x80 that two bytes must at
        // least reach.
        if (code < smallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
    text = trimmed(text);
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Runs one step past the end so that the last field is stored too. "2." thus gives an empty
    // second field and is refused below.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.' || text[i] == ',') {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (fields.size() < 2 || fields.size() > 4) return std::nullopt;
    for (std::string_view f : fields) {
        // Five digits give at most 99999, so number() cannot overflow an int.
        if (f.empty() || f.size() > 5) return std::nullopt;
        for (char c : f)
            if (!is_digit(c)) return std::nullopt;
    }
    const auto number = [](std::string_view f) {
        int n = 0;
        for (char c : f) n = n * 10 + (c - '0');
        return n;
    };
    Version v;
    if (fields.size() == 2 && fields[1].size() == 3) {
        v.parts = {number(fields[0]), fields[1][0] - '0', fields[1][1] - '0', fields[1][2] - '0'};
        return v;
    }
    // Parts that the text does not give stay 0.
    for (std::size_t i = 0; i < fields.size(); ++i) v.parts[i] = number(fields[i]);
    return v;
}

std::string format_version(const Version& v) {
    const auto& p = v.parts;
    if (p[1] <= 9 && p[2] <= 9 && p[3] <= 9)
        return std::to_string(p[0]) + "." + std::to_string(p[1]) + std::to_string(p[2]) + std::to_string(p[3]);
    return std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]) + "." + std::to_string(p[3]);
}

std::string version_text(const Version& v) {
    const auto& p = v.parts;
    return "Version " + std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]) + "." +
           std::to_string(p[3]);
}

std::string server_text_to_utf8(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // UTF-8 is tried first because Windows-1252 text with accents seldom passes as such: E9
    // followed by a space fails, since a continuation byte is expected there.
    if (valid_utf8(bytes)) return std::string(bytes);
    return cp1252_to_utf8(bytes);
}

// Copies character by character, so the limit counts code points, not bytes, and never cuts one in
// half.
std::string plain_line(std::string_view utf8, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        // An incomplete character at the end is dropped.
        if (i + len > utf8.size()) break;
        std::string_view ch = utf8.substr(i, len);
        i += len;
        // C0 and C1 controls (and DEL) would move or hide text.
        const bool c1 = len == 2 && c == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;
        if (len == 1 && (c < 0x20 || c == 0x7F)) {
            // A tab becomes a space so that the words around it stay apart; other controls, among
            // them a "\r" at the line's end, vanish without counting.
            if (c != '\t') continue;
            ch = " ";
        } else if (c1) {
            continue;
        }
        // Tested only when a further character is to be added: with a limit of 3, "abc" stays as
        // it is and "abcd" becomes "abc...".
        if (chars == max_chars) {
            out += "...";
            break;
        }
        out += ch;
        ++chars;
    }
    return out;
}

std::optional<VersionFile> read_version_file(std::string_view bytes) {
    if (bytes.size() > kMaxVersionFileBytes) return std::nullopt;
    const std::string text = server_text_to_utf8(bytes);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(std::string_view(text).substr(start, i - start));
            start = i + 1;
        }
    }
    if (lines.empty()) return std::nullopt;
    const auto version = parse_version(lines[0]);
    if (!version) return std::nullopt;
    VersionFile file{*version, {}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = plain_line(lines[i], kMaxChangeChars);
        // Blank lines neither appear in the list nor count towards its limit.
        if (trimmed(line).empty()) continue;
        // Reached only by a further non-empty line, so exactly 30 changes are listed without the
        // dots; a 31st is replaced by them.
        if (file.changes.size() == kMaxListedChanges) {
            file.changes.push_back("...");
            break;
        }
        file.changes.push_back(std::move(line));
    }
    return file;
}

std::string update_question(const Version& program, const VersionFile& server) {
    std::string q = " An update is available. Would you like to download it ?\r\n";
    q += "\r\n";
    q += " Your version: " + format_version(program) + "\r\n";
    q += " Version on the Internet: " + format_version(server.version) + "\r\n";
    for (const std::string& change : server.changes) q += "\r\n* " + change;
    q += "\r\n";
    return q;
}

CheckOutcome check_outcome(const Version& program, const std::optional<VersionFile>& server) {
    if (!server) return CheckOutcome::NoVersion;
    // An equal or older server version counts as up to date, so a program ahead of the server is
    // never offered a step back.
    return server->version > program ? CheckOutcome::Newer : CheckOutcome::UpToDate;
}

}  // namespace mavrel::update
