/*
 * Turns a rail layout into its 12-character code and a code back into a plain name. Building packs
 * the diameter and three scaled lengths into one decimal number, rewrites it in hexadecimal and
 * appends a stud-count letter; decoding undoes these steps in reverse. Both directions share the
 * two tables below, so a changed entry alters how existing codes read. Values outside the tables
 * or field widths give an empty optional.
 */
#include "rail_code.h"

#include <array>
#include <charconv>

namespace mavrel {

namespace {

// Our code tables; the same tables build and decode every code.
//
// Diameter digit, the first digit of the code's number. Never 0, so that the
// number always has ten decimal digits and so 8 or 9 hexadecimal ones.
struct DiameterDigit {
    int diameter;
    char digit;
};
constexpr std::array<DiameterDigit, 8> kDiameterDigits = {{
    {8, '1'}, {10, '2'}, {12, '3'}, {14, '4'}, {16, '5'}, {18, '6'}, {20, '7'}, {25, '8'},
}};

// Stud-count letters for 2 to 12 studs, the same for every diameter above so
// that a rail's letter reads alike whatever its studs. No "I", which is read
// as a one on a rail's label.
constexpr std::string_view kStudCountLetters = "ABCDEFGHJKL";
constexpr int kFewestStuds = 2;

std::optional<char> diameter_digit(int diameter) {
    for (const auto& entry : kDiameterDigits)
        if (entry.diameter == diameter) return entry.digit;
    return std::nullopt;
}

std::optional<int> digit_diameter(char digit) {
    for (const auto& entry : kDiameterDigits)
        if (entry.digit == digit) return entry.diameter;
    return std::nullopt;
}

// A length field of the code: value / unit, three digits.
std::optional<int> code_field(int value, int unit) {
    // With unit 5 the largest value that fits is 4999, which gives 999; 5000 would need a fourth
    // digit and is refused.
    if (value < 0 || value / unit > 999) return std::nullopt;
    return value / unit;
}

void append_3(std::string& out, int field) {
    out.push_back(static_cast<char>('0' + field / 100));
    out.push_back(static_cast<char>('0' + field / 10 % 10));
    out.push_back(static_cast<char>('0' + field % 10));
}

int field_3(std::string_view digits) {
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

}  // namespace

// The integer division must come before the multiplication: 255 less two covers of 25 is 205, and
// 205 / 10 * 10 gives 200.
int cut_stud_height(const DesignState& s) { return (s.slab_depth - s.top_cover - s.bottom_cover) / 10 * 10; }

std::optional<char> rail_code_letter(int diameter, int studs) {
    if (!diameter_digit(diameter)) return std::nullopt;
    const int i = studs - kFewestStuds;
    if (i < 0 || i >= static_cast<int>(kStudCountLetters.size())) return std::nullopt;
    return kStudCountLetters[static_cast<std::size_t>(i)];
}

std::optional<int> rail_code_stud_count(int diameter, char letter) {
    if (!diameter_digit(diameter)) return std::nullopt;
    const auto i = kStudCountLetters.find(letter);
    if (i == std::string_view::npos) return std::nullopt;
    return static_cast<int>(i) + kFewestStuds;
}

std::optional<std::int64_t> hex_text_to_int64(std::string_view text) {
    // std::from_chars accepts a minus sign for a signed type, so it is refused here. It also stops
    // quietly at the first character that is no digit, hence the check below that it reached the
    // end.
    if (text.empty() || text.front() == '-') return std::nullopt;
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, 16);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<std::string> build_rail_code(DesignState& s, const Settings& settings) {
    // Stored before the checks, so stud_height changes even when no code is returned.
    s.stud_height = cut_stud_height(s);
    const auto digit = diameter_digit(s.stud_diameter);
    const auto letter = rail_code_letter(s.stud_diameter, s.studs_per_rail);
    const auto first = code_field(s.first_stud_distance, 5);
    const auto spacing = code_field(s.stud_spacing, 5);
    const auto height = code_field(s.stud_height, 10);
    if (!digit || !letter || !first || !spacing || !height) return std::nullopt;

    // Example: diameter 12, first distance 100, spacing 150 and height 230 give 3, 020, 030 and
    // 023, so 3020030023. In hexadecimal that is B4020047, and with five smooth studs the code is
    // ESVB4020047D.
    std::string number(1, *digit);
    append_3(number, *first);
    append_3(number, *spacing);
    append_3(number, *height);
    std::int64_t value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);

    char hex[20];
    const auto end = std::to_chars(hex, hex + sizeof hex, value, 16).ptr;
    std::string text(hex, end);
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
    // The padding keeps every code at 12 characters, so decode_rail_code can rely on the letter
    // being at index 11.
    if (text.size() < 9) text.insert(text.begin(), 'V');

    std::string code = settings.stud_surface == StudSurface::Smooth ? "ES" : "ER";
    code += text;
    code.push_back(*letter);
    return code;
}

std::optional<std::string> decode_rail_code(std::string_view code) {
    if (code.size() != 12 || code[0] != 'E' || (code[1] != 'S' && code[1] != 'R')) return std::nullopt;
    const auto hex = code[2] == 'V' ? code.substr(3, 8) : code.substr(2, 9);
    const auto value = hex_text_to_int64(hex);
    if (!value) return std::nullopt;
    const std::string number = std::to_string(*value);
    // Nine hexadecimal digits can reach 68719476735, which has eleven decimal digits, and small
    // values have fewer than ten. Either would shift the fields read below.
    if (number.size() != 10) return std::nullopt;
    const auto diameter = digit_diameter(number[0]);
    if (!diameter) return std::nullopt;
    const auto studs = rail_code_stud_count(*diameter, code[11]);
    if (!studs) return std::nullopt;
    const std::string_view digits(number);
    const int first = field_3(digits.substr(1, 3));
    const int spacing = field_3(digits.substr(4, 3));
    const int height = field_3(digits.substr(7, 3));
    // The first field is in units of 5 mm and counts at both ends, hence times 10. For 020, 030
    // and five studs: 200 + 4 * 150 = 800 mm.
    const int rail_length = first * 10 + (*studs - 1) * spacing * 5;
    return std::to_string(*diameter) + "-" + std::to_string(*studs) + "-" + std::to_string(height * 10) + "-" +
           std::to_string(rail_length);
}

bool rail_code_letter_to_studs(DesignState& s, char letter) {
    const auto studs = rail_code_stud_count(s.stud_diameter, letter);
    if (!studs) return false;
    s.studs_per_rail = static_cast<std::uint8_t>(*studs);
    return true;
}

// Reads stud_height and rail_length as they stand in s, so both must be current; build_rail_code
// refreshes only the height.
std::string plain_rail_name(const DesignState& s) {
    return std::to_string(s.stud_diameter) + "-" + std::to_string(s.studs_per_rail) + "-" +
           std::to_string(s.stud_height) + "-" + std::to_string(s.rail_length);
}

}  // namespace mavrel
