// The first sheet of a link conversion: the conversion input and the table
// that sets the given links against the area required and the rails.

#include "design/number_format.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

std::string mm(int v) { return fmt_int(v) + " mm"; }

// The U1 to U7 diameters are empty or equal to the 0.5d one.
bool link_diameters_agree(const MainInputs& in) {
    // U1 must match the 0.5d diameter even when it is blank, so a filled 0.5d beside an empty U1
    // counts as no agreement. From U2 on, a blank entry is passed over.
    if (in.link_diameter(1) != in.link_diameter(0)) return false;
    for (int k = 2; k <= 7; ++k)
        if (!in.link_diameter(k).empty() && in.link_diameter(k) != in.link_diameter(0)) return false;
    return true;
}

}  // namespace

// Fills the upper left with the input and the lower half with the table. The row loop is shared
// with the design sheet through print_area_table_rows, and the callback below adds the column for
// the original links.
void print_conversion_page(PageCanvas& c, const ReportSource& source) {
    const DesignState& s = *source.state;
    const MainInputs& in = *source.inputs;
    const int position = s.column_position;
    const int n = s.studs_per_rail;
    const bool area_given = in.link_area_input;

    // The sketch goes first because it changes pen, brush and font for its own use; the page sets
    // its own state right after it.
    print_input_sketch(c, source);
    c.set_pen(Qt::black, 15);
    c.set_brush(Qt::white);
    c.set_font(11, true);
    // Inches by which the rows below the offsets move down: one row of 0.175 for offset c, two for
    // c and d. At position 1 the slab depth goes from 2.694 to 3.044, clear of offset d at 2.869.
    // Rows printed with text_in stay put, those printed with text_p take the shift.
    const double p = position == 0 ? 0 : (position == 1 || position == 2) ? 0.35 : 0.175;
    const double ppi_y = c.page().print_ppi_y;
    const auto y_p = [&](double y) { return static_cast<int>(y * ppi_y + p * ppi_y); };
    const auto text_p = [&](double x, double y, const std::string& text) { c.text_out(c.x(x), y_p(y), text); };

    c.line_in(4.134, 1.909, 4.134, 5.8066);
    c.line_in(0.236, 5.8066, 8.032, 5.8066);
    c.text_in(0.356, 1.994, "Conversion Input");
    c.text_in(0.356, 5.8916, "Area Conversion");
    if (!area_given) text_p(0.356, 3.919, "Original link design");
    c.set_font_bold(false);

    c.text_in(0.356, 2.344, "Column type:");
    c.text_in(1.856, 2.344, make_column_type_text(s.column_shape, position));
    if (position <= 3) {
        if (s.column_shape == kRectangular) {
            c.text_in(0.356, 2.519, "Column size (a x b):");
            c.text_in(1.856, 2.519, fmt_int(s.column_size_x) + " x " + fmt_int(s.column_size_y) + " mm");
        } else {
            c.text_in(0.356, 2.519, "Column size (a):");
            c.text_in(1.856, 2.519, mm(s.column_size_x));
        }
        // These two conditions decide how many offset rows appear, so they have to stay in step
        // with the shift p above.
        if (position >= 1) {
            c.text_in(0.356, 2.694, "Offset (c):");
            c.text_in(1.856, 2.694, mm(s.edge_distance_x));
        }
        if (position == 1 || position == 2) {
            c.text_in(0.356, 2.869, "Offset (d):");
            c.text_in(1.856, 2.869, mm(s.edge_distance_y));
        }
    } else {
        c.text_in(0.356, 2.519, "Wall size (a x b):");
        c.text_in(1.856, 2.519, fmt_int(s.column_size_x) + " x " + fmt_int(s.column_size_y) + " mm");
    }
    // The y values are inches before the shift. The two reinforcement labels are longer, so their
    // values start further right, at 2.396 instead of 1.856.
    const struct {
        const char* label;
        double y, value_x;
        std::string value;
    } slab_rows[] = {
        {"Slab depth (h):", 2.694, 1.856, mm(s.slab_depth)},
        {"Top cover (Ct):", 2.869, 1.856, mm(s.top_cover)},
        {"Bottom cover (Cb):", 3.044, 1.856, mm(s.bottom_cover)},
        {"T1 reinforcement diameter:", 3.219, 2.396, "\xc3\x98 " + mm(s.main_bar_diameter)},
        {"T2 reinforcement diameter:", 3.394, 2.396, "\xc3\x98 " + mm(s.secondary_bar_diameter)},
    };
    for (const auto& row : slab_rows) {
        text_p(0.356, row.y, row.label);
        text_p(row.value_x, row.y, row.value);
    }

    static const char* row_starts[] = {"0.5d - ", "U1   - ", "U2   - ", "U3   - ",
                                       "U4   - ", "U5   - ", "U6   - ", "U7   - "};
    if (!area_given) {
        for (int k = 0; k <= 7; ++k) {
            if (!table_row_printed(k, n)) continue;
            // Two blocks of four: rows 0 to 3 on the left, 4 to 7 on the right. Row 5 lands at x
            // 2.0 and y 4.269 + 1 * 0.175 = 4.444, before the shift.
            const double x = k < 4 ? 0.356 : 2.0;
            const double y = 4.269 + (k % 4) * 0.175;
            text_p(x, y, std::string(row_starts[k]) + in.link_count(k) + " No H" + in.link_diameter(k));
        }
    }

    // The table.
    print_table_frame(c, 0.6297, 7.638, n, {{2.03136, 15}, {3.43302, 5}, {4.83468, 15}, {6.23634, 5}});
    c.text_in(1.0, 6.4, "Perimeter");
    c.text_in(2.5, 6.3, "Original");
    // One diameter can stand in the heading only when the rows share it and links were given at
    // all; otherwise the heading stays general.
    if (link_diameters_agree(in) && !area_given) c.text_in(2.15, 6.45, "link design (\xc3\x98 " + in.link_diameter(0) + ")");
    else c.text_in(2.4, 6.45, "link design");
    if (area_given) c.text_in(3.78, 6.3, "Steel area");
    else c.text_in(3.83, 6.3, "Link area");
    c.text_in(3.63, 6.45, "required [mm\xc2\xb2]");
    c.text_in(5.22, 6.3, "Corvane\xc2\xae");
    c.text_in(5.23, 6.45, "\xc3\x98 " + fmt_int(s.stud_diameter) + " mm");
    c.text_in(6.775, 6.3, "Area");
    c.text_in(6.42, 6.45, "provided [mm\xc2\xb2]");

    // The positions follow this table's column order, with the required area ahead of the studs.
    // The callback runs once per printed row with that row's text height.
    print_area_table_rows(c, s, {1.17, 1.22, 4.67, 6.09, 6.16, 7.47}, [&](int k, double y) {
        // With a given steel area there are no links to count. Otherwise the first row shows its
        // own count, and a later row k shows the counts of rows k - 1 and k together, as the stud
        // column does.
        if (area_given) c.text_right_aligned_in(2.85, y, "N/A");
        else if (k == 0) c.text_right_aligned_in(3.3, y, in.link_count(0));
        else c.text_right_aligned_in(3.35, y, count_sum_text(in.link_count(k - 1), in.link_count(k)));
    });
    print_design_notes(c, source);
}

}  // namespace mavrel::report
