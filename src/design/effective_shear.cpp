// Effective shear Veff from the total load and the moments transferred into
// the support (BS 8110 Part 1, 3.7.6.2 and 3.7.6.3).

#include <cmath>

#include "design.h"
#include "field_values.h"
#include "formulas.h"
#include "number_format.h"

namespace mavrel {

// Works out one candidate for each moment, p for Mx and q for My, and stores the one that applies,
// or the larger when both act. The shear load, the effective depth and the sides veff_side_x and
// veff_side_y must be in the state already.
void calculate_effective_shear(DesignState& s, const DesignInputs& in) {
    const MainInputs& f = in.form;
    CalcLines& lines = s.lines;
    // The sign of a moment is dropped, and an empty field counts as no moment.
    s.moment_x = std::fabs(field_number_or_zero(f.moment_x, "Mx"));
    s.moment_y = std::fabs(field_number_or_zero(f.moment_y, "My"));
    const bool has_mx = s.moment_x != 0, has_my = s.moment_y != 0;
    if (!has_mx && !has_my)
        throw DesignFault("Both moments are zero.\nEnter Mx or My, or choose \"Load factor\".");

    const int pos = s.column_position;
    const bool internal = pos == kInternal;
    if (pos != kInternal && pos != kEdge && pos != kWallEnd)
        throw DesignFault("Moments are not taken for this support position.\nChoose \"Load factor\" instead.");
    const bool reduced = reductions_on(f);
    const double v = s.shear_load, d = s.effective_depth;
    const double xx = s.veff_side_x, xy = s.veff_side_y;
    // The sides are divisors in the formulas below. Mx needs its side only for an internal
    // support, and writing the test as !(x > 0) refuses a NaN too.
    if ((internal && has_mx && !(xx > 0)) || (has_my && !(xy > 0)))
        throw DesignFault("The perimeter side that resists the moment is not longer than 0 mm.\n"
                          "Check the support sizes and the Xx and Xy reductions.");

    const double base = internal ? 1.0 : 1.25;
    // Away from an internal support Mx adds nothing by its size: p is a flat 1.25 V, so V = 400
    // gives 500 kN.
    const double p = internal ? formulas::veff_with_moment(v, 1.0, s.moment_x, xx) : 1.25 * v;
    // q is worked out even when My is zero and xy has not been checked; in that case it is not
    // stored as the result.
    const double q = formulas::veff_with_moment(v, base, s.moment_y, xy);

    const std::string a = fmt_int(s.column_size_x);
    const std::string side_a = fmt_int(internal && s.column_shape == kRectangular ? s.column_size_y : s.column_size_x);
    const std::string two_d = " + ( 2 x 1.5 x " + line_fmt1(d) + " )";
    // An internal support that is not rectangular has one size, so a single X line serves both
    // moments: size 300 and d = 200 give 300 + 600 = 900 mm.
    if (internal && s.column_shape != kRectangular && !f.reduce_by_length) {
        lines.write_calc_line("X = " + a + two_d, line_fmt0(xx) + " mm");
    } else {
        const RowKind kind = reduced ? RowKind::Reduced : RowKind::Ordinary;
        if (has_mx && internal) {
            std::string label = "Xx = " + side_a + " + ( 2 x 1.5 x " + line_fmt1(d);
            label += reduced ? " ) - " + line_fmt1(s.veff_side_reduction_x[0]) : " )";
            lines.write_calc_line(label, line_fmt0(xx) + " mm", kind);
        }
        if (has_my) {
            std::string label;
            if (internal) {
                label = "Xy = " + a + " + ( 2 x 1.5 x " + line_fmt1(d) + (reduced ? " ) - " : " )");
            } else if (pos == kEdge) {
                // At an edge the side runs from the slab edge and spreads 1.5 d one way only: a =
                // 300, c = 100 and d = 200 give 300 + 100 + 300 = 700 mm.
                label = "Xy = " + a + " + " + fmt_int(s.edge_distance_x) + " + 1.5 x " + line_fmt1(d) + (reduced ? " - " : "");
            } else {
                label = "Xy = " + a + " + 1.5 x " + line_fmt1(d) + (reduced ? " - " : "");
            }
            // Completes the " - " that the labels above end with when a reduction is on.
            if (reduced) label += line_fmt1(s.veff_side_reduction_y[0]);
            lines.write_calc_line(label, line_fmt0(xy) + " mm", kind);
        }
    }

    const std::string vt = line_fmt0(v);
    const std::string form = internal ? " ( 1 + 1.5 x " : " ( 1.25 + 1.5 x ";
    // The second closing bracket matches the one opened in `form`. For an internal support with M
    // = 50, V = 400 and X = 1000 the line reads 400 ( 1 + 1.5 x 50.00 / ( 400 x 1000/1000 )),
    // which is 475 kN.
    const auto moment_term = [&](double m, double x) { return line_fmt2(m) + " / ( " + vt + " x " + line_fmt0(x) + "/1000 ))"; };
    const std::string mx_form = internal ? vt + form + moment_term(s.moment_x, xx) : "1.25 x " + vt;
    const std::string my_form = vt + form + moment_term(s.moment_y, xy);
    if (has_mx && !has_my) {
        s.effective_shear = p;
        lines.write_calc_line("Veff = " + mx_form, line_fmt2(p) + " kN");
    } else if (has_my && !has_mx) {
        s.effective_shear = q;
        lines.write_calc_line("Veff = " + my_form, line_fmt2(q) + " kN");
    } else {
        // The two moments are not added together; the worse direction alone governs, and both
        // candidates are printed so that the choice can be followed.
        s.effective_shear = p >= q ? p : q;
        lines.write_calc_line("Veff (Mx) = " + mx_form, line_fmt2(p) + " kN");
        lines.write_calc_line("Veff (My) = " + my_form, line_fmt2(q) + " kN");
        lines.write_calc_line(p >= q ? "Veff(Mx) > Veff(My)    therefore    Veff=" : "Veff(My) > Veff(Mx)    therefore    Veff=",
                              line_fmt2(s.effective_shear) + " kN");
    }
}

}  // namespace mavrel
