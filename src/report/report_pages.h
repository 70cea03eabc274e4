#pragma once

#include <algorithm>
#include <functional>

#include "report/page_canvas.h"
#include "report/report_source.h"
#include "report/report_text.h"

namespace mavrel::report {

// The company's logo: the built-in one for "#", none for an empty name or a
// picture that cannot be read.
QImage logo_picture(const CompanyDetails& company, const QImage& builtin_logo);
// A picture file (a logo): none when it is no regular file of a picture's size
// or holds no picture.
QImage read_picture_file(const std::string& path);

// The frame, header block and footer that every sheet of the report has.
void print_page_frame(PageCanvas& canvas, const ReportSource& source, int sheet_number, int sheet_count);

// The first sheet of a design: the input beside the sketch and below it the
// area table with the notes, or (`results_only`) the results summary, whose
// first lines are `summary`.
void print_design_input_page(PageCanvas& canvas, const ReportSource& source, bool results_only,
                             const ResultsSheetLines& summary);
void print_area_table(PageCanvas& canvas, const ReportSource& source);
void print_design_notes(PageCanvas& canvas, const ReportSource& source);
void print_results_summary(PageCanvas& canvas, const ReportSource& source, const ResultsSheetLines& lines);

// The first sheet of a link conversion.
void print_conversion_page(PageCanvas& canvas, const ReportSource& source);

// The calculation lines of one results sheet; a continued sheet is headed
// "Results (continued)".
void print_results_page(PageCanvas& canvas, const ReportSource& source, const ResultsSheetLines& lines,
                        bool continued);

// Calculation lines at their slots, in the font size the caller set.
void print_results_lines(PageCanvas& canvas, const ReportSource& source, const ResultsSheetLines& lines);

// Rows 0.5d and U1 of the area and conversion tables are always printed, row
// k from 2 on when there are more than k studs (or link rows) per rail.
inline bool table_row_printed(int k, int rows) { return k <= 1 || rows > k; }
// Bottom edge of those tables (inches); at least the two rows always printed.
inline double table_bottom(int rows) { return 6.3 + (std::max(rows, 2) + 1) * 0.335; }

// The grey heading band, outline, row rules and column rules of the area
// and conversion tables, from x `left` to `right` (inches) for `rows` rows.
struct TableColumnRule {
    double x;
    int pen_width;
};
void print_table_frame(PageCanvas& canvas, double left, double right, int rows,
                       std::initializer_list<TableColumnRule> columns);

// Where the area and conversion tables put their row cells (inches): the
// perimeter name and the studs stand a little further right from U1 on.
struct AreaTableColumns {
    double name_x_first, name_x;
    double required_right;
    double studs_right_first, studs_right;
    double provided_right;
};
// The rows of those tables: the perimeter, what `between` adds after it, the
// area required, the studs and the area provided (green when it is enough,
// red when not).
void print_area_table_rows(PageCanvas& canvas, const DesignState& s, const AreaTableColumns& columns,
                           const std::function<void(int row, double y)>& between = {});

// Row k (0 the 0.5d row, 1 to 7 U1 to U7) of the area tables: the design
// keeps the studs and the provided area of row k at perimeter k + 1.
inline int studs_of_row(const DesignState& s, int k) { return s.studs_per_perimeter[static_cast<std::size_t>(k + 1)]; }
inline double provided_area_of_row(const DesignState& s, int k) { return s.provided_area[static_cast<std::size_t>(k + 1)]; }
inline double required_area_of_row(const DesignState& s, int k) { return s.required_area[static_cast<std::size_t>(k)]; }

// The layout sheet's plan and section: drawn on the frame of the layout
// sheet once the layout page exists; until then the sheet has its frame only.
void print_layout_page(PageCanvas& canvas, const ReportSource& source);

// The sketch beside the input values of the first sheet.
void print_input_sketch(PageCanvas& canvas, const ReportSource& source);

// Colours of the sheets.
inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kHeaderGrey(214, 214, 214);
inline const QColor kHeadingBand(210, 225, 250);

}  // namespace mavrel::report
