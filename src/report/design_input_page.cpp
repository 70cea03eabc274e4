// The first sheet of a design: the input with units beside the sketch, and
// below the rule the area table with the design notes, or the results
// summary when the design has no rail layout.

#include "design/number_format.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

std::string mm(int v) { return fmt_int(v) + " mm"; }

// Rows of the input block: label, value and their y (inches, before the shift).
struct InputRow {
    std::string label;
    // The position actually printed: design_input_rows has already added the shift, and the page
    // uses the value unchanged.
    double y;
    std::string value;
};

// Spacing is left out when the area was entered directly. Diameter 16, spacing 200 and area 1005
// give "16 @ 200 = 1005" after the diameter sign, or "16 = 1005" for a direct area. Spacing and
// area are printed as the texts they come in, without being recalculated here.
std::string reinforcement_text(int diameter, bool direct_area, const std::string& spacing, const std::string& area) {
    if (direct_area) return "\xc3\x98 " + fmt_int(diameter) + " = " + area + " mm\xc2\xb2";
    return "\xc3\x98 " + fmt_int(diameter) + " @ " + spacing + " = " + area + " mm\xc2\xb2";
}

// The rows in the order printed, each with its final y.
std::vector<InputRow> design_input_rows(const ReportSource& source) {
    const DesignState& s = *source.state;
    const MainInputs& in = *source.inputs;
    const int position = s.column_position;
    std::vector<InputRow> rows;
    rows.push_back({"Column type:", 2.344, make_column_type_text(s.column_shape, position)});
    // Positions up to 3 are columns with one size row and up to two offsets; higher ones are
    // walls, which take two size rows and no offset.
    if (position <= 3) {
        if (s.column_shape == kRectangular)
            rows.push_back({"Column size (a x b):", 2.519,
                            fmt_int(s.column_size_x) + " x " + fmt_int(s.column_size_y) + " mm"});
        else
            rows.push_back({"Column size (a):", 2.519, mm(s.column_size_x)});
        if (position >= 1) rows.push_back({"Offset (c):", 2.694, mm(s.edge_distance_x)});
        if (position == 1 || position == 2) rows.push_back({"Offset (d):", 2.869, mm(s.edge_distance_y)});
    } else {
        rows.push_back({"Wall width (b):", 2.519, mm(s.column_size_y)});
        rows.push_back({"Return length (a):", 2.694, mm(s.column_size_x)});
    }
    // One row height for each extra row above the slab depth: offset c or the wall's return
    // length, then offset d. Position 2 gives 0.35 and puts the slab depth at 3.044; position 4
    // gives 0.175 and puts it at 2.869, just below the return length at 2.694.
    double shift = 0;
    if (position != 0) shift += 0.175;
    if (position == 1 || position == 2) shift += 0.175;
    rows.push_back({"Slab depth (h):", 2.694 + shift, mm(s.slab_depth)});
    rows.push_back({"Top cover (Ct):", 2.869 + shift, mm(s.top_cover)});
    rows.push_back({"Bottom cover (Cb):", 3.044 + shift, mm(s.bottom_cover)});
    rows.push_back({"T1 reinforcement:", 3.219 + shift,
                    reinforcement_text(s.main_bar_diameter, in.direct_area_input, in.t1_spacing, in.t1_area)});
    rows.push_back({"T2 reinforcement:", 3.394 + shift,
                    reinforcement_text(s.secondary_bar_diameter, in.direct_area_input, in.t2_spacing, in.t2_area)});
    const std::string load = fmt0(s.shear_load) + " kN";
    // Both labels use the same place, and fcu keeps its own place below even when neither flag is
    // set.
    if (in.load_is_vt) rows.push_back({"Shear load (Vt):", 3.744 + shift, load});
    if (in.load_is_veff) rows.push_back({"Shear load (Veff):", 3.744 + shift, load});
    rows.push_back({"fcu:", 3.919 + shift, fmt_int(s.fcu) + " N/mm\xc2\xb2"});
    rows.push_back({"fyv:", 4.094 + shift, fmt_int(source.fyv) + " N/mm\xc2\xb2"});
    // The load rows stack below fyv, each printed one taking the next place.
    if (in.load_is_vt && s.load_factor != 0) {
        // The number in the state decides whether the row appears, but the text printed is the one
        // entered. From here on shift also counts the optional rows, so the order of these blocks
        // is the order on paper. At position 0 with a load factor and My but no Mx, the factor
        // stands at 4.269, My at 4.444 and a load reduction at 4.619.
        rows.push_back({"Load factor:", 4.269 + shift, in.load_factor});
        shift += 0.175;
    }
    // Moments belong to a Vt load only; with Veff they are left out even if the state holds
    // values.
    const bool moments = in.load_is_vt && in.use_moments;
    if (moments && s.moment_x != 0) {
        rows.push_back({"Moment (Mx):", 4.269 + shift, fmt0(s.moment_x) + " kNm"});
        shift += 0.175;
    }
    if (moments && s.moment_y != 0) {
        rows.push_back({"Moment (My):", 4.269 + shift, fmt0(s.moment_y) + " kNm"});
        shift += 0.175;
    }
    // The check is on the text, so just an empty entry and exactly "0" suppress the row. It is the
    // last of the stack and therefore does not advance shift.
    if (in.use_load_reduction && !in.reduction_load.empty() && in.reduction_load != "0")
        rows.push_back({"Load reduction:", 4.269 + shift, in.reduction_load + " kN/m\xc2\xb2"});
    return rows;
}

}  // namespace

// The upper half is the same for both kinds of sheet; results_only picks the heading and the
// content below the rule. The summary is read only in that case.
void print_design_input_page(PageCanvas& c, const ReportSource& source, bool results_only,
                             const ResultsSheetLines& summary) {
    print_input_sketch(c, source);
    c.set_pen(Qt::black, 15);
    c.set_brush(Qt::white);
    c.set_font(11, true);
    c.line_in(4.134, 1.909, 4.134, 5.8066);
    c.line_in(0.236, 5.8066, 8.032, 5.8066);
    c.text_in(0.356, 1.994, "Design Input");
    c.text_in(0.356, 5.8916, results_only ? "Results" : "Area table");
    c.set_font_bold(false);

    const std::vector<InputRow> rows = design_input_rows(source);
    // Labels and values are printed in two passes over the same rows, which keeps both columns on
    // the same heights.
    for (const InputRow& row : rows) c.text_in(0.356, row.y, row.label);
    for (const InputRow& row : rows) c.text_in(1.856, row.y, row.value);

    // Every layout's area table, its shortfall too, as the screen shows it;
    // a design without rails has none to show beside its summary.
    if (!results_only) {
        print_area_table(c, source);
        print_design_notes(c, source);
    } else {
        print_results_summary(c, source, summary);
    }
}

// Draws the grid without text, for both area tables. The header band runs from 6.3 to 6.635 inches
// and rows follow at a pitch of 0.335. Left, right and the column rules are inches too; the bottom
// comes from the row count, so it must be the same count the rows are printed with.
void print_table_frame(PageCanvas& c, double left, double right, int rows, std::initializer_list<TableColumnRule> columns) {
    const double bottom = table_bottom(rows);
    // The grey band is filled first without an outline. The frame then goes over it with a clear
    // brush, since a filled one would paint the band out.
    c.set_pen_style(Qt::NoPen);
    c.set_brush(kHeaderGrey);
    c.rectangle_in(left, 6.3, right, 6.635);
    c.set_pen(Qt::black, 15);
    c.set_brush_clear();
    c.rectangle_in(left, 6.3, right, bottom);
    c.set_brush(Qt::white);
    c.set_pen_width(5);
    for (int k = 0; k <= 7; ++k)
        if (table_row_printed(k, rows)) c.line_in(left, 6.635 + k * 0.335, right, 6.635 + k * 0.335);
    for (const TableColumnRule& column : columns) {
        c.set_pen_width(column.pen_width);
        c.line_in(column.x, 6.3, column.x, bottom);
    }
    c.set_brush_clear();
}

// Prints the row texts for both area tables; the positions passed in decide the column order. A
// caller can add a column of its own through the callback, and an empty callback is skipped.
void print_area_table_rows(PageCanvas& c, const DesignState& s, const AreaTableColumns& at,
                           const std::function<void(int row, double y)>& between) {
    for (int k = 0; k <= 7; ++k) {
        // Stops at the first row not printed, so the printed rows have to run on from row 0
        // without a gap.
        if (!table_row_printed(k, s.studs_per_rail)) break;
        // The text starts 0.095 inch below the row's top line, so this start and pitch must change
        // together with those in print_table_frame.
        const double y = 6.73 + 0.335 * k;
        if (k == 0) c.text_in(at.name_x_first, y, "0.5d");
        else c.text_in(at.name_x, y, "U" + fmt_int(k));
        if (between) between(k, y);
        c.text_right_aligned_in(at.required_right, y, fmt2(required_area_of_row(s, k)));
        if (k == 0)
            c.text_right_aligned_in(at.studs_right_first, y, fmt_int(studs_of_row(s, 0)));
        else
            c.text_right_aligned_in(at.studs_right, y,
                                    count_sum_text(fmt_int(studs_of_row(s, k - 1)), fmt_int(studs_of_row(s, k))));
        // An area equal to the one required counts as enough and is green. The values are
        // compared, not their printed texts, so two figures that look alike can still come out
        // red.
        c.set_font(11, true, provided_area_of_row(s, k) >= required_area_of_row(s, k) ? kGreen : kRed);
        c.text_right_aligned_in(at.provided_right, y, fmt2(provided_area_of_row(s, k)));
        // Back to regular black, or the next row's name and counts would be printed bold and in
        // colour.
        c.set_font(11, false, Qt::black);
    }
}

void print_area_table(PageCanvas& c, const ReportSource& source) {
    const DesignState& s = *source.state;
    const int n = s.studs_per_rail;
    // Four columns of equal width: from 1.3797 to 2.78136 is 1.40166 inches, and so on to 6.98634.
    // A moved rule needs the headings and the text positions below moved with it.
    print_table_frame(c, 1.3797, 6.98634, n, {{2.78136, 15}, {4.18302, 15}, {5.58468, 15}});
    c.text_in(1.75, 6.4, "Perimeter");
    c.text_in(3.17, 6.3, "Corvane\xc2\xae");
    c.text_in(3.18, 6.45, "\xc3\x98 " + fmt_int(s.stud_diameter) + " mm");
    c.text_in(4.55, 6.3, "Steel area");
    c.text_in(4.37, 6.45, "provided [mm\xc2\xb2]");
    c.text_in(5.98, 6.3, "Steel area");
    c.text_in(5.83, 6.45, "required [mm\xc2\xb2]");

    print_area_table_rows(c, s, {1.92, 1.97, 6.87, 4.04, 4.11, 5.42});
}

// Used under both area tables. Stud length and effective depth are printed in either case, the
// other notes in design mode only. Each note has a fixed height, so one that is left out leaves
// its line blank.
void print_design_notes(PageCanvas& c, const ReportSource& source) {
    const DesignState& s = *source.state;
    const MainInputs& in = *source.inputs;
    c.text_in(0.5, 10.0, "Stud length: " + fmt0(s.stud_height) + " mm");
    c.text_in(0.5, 10.175, "Effective depth: " + fmt1(s.effective_depth) + " mm");
    const bool design = in.design_mode;
    if (in.use_pt_effect && !in.pt_effect.empty() && design)
        c.text_in(0.5, 10.35, "PT effect applied (" + in.pt_effect + " N/mm \xc2\xb2)");
    if (design && in.reduce_by_length) {
        // The percentage is named only if there is a text for it; the reduction itself is still
        // mentioned without one.
        if (in.reduce_by_percentage && !in.reduction_percentage.empty())
            c.text_in(0.5, 10.525, "Perimeter reductions applied (" + in.reduction_percentage + " %).");
        else
            c.text_in(0.5, 10.525, "Perimeter reductions applied.");
        c.text_in(0.5, 10.7,
                  s.studs_modified_by_user ? "The number of studs in this table has been modified to suit."
                                           : "The number of studs in this table has not been modified to suit.");
    }
}

void print_results_summary(PageCanvas& c, const ReportSource& source, const ResultsSheetLines& lines) {
    c.set_font(11, true);
    // The size is changed after set_font, which leaves the summary bold at size 8.
    c.set_font_size(8);
    print_results_lines(c, source, lines);
}

}  // namespace mavrel::report
