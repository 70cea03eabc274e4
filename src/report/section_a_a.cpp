// Section A-A: half the column with its stubs, the slab with both bar
// layers, one rail with its studs, and the covers and depth dimensioned.

#include <QPolygon>
#include <algorithm>

#include "report/layout_sheet.h"
#include "report/print_marks.h"

namespace mavrel::report {

namespace {

// Positions and sizes pass through here so that neighbouring shapes, worked out separately, meet
// on the same whole pixel.
int t(double v) { return sheet_pixel(v); }

// Width of the column in the section, mm.
double section_width(const DesignState& s) {
    // Rectangular columns show their shorter side: 300 x 500 gives 300.
    return s.column_shape == kRectangular ? std::min(s.column_size_x, s.column_size_y) : s.column_size_x;
}

}  // namespace

// Marks the cut on the plan. Offsets are millimetres times the plan's scale, so the marks grow
// with it.
void print_section_marks(PageCanvas& c, const DesignState& s, const PlanPlacement& plan) {
    const double sp = plan.scale, ox = plan.origin_x, oy = plan.origin_y;
    const double half = (s.column_shape == kRectangular ? s.column_size_y : s.column_size_x) / 2.0;
    // The second mark starts here: a 600 mm rail and a 300 mm column give 600 + 150 + 200 = 950
    // mm, and its bar ends at 1035 mm.
    const double m = s.rail_length + half + 200;
    c.set_brush(Qt::black);
    c.rectangle(t(ox - 10 * sp), t(oy - 75 * sp), t(ox), t(oy));
    c.rectangle(t(ox + (m + 75) * sp), t(oy - 75 * sp), t(ox + (m + 85) * sp), t(oy));
    c.line(t(ox), t(oy), t(ox + 75 * sp), t(oy));
    c.line(t(ox + m * sp), t(oy), t(ox + (m + 75) * sp), t(oy));
    c.set_font_size(dimension_font_points(sp, c.page().printer_dpi_y));
    c.set_brush_clear();
    c.text_out(t(ox + 20 * sp), t(oy - 65 * sp), "A");
    c.text_out(t(ox + (m + 20) * sp), t(oy - 65 * sp), "A");
}

// Pixels per millimetre at which the section fits 1.772 in of height and 4.33 in of width. The 300
// is two 150 mm stubs, the 150 the slab past the rail. At 600 ppi, a 300 mm slab, 300 mm column
// and 600 mm rail give 1.77 by height and 2.89 by width, so height decides.
double section_scale(const DesignState& s, const PageModel& page) {
    const double height = s.slab_depth + 300.0;
    const double width = section_width(s) / 2 + s.rail_length + 150;
    if (!(height > 0) || !(width > 0)) return 0;
    return std::min(1.772 * page.print_ppi_y / height, 4.33 * page.print_ppi_x / width);
}

// Fifteen depths below the stud's top, down one side and back up the other. print_section_a_a
// pairs them by index with its across array, so count and order must match there.
std::vector<double> stud_outline_depths(int stud_height) {
    const double H = std::max(stud_height, 0);
    // Heads and tapers take 16 mm; a lower stud gets them in proportion.
    const double k = std::min(1.0, H / 16), q = std::max(H - 16, 0.0);
    // At 200 mm, k is 1 and q 184, so the shaft runs from 8 to 192; at 8 mm, k is 0.5 and q 0,
    // which leaves no shaft.
    return {0, 0, 4 * k, 8 * k, 8 * k + q, 12 * k + q, 16 * k + q, H, H, 16 * k + q, 12 * k + q, 8 * k + q, 8 * k, 4 * k, 0};
}

// Returns the scale used, or 0 with nothing drawn when the sizes give none. Later shapes cover
// earlier ones, so the order of drawing counts.
double print_section_a_a(PageCanvas& c, const ReportSource& source, const PlanPlacement& plan) {
    const DesignState& s = *source.state;
    const double sc = section_scale(s, c.page());
    if (!(sc > 0)) return 0;

    const double sp = plan.scale;
    const double P = section_width(s), h = s.slab_depth, Ct = s.top_cover, Cb = s.bottom_cover;
    const double T1 = s.main_bar_diameter, T2 = s.secondary_bar_diameter, L = s.rail_length;
    const double s0 = s.first_stud_distance, p = s.stud_spacing, D = s.stud_diameter, H = s.stud_height;
    const int n = s.studs_per_rail;
    const auto mm = [sc](double u) { return t(u * sc); };

    const int x0 = t(0.5 * c.page().print_ppi_x);
    // Mid-depth of the slab, placed so that the upper stub starts 9.1 in down whatever the scale.
    const int y0 = t(t(150 * sc + h * sc / 2) + 9.1 * c.page().print_ppi_y);
    const int F = x0 + t(P * sc / 2);
    const int E = x0 + t(P * sc / 2 + L * sc + 150 * sc);

    // The grey areas are filled without a pen; edges follow only where concrete ends, so the stub
    // ends and the slab's far end stay open.
    c.set_brush(QColor(214, 214, 214));
    c.set_pen(Qt::black, 1, Qt::NoPen);
    c.rectangle(x0, y0 - mm(h / 2 + 150), F, y0 + mm(h / 2 + 150));
    c.rectangle(F, y0 - mm(h / 2), E, y0 + mm(h / 2));

    c.set_brush(Qt::white);
    c.set_pen(Qt::black, 1, Qt::DashDotLine);
    c.line(x0, y0 - mm(165 + h / 2), x0, y0 + mm(165 + h / 2));
    c.set_pen_style(Qt::DashLine);
    c.line(F, y0 - mm(h / 2), F, y0 + mm(h / 2));

    c.set_pen(Qt::black, 7);
    c.line(F, y0 - mm(150 + h / 2), F, y0 - mm(h / 2));
    c.line(F, y0 + mm(h / 2), F, y0 + mm(150 + h / 2));
    c.line(F, y0 - mm(h / 2), E, y0 - mm(h / 2));
    c.line(F, y0 + mm(h / 2), E, y0 + mm(h / 2));

    c.set_pen_width(3);
    const int top_outer = y0 - mm(h / 2 - Ct), top_inner = y0 - mm(h / 2 - Ct - T1);
    const int bottom_outer = y0 + mm(h / 2 - Cb), bottom_inner = y0 + mm(h / 2 - Cb - T1);
    c.line(F, top_outer, E, top_outer);
    c.line(F, top_inner, E, top_inner);
    c.line(F, bottom_outer, E, bottom_outer);
    c.line(F, bottom_inner, E, bottom_inner);
    c.line(F, top_outer, F, top_inner);
    c.line(F, bottom_outer, F, bottom_inner);

    c.set_brush(QColor(214, 214, 214));
    // One bar more than studs, each starting half the first distance ahead of a stud position.
    // With 70 and 140 mm and three studs, bars start 35, 175, 315 and 455 mm from the face, studs
    // stand at 70, 210 and 350.
    for (int k = 0; k <= std::max(n, 0); ++k) {
        const int left = x0 + mm(P / 2 + s0 / 2 + k * p), right = x0 + mm(P / 2 + s0 / 2 + T2 + k * p);
        c.ellipse(left, top_inner, right, y0 - mm(h / 2 - Ct - T1 - T2));
        c.ellipse(left, bottom_inner, right, y0 + mm(h / 2 - Cb - T1 - T2));
    }

    c.set_brush(QColor(145, 25, 24));
    // The rail is drawn 3 mm thick within the top cover, its underside level with the outer face
    // of the main bars, where the studs begin.
    c.rectangle(F, top_outer, x0 + mm(P / 2 + L), y0 - mm(h / 2 - Ct + 3));

    if (H > 0) {
        const int r1 = t(1.5 * D * sc), r2 = t(D * sc / 2);
        const int across[15] = {0, -r1, -r1, -r2, -r2, -r1, -r1, 0, 0, r1, r1, r2, r2, r1, r1};
        const std::vector<double> depths = stud_outline_depths(s.stud_height);
        int X = x0 + mm(P / 2 + s0);
        for (int i = 0; i < n; ++i) {
            QPolygon stud;
            for (std::size_t k = 0; k < depths.size(); ++k) stud << QPoint(X + across[k], top_outer + t(depths[k] * sc));
            c.polygon(stud);
            X += t(p * sc);
        }
    }
    c.set_brush(Qt::white);

    const bool all = source.options.all_dimensions && (source.master_copy_mode || source.extra_dimensions_mode);
    const int half_h = t(h * sc / 2);
    if (all) {
        const int yd = y0 - t(h * sc / 2 + 20 * sp);
        print_horizontal_dimension(c, F, yd, s.first_stud_distance, "", 1, sc);
        // Three studs have two spacings; the first-stud distance is then shown again past the last
        // stud.
        for (int k = 0; k <= n - 2; ++k)
            print_horizontal_dimension(c, x0 + mm(P / 2 + s0 + k * p), yd, s.stud_spacing, "", 1, sc);
        print_horizontal_dimension(c, x0 + mm(P / 2 + s0 + (n - 1) * p), yd, s.first_stud_distance, "", 1, sc);
    }
    const int xv = x0 + t(P * sc / 2 + L * sc + 150 * sc + 20 * sp);
    // The covers are shorter than their values: above the slab and below it.
    print_vertical_dimension(c, xv, y0 - half_h, s.top_cover, "", 1, sc, DimensionText::AboveStart);
    if (all) print_vertical_dimension(c, xv, y0 + t(Ct * sc) - half_h, s.slab_depth - s.bottom_cover - s.top_cover, "", 1, sc);
    print_vertical_dimension(c, xv, y0 + t((h - Cb) * sc) - half_h, s.bottom_cover, "", 1, sc, DimensionText::BelowEnd);
    // The full depth stands 100 mm further out, at the section's scale, so that it does not share
    // the covers' line.
    print_vertical_dimension(c, x0 + t(P * sc / 2 + L * sc + 150 * sc + 100 * sc + 20 * sp), y0 - half_h, s.slab_depth,
                             "", 1, sc);
    return sc;
}

}  // namespace mavrel::report
