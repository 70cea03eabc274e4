// Effective depth, the column-face check and the concrete shear strength.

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

// Fills the slab depths that calculate_punching_shear prints and uses without setting them itself,
// so this has to run before it. With h 250, cover 25 and two 16 mm bars, the line printed there is
// 250 - 25 - 16/2 - 16/2, which is 209 mm.
void read_slab_depths(DesignState& s, const MainInputs& in) {
    s.slab_depth = field_whole(in.slab_depth, "Slab depth (h):");
    s.top_cover = field_whole(in.top_cover, "Top cover (Ct):");
    s.bottom_cover = field_whole(in.bottom_cover, "Bottom cover (Cb):");
    s.main_bar_diameter = field_whole(in.t1_diameter, "Main reinforcement (T1):");
    s.secondary_bar_diameter = field_whole(in.t2_diameter, "Secondary reinforcement (T2):");
    s.effective_depth =
        formulas::effective_depth(s.slab_depth, s.top_cover, s.main_bar_diameter, s.secondary_bar_diameter);
    // Assigned before effective_depth_2, which is derived from it.
    s.effective_depth_1 = formulas::effective_depth_1(s.slab_depth, s.top_cover, s.main_bar_diameter);
    s.effective_depth_2 =
        formulas::effective_depth_2(s.effective_depth_1, s.main_bar_diameter, s.secondary_bar_diameter);
}

// Each filled row overwrites the count, so the last filled row wins: rows 1, 2 and 5 filled give
// 5. When all eight rows are empty, studs_per_rail keeps the value it had.
void count_studs_per_rail(DesignState& s, const MainInputs& in) {
    for (int row = 1; row <= 8; ++row)
        if (!in.link_area(row - 1).empty()) s.studs_per_rail = static_cast<std::uint8_t>(row);
}

namespace {

// Sides of the first control perimeter that resist the moments.
void set_veff_sides(DesignState& s, bool reduced) {
    const double d = s.effective_depth;
    const int a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x;
    // Positions other than internal, edge and wall end leave both sides as they were; edge and
    // wall end set only the y side.
    switch (s.column_position) {
    case kInternal:
        // 1.5 d on either side of the column makes 3 d. With d 200 and a 300 x 500 rectangular
        // column, the x side is 600 + 500 = 1100 and the y side 600 + 300 = 900. The other shapes
        // use a for both.
        s.veff_side_x = 3 * d + (s.column_shape == kRectangular ? b : a);
        s.veff_side_y = 3 * d + a;
        if (reduced) {
            s.veff_side_x -= s.veff_side_reduction_x[0];
            s.veff_side_y -= s.veff_side_reduction_y[0];
        }
        break;
    case kEdge:
    case kWallEnd:
        // Here 1.5 d is added once, and the edge distance c makes up the other side: d 200, a 300
        // and c 100 give 300 + 400 = 700.
        s.veff_side_y = 1.5 * d + (a + c);
        if (reduced) s.veff_side_y -= s.veff_side_reduction_y[0];
        break;
    default: break;
    }
}

// Three lines for a wall whose return is limited to min(1.5 d, 2 b).
void write_wall_return_lines(DesignState& s, const MainInputs& in) {
    CalcLines& lines = s.lines;
    // These lines only report the limit. Nothing here alters column_size_x, which is printed as a
    // and so must already hold the limited return.
    const double width = field_number(in.size_a, "Wall width:");
    const double d = s.effective_depth;
    lines.write_calc_line("2 x wall width = 2 x " + in.size_a, line_fmt0(2 * width) + " mm");
    lines.write_calc_line("1.5 x d = 1.5 x " + line_fmt1(d), I(static_cast<int>(std::trunc(1.5 * d))) + " mm");
    lines.write_calc_line(1.5 * d > 2 * width ? "2 x wall width < 1.5 x d    therefore    a ="
                                              : "1.5 x d < 2 x wall width    therefore    a =",
                          line_fmt0(s.column_size_x) + " mm");
}

// Builds the text only; the value beside it comes from concrete_shear_stress. The fcu/25 factor is
// shown above 25, so 25 itself gets the short form. The prestress term stands outside that factor
// because the caller adds it to the finished stress.
std::string vc_label(const char* name, double r, double k, int fcu, bool prestress, double pt) {
    std::string label;
    if (fcu > 25) {
        label = std::string(name) + " = [0.79 x (" + line_fmt3(r) + "^ 1/3 x " + line_fmt2(k) + ") / 1.25] * (" + I(fcu) +
                "/25)^1/3";
    } else {
        label = std::string(name) + " = 0.79 x (" + line_fmt3(r) + "^ 1/3 x " + line_fmt2(k) + ") / 1.25";
    }
    if (prestress) label += " + " + line_fmt3(pt);
    return label;
}

// The concrete shear strength vc and vc' (the last steps of the first pass).
void calculate_concrete_strength(DesignState& s, const MainInputs& in) {
    CalcLines& lines = s.lines;
    s.main_steel_area = field_number(in.t1_area, "Area of T1");
    s.secondary_steel_area = field_number(in.t2_area, "Area of T2");
    const double d1 = s.effective_depth_1, d2 = s.effective_depth_2;
    // Both depths are divisors in the steel ratio, so zero or less must stop the pass here. The
    // check in calculate_punching_shear covers effective_depth alone.
    if (d1 <= 0 || d2 <= 0)
        throw DesignFault("The depth to the secondary reinforcement is " + line_fmt1(d2) +
                          " mm.\nThe slab is too thin for its cover and bars.");
    if (s.main_steel_area < 0 || s.secondary_steel_area < 0)
        throw DesignFault("The area of the tension reinforcement must not be negative.");
    // The percentages of the two layers, each on a 1000 mm strip, are averaged: 1000 mm² at depth
    // 200 and 1000 mm² at depth 160 give (0.5 + 0.625) / 2 = 0.5625.
    s.steel_ratio = formulas::steel_ratio(s.main_steel_area, d1, s.secondary_steel_area, d2);
    lines.write_calc_line("100 x As / (b x d) =  (100 x " + line_fmt2(s.main_steel_area) + " / (1000 x " + line_fmt1(d1) +
                              ") + 100 x " + line_fmt2(s.secondary_steel_area) + " / (1000 x " + line_fmt1(d2) + ")) /2",
                          line_fmt3(s.steel_ratio) + " (Average)");

    const double d = s.effective_depth;
    s.depth_factor = formulas::depth_factor(d);
    s.depth_factor_steel = formulas::depth_factor_steel(s.depth_factor);
    lines.write_calc_line("(400 / d)^ ¼ = (400 / " + line_fmt1(d) + ")^ ¼", line_fmt2(s.depth_factor));
    // The factors differ when the one for steel areas was held at 1. For d 500, (400 / 500)^ ¼ is
    // about 0.95, so vc uses 0.95 and vc' uses 1.
    const bool limited = s.depth_factor != s.depth_factor_steel;
    if (limited)
        lines.write_calc_note(
            "As (400 / d)^ ¼ < 1, value of vc factor has been limited to 1 for Steel Area calculations", true);

    s.vc = formulas::concrete_shear_stress(s.steel_ratio, s.depth_factor, s.fcu);
    s.vc_prime = formulas::concrete_shear_stress(s.steel_ratio, s.depth_factor_steel, s.fcu);
    // A ticked option with a zero effect counts as no prestress, which keeps the label and the row
    // kind ordinary. Otherwise the same amount is added to vc and vc'.
    const bool prestress = in.use_pt_effect && s.pt_effect != 0;
    if (prestress) {
        s.vc += s.pt_effect;
        s.vc_prime += s.pt_effect;
    }
    const RowKind kind = prestress ? RowKind::Prestress : RowKind::Ordinary;
    lines.write_calc_line(vc_label("vc", s.steel_ratio, s.depth_factor, s.fcu, prestress, s.pt_effect),
                          line_fmt3(s.vc) + kStressUnit, kind);
    if (limited) {
        lines.next_calc_row();
        lines.write_calc_note("Due to limited \"vc factor\", for steel area calculations");
        lines.write_calc_note("vc value will be taken as follows:");
        lines.write_calc_line(vc_label("vc'", s.steel_ratio, s.depth_factor_steel, s.fcu, prestress, s.pt_effect),
                              line_fmt3(s.vc_prime) + kStressUnit, kind);
    }
}

}  // namespace

// Works through Veff, the face length u0, the face stress against its limit, and then vc and vc'.
// Each step is written to s.lines as it is reached, so a DesignFault leaves the earlier lines and
// fields in place.
void calculate_punching_shear(DesignState& s, const DesignInputs& in) {
    const MainInputs& f = in.form;
    CalcLines& lines = s.lines;
    const bool reduced = reductions_on(f);

    lines.open_buffer();
    lines.write_calc_line("d = " + I(s.slab_depth) + " - " + I(s.top_cover) + " - " + I(s.main_bar_diameter) +
                              "/2 - " + I(s.secondary_bar_diameter) + "/2",
                          line_fmt1(s.effective_depth) + " mm");
    if (s.effective_depth <= 0)
        throw DesignFault("The effective depth d is " + line_fmt1(s.effective_depth) +
                          " mm; it must be greater than 0.\nCheck the slab depth, the top cover and the bar diameters.");

    set_veff_sides(s, reduced);

    s.shear_load = field_number(f.shear_load, "Load");
    s.load_factor = f.use_load_factor ? field_number(f.load_factor, "Load factor") : 0.0;
    s.fcu = field_whole(f.fcu, "fcu");

    // A load entered as Veff is taken as it stands: neither the load factor nor the moments change
    // it, even if they are switched on too.
    if (f.load_is_veff) {
        s.effective_shear = s.shear_load;
        lines.write_calc_line("Veff = ", line_fmt2(s.effective_shear) + " kN");
    } else if (f.use_moments) {
        calculate_effective_shear(s, in);
    } else {
        s.effective_shear = s.shear_load * s.load_factor;
        lines.write_calc_line("Veff = " + f.load_factor + " x " + line_fmt0(s.shear_load), line_fmt2(s.effective_shear) + " kN");
    }

    const double r = reduced ? s.length_reduction[0] : 0.0;
    s.reduction_format = reduction_pattern(r);
    if (s.column_shape == kWall && in.settings.limit_wall_return) write_wall_return_lines(s, f);
    const ColumnFace face = column_face_length(ColumnFaceInput{s.column_shape, s.column_position, s.column_size_x,
                                                               s.column_size_y, s.edge_distance_x,
                                                               s.edge_distance_y, reduced, r});
    s.perimeter_length[0] = face.length;
    lines.write_calc_line(face.label, line_fmt1(face.length) + " mm", reduced ? RowKind::Reduced : RowKind::Ordinary);
    // The negated test also refuses a length that is not a number, which a plain "<= 0" would let
    // through to the stress calculation.
    if (!(face.length > 0))
        throw DesignFault("The column face length u0 is " + line_fmt1(face.length) +
                          " mm; it must be greater than 0.\nCheck the support sizes, edge distances and reductions.");

    const double d = s.effective_depth;
    s.shear_stress = formulas::shear_stress(s.effective_shear, face.length, d);
    lines.write_calc_line("v = " + line_fmt2(s.effective_shear) + " x 10 ³ / ( " + line_fmt1(face.length) + " x " + line_fmt1(d) +
                              " )",
                          line_fmt3(s.shear_stress) + kStressUnit);

    s.face_stress_limit = formulas::face_stress_limit(s.fcu);
    if (s.fcu != 40) lines.write_calc_line("0.8 x " + I(s.fcu) + "^ ½", line_fmt2(s.face_stress_limit) + kStressUnit);

    // The comparison is strict, so a stress equal to the limit fails. A failed face is recorded as
    // a verdict, not thrown as a fault, and vc is still calculated afterwards.
    s.column_face_ok = s.shear_stress < s.face_stress_limit;
    if (s.column_face_ok) {
        lines.write_calc_verdict(line_fmt2(s.shear_stress) + " < " + line_fmt2(s.face_stress_limit) + "        PASS",
                                 RowKind::Pass);
    } else {
        lines.write_calc_verdict(
            line_fmt2(s.shear_stress) + " > " + line_fmt2(s.face_stress_limit) + "    therefore FAILS at column face",
            RowKind::Failure);
        lines.write_calc_verdict("                    (please re-check column/slab design)", RowKind::Failure);
    }

    calculate_concrete_strength(s, f);
}

}  // namespace mavrel
