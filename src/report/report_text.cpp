/*
 * Turns design figures into printed wording and decides where each calculation line falls on
 * paper. lay_out_results walks the label and value pairs in order, asks results_line_style how
 * each is printed, and uses the heading mark in that style to place blank lines and sheet breaks.
 * The functions keep no state between calls.
 */
#include "report/report_text.h"

#include <algorithm>
#include <cctype>

#include "design/text_number.h"

namespace mavrel::report {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains_any(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}

}  // namespace

// Positions 4 to 6 are the wall cases and ignore the shape. Otherwise the two parts are joined, so
// shape 1 and position 3 give "Circular edge"; a value outside its range just leaves its part out.
std::string make_column_type_text(int column_shape, int column_position) {
    switch (column_position) {
    case 4: return "Wall end";
    case 5: return "Wall corner";
    case 6: return "Wall edge";
    default: break;
    }
    static const char* shapes[] = {"Square ", "Circular ", "Rectangular "};
    static const char* positions[] = {"internal", "internal corner", "external corner", "edge"};
    std::string text = column_shape >= 0 && column_shape <= 2 ? shapes[column_shape] : "";
    if (column_position >= 0 && column_position <= 3) text += positions[column_position];
    return text;
}

// The rules run in order and later ones override earlier ones, so a bare label holding both "pass"
// and "fail" ends red. They search the lower-cased label, so the words listed here must be lower
// case too.
LineStyle results_line_style(std::string_view label, std::string_view value,
                             const std::array<std::string, 8>& reductions) {
    LineStyle style;
    const std::string l = lower(label);
    for (const std::string& field : reductions) {
        // An empty field would match every ") - " of the lines.
        if (field.empty()) continue;
        if (l.find(") - " + lower(field)) != std::string::npos) {
            style.colour = QColor(205, 154, 35);
            style.bold = true;
        }
    }
    if (contains_any(l, {"reduction", " x 10 \xc2\xb3 - "})) {
        style.colour = QColor(0, 0, 255);
        style.bold = false;
    }
    // A line with a value stops here: verdict colours and perimeter headings are for labels that
    // stand alone.
    if (!value.empty()) return style;
    if (contains_any(l, {"pass", "no more", "no punching"})) {
        style.colour = QColor(0, 128, 0);
        style.bold = true;
    }
    if (contains_any(l, {"fail", "v > 2 vc", "use deeper", "greater than 8", "increase slab properties", "re-check"})) {
        style.colour = QColor(255, 0, 0);
        style.bold = true;
    }
    if (l.find("perimeter u") != std::string::npos) {
        style.colour = Qt::black;
        style.bold = true;
        style.perimeter_heading = true;
    }
    return style;
}

std::string count_sum_text(std::string_view previous, std::string_view current) {
    std::string text = std::string(previous) + " + " + std::string(current) + " = ";
    const auto a = parse_whole_number(previous);
    const auto b = parse_whole_number(current);
    if (a && b) text += std::to_string(static_cast<long long>(*a) + *b);
    return text;
}

std::optional<int> copies_from_text(std::string_view text) {
    const auto n = parse_whole_number(text);
    if (!n || *n < 1 || *n > 100) return std::nullopt;
    // The range check above comes first, so this narrowing cannot change the number.
    return static_cast<int>(*n);
}

std::vector<ResultsSheetLines> lay_out_results(const std::vector<std::pair<std::string, std::string>>& results,
                                               int first_slot, const std::array<std::string, 8>& reductions) {
    std::vector<ResultsSheetLines> sheets(1);
    int slot = first_slot;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const LineStyle style = results_line_style(results[i].first, results[i].second, reductions);
        if (style.perimeter_heading) ++slot;
        // A heading is not left alone at the foot of a sheet.
        const int needed = style.perimeter_heading ? slot + 1 : slot;
        // A heading arriving at slot 57 has moved to 58 and needs 59, past the last slot, so it
        // opens a new sheet at slot 1 with its blank line kept. The check for an empty sheet lets
        // each sheet take at least one line, whatever first_slot is.
        if (needed > kLastResultsSlot && !sheets.back().empty()) {
            sheets.emplace_back();
            slot = style.perimeter_heading ? 1 : 0;
        }
        sheets.back().push_back({static_cast<int>(i), slot, style});
        ++slot;
    }
    return sheets;
}

}  // namespace mavrel::report
