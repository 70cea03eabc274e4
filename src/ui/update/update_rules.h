#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::update {

// What the update server may send; anything larger is refused unread.
inline constexpr std::size_t kMaxVersionFileBytes = 16 * 1024;
inline constexpr std::size_t kMaxChangeListBytes = 256 * 1024;
// What the update question lists of the changes.
inline constexpr std::size_t kMaxListedChanges = 30;
inline constexpr std::size_t kMaxChangeChars = 200;

// major.minor.release.build. Versions are ordered part by part, so 2.10 is
// above 2.9 (joining the parts into one number would put it below).
struct Version {
    std::array<int, 4> parts{};
    auto operator<=>(const Version&) const = default;
};

// A version as the version file's first line or the build gives it: two to
// four whole numbers (up to five digits) parted by "." or ",". The short
// form with three decimals, "2.105", stands for 2.1.0.5; a minor number
// above 9 needs the long form ("2.10.0.0"). Anything else (an error page, an
// empty line) is no version.
std::optional<Version> parse_version(std::string_view text);

// "2.105" while minor, release and build are single digits, else "2.10.0.5".
std::string format_version(const Version& v);
// "Version 2.1.0.5".
std::string version_text(const Version& v);

// Server text as UTF-8 (the server may send UTF-8 or Windows-1252), one line
// a change: control characters gone, each line at most `max_chars` long.
std::string server_text_to_utf8(std::string_view bytes);
std::string plain_line(std::string_view utf8, std::size_t max_chars);

// The version file: line 1 the version, each further non-empty line one change.
struct VersionFile {
    Version version;
    std::vector<std::string> changes;  // UTF-8, plain, at most kMaxListedChanges (+ "...")
};
// Nothing when the bytes are too many or line 1 is no version.
std::optional<VersionFile> read_version_file(std::string_view bytes);

// The question put to the user when the server's version is newer.
std::string update_question(const Version& program, const VersionFile& server);

// What a finished version download means.
enum class CheckOutcome { NoVersion, UpToDate, Newer };
CheckOutcome check_outcome(const Version& program, const std::optional<VersionFile>& server);

}  // namespace mavrel::update
