#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings.h"
#include "state.h"

namespace mavrel {

// The rail code: 12 characters naming a rail type. "ES" (smooth studs) or
// "ER" (ribbed), then the ten-digit number diameter digit, first stud
// distance / 5, stud spacing / 5 and stud height / 10 (three digits each)
// written in upper-case hexadecimal ("V" in front of an 8-digit text), then
// the stud-count letter.

// Slab depth less both covers, cut down to whole 10 mm.
int cut_stud_height(const DesignState& s);

// The code of the current layout; sets stud_height. No code when the stud
// diameter or the studs per rail are outside the code tables, or a length
// does not fit its three digits: a rail must never carry another rail's name.
std::optional<std::string> build_rail_code(DesignState& s, const Settings& settings);

// The stud-count letter of a diameter for 2 to 12 studs.
std::optional<char> rail_code_letter(int diameter, int studs);
// The stud count a letter stands for with that diameter.
std::optional<int> rail_code_stud_count(int diameter, char letter);
// A text of hexadecimal digits (either case) as a number; nothing for an
// empty text, another character or a value beyond 64 bits.
std::optional<std::int64_t> hex_text_to_int64(std::string_view text);
// The plain name of a coded rail: diameter, studs, stud height and rail
// length in mm joined by "-" ("12-5-230-800"); nothing for a text that is
// not a rail code.
std::optional<std::string> decode_rail_code(std::string_view code);
// The same plain name of the current layout's rail.
std::string plain_rail_name(const DesignState& s);
// studs_per_rail from a stored code's letter for the current stud_diameter;
// false, and studs_per_rail unchanged, for a letter not in the table.
bool rail_code_letter_to_studs(DesignState& s, char letter);

}  // namespace mavrel
