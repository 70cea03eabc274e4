#pragma once

#include <QColor>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel::report {

// The column type in words: "Square internal", "Wall corner", ...
std::string make_column_type_text(int column_shape, int column_position);

// How a calculation line is printed: colour, weight, and whether it is a
// perimeter heading (a blank line above it, a light band behind it).
struct LineStyle {
    QColor colour = Qt::black;
    bool bold = false;
    bool perimeter_heading = false;
};
// `reductions`: the texts of the eight perimeter-reduction fields; an empty
// field marks nothing.
LineStyle results_line_style(std::string_view label, std::string_view value,
                             const std::array<std::string, 8>& reductions);

// "a + b = sum" of two link or stud counts; the sum is left empty when a
// count is not a whole number.
std::string count_sum_text(std::string_view previous, std::string_view current);

// The whole number of copies 1 to 100 a text holds, else nothing.
std::optional<int> copies_from_text(std::string_view text);

// Where the lines of the results fall: line `slot` of a sheet is printed at
// 2.3 + slot x 0.15 in. A sheet takes slots up to kLastResultsSlot; what does
// not fit continues on further sheets from slot 0.
inline constexpr int kLastResultsSlot = 58;
struct PlacedLine {
    int index = 0;  // into the results pairs
    int slot = 0;
    LineStyle style;
};
using ResultsSheetLines = std::vector<PlacedLine>;
// The first sheet starts at `first_slot` (26 on the design input sheet,
// below its summary heading; 0 on a results sheet). Always at least one sheet.
std::vector<ResultsSheetLines> lay_out_results(const std::vector<std::pair<std::string, std::string>>& results,
                                               int first_slot, const std::array<std::string, 8>& reductions);

}  // namespace mavrel::report
