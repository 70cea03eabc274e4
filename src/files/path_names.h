#pragma once

#include <string>
#include <string_view>

namespace mavrel::files {

// What a batch run writes into the project fields; it names no folder.
inline constexpr std::string_view kNotApplicable = "N/A";

// The characters that no file or folder name may hold, in the order the save
// window lists them.
inline constexpr std::string_view kForbiddenNameCharacters = "\\/:*?\"<>|";

// Why a project reference, project name, column reference, revision,
// building or floor cannot become part of a folder or file name below the
// projects folder; empty when it can. Refused: separators and the other
// characters above, "..", control characters, a leading "." (the project
// tree hides such entries), a device name of Windows and characters a
// calculation file cannot hold. An empty name passes; callers decide which
// names are required.
std::string path_name_fault(std::string_view name_utf8);
inline bool is_safe_path_name(std::string_view name_utf8) { return path_name_fault(name_utf8).empty(); }

}  // namespace mavrel::files
