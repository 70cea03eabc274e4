/*
 * Splits file text into lines, rejoins it and swaps single lines, so that tests can compare or
 * alter a file line by line.
 */
#pragma once

#include <string>
#include <vector>

namespace mavrel::files::testing {

// A file's lines (without their CR LF) and back.
inline std::vector<std::string> split_crlf(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        // An unterminated last line is kept, while a closing CR LF adds no empty line.
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

inline std::string join_crlf(const std::vector<std::string>& lines, std::size_t count = std::string::npos) {
    std::string out;
    // Every line gets a CR LF, even a last one that had none.
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) out += lines[i] + "\r\n";
    return out;
}

// The file with line `number` (1-based) replaced.
inline std::string with_line(const std::string& bytes, int number, const std::string& text) {
    auto lines = split_crlf(bytes);
    // The number must lie between 1 and the line count; nothing checks it.
    lines[static_cast<std::size_t>(number - 1)] = text;
    return join_crlf(lines);
}

}  // namespace mavrel::files::testing
