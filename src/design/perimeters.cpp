// Perimeter reductions, the rectangles the perimeters enclose, and the design
// of each control perimeter.

#include <cmath>

#include "column_face.h"
#include "design.h"
#include "field_values.h"
#include "formulas.h"
#include "number_format.h"

namespace mavrel {

namespace {
const char* const kStressUnit = " N/mm ²";
std::string I(int v) { return fmt_int(v); }
}  // namespace

// Resets the previous run's reductions before reading the form. Perimeter n later takes entry n of
// length_reduction. The Veff side reductions stay 0 outside master_copy_mode, and within it only
// their entry 0 is filled.
void read_perimeter_reductions(DesignState& s, const DesignInputs& in) {
    const MainInputs& f = in.form;
    s.veff_side_reduction_x.fill(0);
    s.veff_side_reduction_y.fill(0);
    for (int i = 0; i <= 8; ++i)
        s.length_reduction[static_cast<std::size_t>(i)] = field_number_or_zero(f.reduction_field(i), "Perimeter reductions:");
    // With both reduction options off, numbers left in the fields must not count.
    if (!f.reduce_by_length && !f.reduce_by_percentage) s.length_reduction.fill(0);
    if (in.settings.master_copy_mode) {
        if (!f.x_reduction.empty()) s.veff_side_reduction_x[0] = field_number(f.x_reduction, "Xx");
        if (!f.y_reduction.empty()) s.veff_side_reduction_y[0] = field_number(f.y_reduction, "Xy");
    }
}

// Stores the sides of the rectangle each perimeter encloses, in mm, for the load reduction in
// write_shear_stress; the length U itself comes from perimeter_term. Perimeter n lies 1.5d +
// 0.75(n - 1)d from the column face. With d = 200, n = 2 gives free = 450 and full = 900, so an
// internal 400 column has sides of 1300.
void calculate_perimeter_lengths(DesignState& s) {
    const double a = s.column_size_x, c = s.edge_distance_x, e = s.edge_distance_y, d = s.effective_depth;
    // Shapes other than rectangular use the x size for both sides, whatever column_size_y holds.
    const double ab = s.column_shape == kRectangular ? s.column_size_y : a;
    const double b = s.column_size_y;
    for (int n = 1; n <= 8; ++n) {
        const double k = n - 1;
        const double full = 3 * d + 1.5 * k * d;      // crosses the perimeter on both faces
        const double free = 1.5 * d + 0.75 * k * d;   // ends at a free edge
        double s1 = 0, s2 = 0;
        switch (s.column_position) {
        case kInternal: s1 = a + full; s2 = ab + full; break;
        case kEdge: s1 = a + c + free; s2 = ab + full; break;
        case kInternalCorner: s1 = a + c + free; s2 = ab + e + free; break;
        // The sides describe the whole rectangle as if no slab corner were missing; the cutouts
        // are the sides of the missing corner, measured from the slab edges to the perimeter. With
        // d = 200 and c = 100, the first cutout of perimeter 1 is 300 - 100 = 200.
        case kExternalCorner:
            s1 = a + full;
            s2 = ab + full;
            s.perimeter_cutout_1[static_cast<std::size_t>(n)] = 1.5 * d - c + 0.75 * k * d;
            s.perimeter_cutout_2[static_cast<std::size_t>(n)] = 1.5 * d - e + 0.75 * k * d;
            break;
        case kWallEnd: s1 = a + free; s2 = b + full; break;
        case kWallCorner: s1 = a + free; s2 = a + free; break;
        default: s1 = b + c + free; s2 = a + free; break;
        }
        s.perimeter_side_1[static_cast<std::size_t>(n)] = s1;
        s.perimeter_side_2[static_cast<std::size_t>(n)] = s2;
    }
}

namespace {

// Perimeter n before the reduction: U = base + W d; the label's head and tail
// (the part before and after the W term) by position and shape.
struct PerimeterTerm {
    // Column sizes and edge distances in mm, without any share of d.
    double base;
    // Multiplier of d, which grows by half its first value with each further perimeter.
    double w;
    std::string head;  // e.g. "4 x 400" ; the label reads "u1 = " head " + " W " x " d
};

// The base and the head must describe the same sum, as the label is printed beside the computed
// length. An internal 400 square column with d = 200 gives 1600 + 12 x 200 = 4000 for n = 1, and W
// = 18 for n = 2. A circular column has the same length as a square one and differs only in its
// label.
PerimeterTerm perimeter_term(const DesignState& s, int n) {
    const int a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    const double k = n - 1;
    const bool rect = s.column_shape == kRectangular;
    switch (s.column_position) {
    case kInternal:
        if (rect) return {2.0 * a + 2.0 * b, 12 + 6 * k, "2 x " + I(a) + " + 2 x " + I(b)};
        if (s.column_shape == kCircular) return {4.0 * a, 12 + 6 * k, I(a) + " x 4"};
        return {4.0 * a, 12 + 6 * k, "4 x " + I(a)};
    case kEdge:
        if (rect) return {2.0 * a + b + 2.0 * c, 6 + 3 * k, "2 x " + I(a) + " + " + I(b) + " + 2 x " + I(c)};
        return {3.0 * a + 2.0 * c, 6 + 3 * k, "3 x " + I(a) + " + 2 x " + I(c)};
    case kInternalCorner:
        // The factor 1.0 makes the sum a double; an int sum would be a narrowing conversion, which
        // the braces do not allow.
        if (rect) return {1.0 * a + b + c + e, 3 + 1.5 * k, I(a) + " + " + I(b) + " + " + I(c) + " + " + I(e)};
        return {2.0 * a + c + e, 3 + 1.5 * k, "2 x " + I(a) + " + " + I(c) + " + " + I(e)};
    case kExternalCorner:
        if (rect)
            return {2.0 * a + 2.0 * b + c + e, 9 + 4.5 * k,
                    "(2 x " + I(a) + ") + (2 x " + I(b) + ") + " + I(c) + " + " + I(e)};
        return {4.0 * a + c + e, 9 + 4.5 * k, "4 x " + I(a) + " + " + I(c) + " + " + I(e)};
    case kWallEnd: return {b + 2.0 * a, 6 + 3 * k, I(b) + " + 2 x " + I(a)};
    case kWallCorner: return {2.0 * a, 3 + 1.5 * k, "2 x " + I(a)};
    default: return {1.0 * a + b + c, 3 + 1.5 * k, I(a) + " + " + I(b) + " + " + I(c)};
    }
}

// Stores U for write_shear_stress and the steel formulas, so it has to run before them.
void write_perimeter_length(DesignState& s, const DesignInputs& in, int n) {
    const bool reduced = reductions_on(in.form);
    const double d = s.effective_depth;
    const PerimeterTerm t = perimeter_term(s, n);
    double u = t.base + t.w * d;
    const std::string body = t.head + " + " + line_fmt1(t.w) + " x " + line_fmt1(d);
    std::string label = "u" + I(n) + " = ";
    if (reduced) {
        const double r = s.length_reduction[static_cast<std::size_t>(n)];
        s.reduction_format = reduction_pattern(r);
        u -= r;
        // A negative reduction lengthens the perimeter: r = -50 adds 50 to U and prints as "+"
        // with the positive figure, avoiding a double minus.
        const std::string part = r >= 0 ? "- " + quote_reduction(r) : "+ " + quote_reduction(-r);
        label += (s.column_position == kWallEdge ? "( " : "(") + body + ") " + part;
    } else {
        label += body;
    }
    s.perimeter_length[static_cast<std::size_t>(n)] = u;
    s.lines.write_calc_line(label, line_fmt1(u) + " mm", reduced ? RowKind::Reduced : RowKind::Ordinary);
    // U is a divisor in the stress that follows, so zero and negative lengths stop here. Written
    // as !(u > 0), the test catches NaN too.
    if (!(u > 0))
        throw DesignFault("The length of perimeter U" + I(n) + " is " + line_fmt1(u) +
                          " mm after the reduction; it must be greater than 0.\nCheck the perimeter reductions.");
}

// Needs perimeter_length[n] and, with load reduction on, the sides and cutouts from
// calculate_perimeter_lengths. The load on the slab inside the perimeter, less the column's own
// area, is then taken off Veff.
void write_shear_stress(DesignState& s, const DesignInputs& in, int n) {
    const double d = s.effective_depth;
    const double u = s.perimeter_length[static_cast<std::size_t>(n)];
    const double veff = s.effective_shear;
    CalcLines& lines = s.lines;
    if (!in.form.use_load_reduction) {
        s.shear_stress = formulas::shear_stress(veff, u, d);
        lines.write_calc_line("v = (" + line_fmt2(veff) + " x 10 ³) / ( " + line_fmt1(u) + " x " + line_fmt1(d) + " )",
                              line_fmt3(s.shear_stress) + kStressUnit);
        return;
    }
    const auto i = static_cast<std::size_t>(n);
    const bool outer_corner = s.column_position == kExternalCorner;
    // A wall end uses column_size_y whatever its shape, matching the side computed for it in
    // calculate_perimeter_lengths.
    const bool ab_term = s.column_shape == kRectangular || s.column_position == kWallEnd;
    const double p = s.column_size_x, q = ab_term ? s.column_size_y : s.column_size_x;
    // Sides go from mm to m, so area is in m² and load in kN. Sides of 1000 around a 400 x 400
    // column give 1 - 0.16 = 0.84 m².
    double area = (s.perimeter_side_1[i] / 1000) * (s.perimeter_side_2[i] / 1000) - (p / 1000) * (q / 1000);
    if (outer_corner) area -= (s.perimeter_cutout_1[i] / 1000) * (s.perimeter_cutout_2[i] / 1000);
    const double load = area * s.load_reduction_intensity;
    // Both forces go from kN to N to give N/mm². With Veff = 500, a load of 8.4, u = 4000 and d =
    // 200, v = 491600 / 800000 = 0.6145.
    s.shear_stress = (veff * 1000 - load * 1000) / (u * d);

    std::string label = "Load reduction = " + line_fmt1(s.load_reduction_intensity) + " x ((" +
                        line_fmt3(s.perimeter_side_1[i] / 1000) + " x " + line_fmt3(s.perimeter_side_2[i] / 1000) + ") - (" +
                        line_fmt3(p / 1000) + " x " + line_fmt3(q / 1000);
    if (outer_corner)
        label += ") - (" + line_fmt3(s.perimeter_cutout_1[i] / 1000) + " x " + line_fmt3(s.perimeter_cutout_2[i] / 1000);
    label += "))";
    lines.write_calc_line(label, line_fmt3(load) + " kN", RowKind::LoadReduction);
    lines.write_calc_line("v = (" + line_fmt2(veff) + " x 10 ³ - " + line_fmt3(load) + (outer_corner ? " x 10 ³) / ( " : " x 10 ³) / (") +
                              line_fmt1(u) + " x " + line_fmt1(d) + ")",
                          line_fmt3(s.shear_stress) + kStressUnit, RowKind::LoadReduction);
}

}  // namespace

// Sorts v into bands by vc. With vc = 0.6, v below 0.6 needs no steel, 0.6 to 0.96 takes the first
// formula, above 0.96 up to 1.2 the second, and more than 1.2 fails. A v equal to vc therefore
// still needs steel. A NaN meets no test and leaves kCaseNone.
std::uint8_t design_case(double v, double vc) {
    std::uint8_t state = kCaseNone;
    if (v < vc) state = kNoReinforcement;
    if (v > 2 * vc) state = kFailed;
    if (vc <= v && v <= 1.6 * vc) state = kFirstFormula;
    if (1.6 * vc < v && v <= 2 * vc) state = kSecondFormula;
    return state;
}


// Length comes first, then stress, then the case, since each step reads what the one before stored
// in the state. Only a perimeter that gets as far as the steel formulas writes perimeter_asv[n];
// the early returns leave that entry as it was.
void calculate_perimeter_steel(DesignState& s, const DesignInputs& in, int n) {
    CalcLines& lines = s.lines;
    lines.next_calc_row();
    lines.write_calc_verdict("Perimeter U" + I(n), RowKind::Heading);
    write_perimeter_length(s, in, n);
    write_shear_stress(s, in, n);

    s.design_state = design_case(s.shear_stress, s.vc);
    // The eighth perimeter gets no steel: it either passes or ends the design. Even a stress
    // within the formula bands becomes kFailed here, and too_many_perimeters tells this apart from
    // v > 2 vc.
    if (n >= 8) {
        if (s.design_state == kNoReinforcement) {
            lines.write_calc_verdict("v < vc   therefore no more punching shear reinforcement is required",
                                     RowKind::Pass);
        } else {
            lines.next_calc_row();
            lines.write_calc_verdict("Number of perimeters required greater than 8", RowKind::Failure);
            lines.write_calc_verdict("therefore increase slab properties.", RowKind::Failure);
            s.design_state = kFailed;
            s.too_many_perimeters = true;
        }
        return;
    }
    if (s.design_state == kNoReinforcement) {
        // Passing at the first perimeter means the slab needs no studs at all; passing further out
        // only ends the reinforced zone.
        lines.write_calc_verdict(n == 1 ? "v < vc   therefore NO PUNCHING SHEAR REINFORCEMENT IS REQUIRED"
                                        : "v < vc   therefore no more punching shear reinforcement is required",
                                 RowKind::Pass);
        return;
    }
    if (s.design_state == kFailed) {
        lines.next_calc_row();
        lines.write_calc_verdict("v > 2 vc   Please redesign column", RowKind::Failure);
        lines.write_calc_verdict("               (use deeper slab, increase concrete grade or top reinforcement)",
                                 RowKind::Failure);
        return;
    }

    const int fyv = in.settings.fyv;
    // fyv divides in each Asv formula. The check comes after the early returns, so a perimeter
    // that needs no steel does not depend on it.
    if (fyv <= 0)
        throw DesignFault("The stud strength fyv is " + I(fyv) + " N/mm ²; it must be greater than 0.\n"
                          "Check fyv in the default values.");
    const double u = s.perimeter_length[static_cast<std::size_t>(n)];
    const double d = s.effective_depth;
    const double v = s.shear_stress;
    // The case was chosen with vc, but the steel is worked out from vc_prime.
    long double asv = s.design_state == kFirstFormula ? formulas::asv_first_formula(v, s.vc_prime, u, d, fyv)
                                                      : formulas::asv_second_formula(v, s.vc_prime, u, d, fyv);
    s.asv_min = formulas::asv_minimum(u, d, fyv);
    std::string label;
    // The larger area governs, and the label follows the value used. With u = 4000, d = 200 and
    // fyv = 500 the printed minimum is 320000 / 435 = 735.63; v = 0.6145 and vc_prime = 0.5 give
    // only 91600 / 435 = 210.57, so the minimum is taken.
    if (asv < s.asv_min) {
        asv = s.asv_min;
        lines.write_calc_verdict("Asv(min) > Asv therefore minimum required steel area used", RowKind::Ordinary);
        label = "Asv(min) = (0.4 x " + line_fmt1(u) + " x " + line_fmt1(d) + ") / (0.87 x " + I(fyv) + ")";
    } else if (s.design_state == kFirstFormula) {
        label = "Asv = [(" + line_fmt3(v) + " - " + line_fmt3(s.vc_prime) + ") x " + line_fmt0(u) + " x " + line_fmt1(d) +
                "] / (0.87 x " + I(fyv) + ")";
    } else {
        label = "Asv = [5 x (0.7 x " + line_fmt3(v) + " - " + line_fmt3(s.vc_prime) + ") x " + line_fmt1(u) + " x " + line_fmt1(d) +
                "] / (0.87 x " + I(fyv) + ")";
    }
    // Stored unrounded; only the printed line is cut to two decimals.
    s.perimeter_asv[static_cast<std::size_t>(n)] = asv;
    lines.write_calc_line(label, line_fmt2(static_cast<double>(asv)) + " mm ²");
}

}  // namespace mavrel
