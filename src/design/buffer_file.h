#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mavrel {

// "buffer.prt": the calculation lines as the report prints them.
inline constexpr const char* kBufferFileName = "buffer.prt";

// The buffer text (already Windows-1252 with CR LF) written by replace_file
// (disk_files.h).
std::string write_results_buffer(const std::filesystem::path& path, const std::string& bytes);

// The buffer read back as the report reads it: pairs of label and value
// lines in the order written; a verdict has an empty value. Texts in UTF-8.
std::vector<std::pair<std::string, std::string>> read_results_buffer(const std::string& bytes);

}  // namespace mavrel
