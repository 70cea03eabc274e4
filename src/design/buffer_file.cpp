#include "buffer_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "cp1252.h"

namespace mavrel {

namespace {

// A temporary name beside the target that no other run sharing the folder
// picks: the target's name with 16 random hex digits.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        static_cast<std::uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count())};
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(random()));
    std::filesystem::path tmp = path;
    tmp += std::string(".") + digits + ".tmp";
    return tmp;
}

std::string write_once(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path tmp;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 8 && !out; ++attempt) {
        tmp = temporary_beside(path);
        out = std::fopen(tmp.string().c_str(), "wbx");  // never an existing file
    }
    if (!out) return "cannot write " + tmp.string() + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    std::error_code ignored;
    if (!written || !closed) {
        std::filesystem::remove(tmp, ignored);
        return "cannot write " + tmp.string();
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ignored);
        return "cannot replace " + path.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace

std::string replace_file(const std::filesystem::path& path, const std::string& bytes) {
    if (write_once(path, bytes).empty()) return {};
    return write_once(path, bytes);
}

std::string write_results_buffer(const std::filesystem::path& path, const std::string& bytes) {
    return replace_file(path, bytes);
}

std::vector<std::pair<std::string, std::string>> read_results_buffer(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;
        lines.push_back(cp1252_to_utf8(std::string_view(bytes).substr(start, stop - start)));
        start = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < lines.size(); i += 2)
        pairs.emplace_back(lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string());
    return pairs;
}

}  // namespace mavrel
