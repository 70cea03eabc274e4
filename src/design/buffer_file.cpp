/*
 * Stores the printed calculation text through update_file and parses such text back into label and
 * value pairs, relying on strict alternation of the two kinds of line.
 */
#include "buffer_file.h"

#include "cp1252.h"
#include "disk_files.h"

namespace mavrel {

std::string write_results_buffer(const std::filesystem::path& path, const std::string& bytes) {
    return update_file(path, bytes);
}

std::vector<std::pair<std::string, std::string>> read_results_buffer(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the very end adds no extra empty line, and empty input gives no pairs.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;
        lines.push_back(cp1252_to_utf8(std::string_view(bytes).substr(start, stop - start)));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    // A last label without a partner gets an empty value.
    for (std::size_t i = 0; i < lines.size(); i += 2)
        pairs.emplace_back(lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string());
    return pairs;
}

}  // namespace mavrel
