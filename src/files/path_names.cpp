/*
 * Decides whether a text may be part of a file or folder name, and words the reason when it may
 * not. path_name_fault runs its tests in a fixed order and returns the first fault as a phrase
 * that a caller can put after the quoted name.
 */
#include "path_names.h"

#include <array>
#include <cctype>

#include "text_lines.h"

namespace mavrel::files {

namespace {

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    // toupper is undefined for negative values, which the bytes of non-ASCII UTF-8 text can be
    // where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Windows opens a device, not a file, for these names, whatever follows the first dot.
bool is_device_name(std::string_view name) {
    // "nul.tar.gz" is judged as "nul"; without a dot, find gives npos and substr takes the whole
    // name.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const std::string u = upper_ascii(stem);
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    for (auto d : kPlain)
        if (u == d) return true;
    // COM1 to COM9 and LPT1 to LPT9 match; "COM0" and "COM10" pass.
    if (u.size() == 4 && (u.starts_with("COM") || u.starts_with("LPT")) && u[3] >= '1' && u[3] <= '9') return true;
    return false;
}

}  // namespace

std::string path_name_fault(std::string_view name) {
    for (char c : name)
        if (kForbiddenNameCharacters.find(c) != std::string_view::npos)
            return std::string("contains \"") + c + "\"";
    if (name.find("..") != std::string_view::npos) return "contains \"..\"";
    if (has_control_character(name)) return "contains a control character";
    if (!name.empty() && name.front() == '.') return "begins with \".\"";
    if (auto ch = first_character_outside_cp1252(name)) {
        // Only a sequence with a UTF-8 lead byte is quoted; a stray byte would make the message
        // itself invalid text.
        const bool readable = ch->size() > 1 && static_cast<unsigned char>((*ch)[0]) >= 0xC0;
        return readable ? "contains \"" + *ch + "\", which a calculation file cannot hold"
                        : std::string("is not valid text");
    }
    if (is_device_name(name)) return "is a name that Windows keeps for a device";
    return {};
}

}  // namespace mavrel::files
