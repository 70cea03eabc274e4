/*
 * Finds the length u0 of the column face together with a label that spells out the sum.
 * column_face_length picks a helper by position; the helper chooses a formula by shape and by the
 * signs of c and d, and returns a Term holding the length before reduction. Where several outlines
 * are possible the helper compares their lengths and labels the one it takes. The entry point then
 * subtracts the reduction and completes the label.
 */
#include "column_face.h"

#include <cmath>

#include "formulas.h"
#include "number_format.h"

namespace mavrel {
namespace {

using formulas::kPi;
using formulas::kThreeQuarterPi;

std::string I(int v) { return fmt_int(v); }

// One candidate outline. The length is before any reduction, and an empty reduced_label means that
// the plain label is put in brackets when a reduction is quoted.
struct Term {
    double length;
    std::string label;          // without "u0 = "
    std::string reduced_label;  // when it differs from "(" + label + ")"
};

Term term(double length, std::string label, std::string reduced = {}) {
    return Term{length, std::move(label), std::move(reduced)};
}

// Internal, edge, internal corner and wall cases: the unreduced term.
Term internal_term(int shape, int a, int b) {
    if (shape == 1) return term(static_cast<double>(kPi * a), I(a) + " x pi");
    if (shape == 2) return term(2 * a + 2 * b, "2 x " + I(a) + " + 2 x " + I(b));
    // Any shape other than 1 and 2 is treated as a square of side a.
    return term(4 * a, "4 x " + I(a));
}

// For c > 0 the shorter of the closed outline and the open one, which runs out to the edge on both
// sides and so counts c twice. For c <= 0 the open outline is taken without a comparison.
Term edge_term(int shape, int a, int b, int c) {
    if (shape == 1) {
        const double full = static_cast<double>(kPi * a);
        const double part = static_cast<double>(kPi * a / 2 + a + 2 * c);
        // The label subtracts -c, so one text serves both signs: c = -50 prints "- 2 x 50" and c =
        // 50 prints "- 2 x -50", which still adds up to the length.
        const std::string part_label = "(" + I(a) + " x pi) / 2 + " + I(a) + " - 2 x " + I(-c);
        // For a = 300 the full circle is 942.5 and the open outline 771.2 + 2c, so the circle
        // takes over once c exceeds about 85.6.
        if (c > 0) return full < part ? term(full, I(a) + " x pi") : term(part, part_label);
        if (c < 0) return term(part, part_label);
        return term(static_cast<double>(kPi * a / 2 + a), "(" + I(a) + " x pi) / 2 + " + I(a));
    }
    if (shape == 2) {
        const int full = 2 * a + 2 * b;
        const int part = b + 2 * a + 2 * c;
        const std::string part_label = I(b) + " + 2 x " + I(a) + " - 2 x " + I(-c);
        // For a = 300 and b = 500 the closed outline is 1600: c = 200 gives an open one of 1500,
        // which is used, while c = 300 gives 1700 and the closed one wins.
        if (c > 0) return full < part ? term(full, "2 x " + I(b) + " + 2 x " + I(a)) : term(part, part_label);
        if (c < 0) return term(part, part_label);
        return term(b + 2 * a, I(b) + " + 2 x " + I(a));
    }
    const int full = 4 * a;
    const int part = 3 * a + 2 * c;
    const std::string part_label = "3 x " + I(a) + " - 2 x " + I(-c);
    if (c > 0) return part < full ? term(part, part_label) : term(full, "4 x " + I(a));
    // The reduced form writes the same sum with a plus and the signed c, for example "(3 x 300 + 2
    // x -50)".
    if (c < 0) return term(part, part_label, "(3 x " + I(a) + " + 2 x " + I(c) + ")");
    return term(3 * a, "3 x " + I(a));
}

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Square at an internal corner. The basic outline is two sides plus c and d; where a distance is
// positive it competes with an outline of three sides, or of all four when both are positive.
Term internal_corner_square(int a, int c, int d) {
    const int two = 2 * a + c + d;
    // Gives each pair of signs its own number from -4 to 4: c < 0 with d > 0 is -3 + 1 = -2. The
    // pair c < 0, d = 0 gives -3 and falls to default. The circular and rectangular versions use
    // the same numbering.
    switch (sign(c) * 3 + sign(d)) {
    case 4:  // c > 0, d > 0
        return two < 4 * a ? term(two, "2 x " + I(a) + " +  " + I(c) + " +  " + I(d)) : term(4 * a, "4 x " + I(a));
    case -2:  // c < 0, d > 0
        // With a = 300 and c = -50 the three-sided outline is 800. d = 200 gives 750 for the
        // two-sided one, which is taken; d = 400 gives 950, so 800 is used.
        if (two < 3 * a + 2 * c)
            return term(two, "2 x " + I(a) + " -  " + I(-c) + " +  " + I(d),
                        "(2 x " + I(a) + " -  " + I(-c) + " -  " + I(-d) + ")");
        return term(3 * a + 2 * c, "3 x " + I(a) + " - 2 x " + I(-c));
    case 1:  // c = 0, d > 0
        return two < 3 * a ? term(two, "2 x " + I(a) + " +  " + I(c) + " +  " + I(d)) : term(3 * a, "3 x " + I(a));
    case 2:  // c > 0, d < 0
        if (two < 3 * a + 2 * d) return term(two, "2 x " + I(a) + " +  " + I(c) + " -  " + I(-d));
        return term(3 * a + 2 * d, "3 x " + I(a) + " - 2 x " + I(-d));
    case 3:  // c > 0, d = 0
        return two < 3 * a ? term(two, "2 x " + I(a) + " +  " + I(c)) : term(3 * a, "3 x " + I(a));
    case -4:  // c < 0, d < 0
        // With both distances negative there is nothing to compare: the length only shrinks from
        // 2a.
        return term(two, "2 x " + I(a) + " - " + I(-c) + " - " + I(-d),
                    "(2 x " + I(a) + " + " + I(c) + " + " + I(d) + ")");
    case 0:  // c = 0, d = 0
        return term(2 * a, "2 x " + I(a));
    case -1:  // c = 0, d < 0
        return term(two, "2 x " + I(a) + " - " + I(-d));
    default:  // c < 0, d = 0
        return term(two, "2 x " + I(a) + " - " + I(-c));
    }
}

Term internal_corner_circular(int a, int c, int d) {
    // Outline to both edges: a quarter of the circle, two half diameters, and both distances.
    const double q = static_cast<double>(kPi * a / 4 + a + c + d);
    const std::string quarter = "[(" + I(a) + " x pi) x ¼] + " + I(a);
    // Outline to one edge only: half the circle plus a, with that edge's distance counted twice.
    // For a = 400 half(0) is 1028.3 and q is 714.2 + c + d, so with c = 0 a d of 300 keeps q
    // (1014.2) and a d of 320 switches to half(0).
    const auto half = [&](int twice) { return static_cast<double>(kPi * a / 2 + a + 2 * twice); };
    switch (sign(c) * 3 + sign(d)) {
    case 4: {
        const double full = static_cast<double>(kPi * a);
        if (full <= q) return term(full, I(a) + " x pi");
        return term(q, quarter + " + " + I(c) + " + " + I(d));
    }
    case -2:
        if (q >= half(c)) return term(half(c), "(" + I(a) + " x pi) / 2 + " + I(a) + " - 2 x " + I(-c));
        return term(q, quarter + " - " + I(-c) + " + " + I(d));
    case 1:
        if (q >= half(0)) return term(half(0), "(" + I(a) + " x pi) / 2 + " + I(a));
        return term(q, quarter + " + " + I(c) + " + " + I(d),
                    "(((" + I(a) + " x pi) x ¼) + " + I(a) + " + " + I(d) + ")");
    case 2:
        if (q >= half(d)) return term(half(d), "(" + I(a) + " x pi) / 2 + " + I(a) + " - 2 x " + I(-d));
        return term(q, quarter + " + " + I(c) + " - " + I(-d));
    case 3:
        if (q >= half(0)) return term(half(0), "(" + I(a) + " x pi) / 2 + " + I(a));
        return term(q, quarter + " + " + I(c), "(((" + I(a) + " x pi) x ¼) + " + I(a) + " - " + I(-c) + ")");
    case -4:
        return term(q, quarter + " - " + I(-c) + " - " + I(-d));
    case 0:
        return term(q, quarter);
    case -1:
        return term(q, quarter + " - " + I(-d));
    default:
        return term(q, quarter + " - " + I(-c));
    }
}

// As for the square, but the competing outline depends on which edge it runs to: with c it has b
// once and a twice, with d it has a once and b twice. Swapping the two would go unnoticed for a =
// b only.
Term internal_corner_rectangular(int a, int b, int c, int d) {
    const int sum = a + b + c + d;
    switch (sign(c) * 3 + sign(d)) {
    case 4:
        return sum < 2 * a + 2 * b ? term(sum, I(b) + " + " + I(a) + " + " + I(c) + " + " + I(d))
                                   : term(2 * a + 2 * b, "2 x " + I(b) + " + 2 x " + I(a));
    case -2:
        if (sum < b + 2 * a + 2 * c)
            return term(sum, I(b) + " + " + I(a) + " - " + I(-c) + " + " + I(d),
                        "(" + I(b) + " + " + I(a) + " - " + I(-c) + " - " + I(-d) + ")");
        return term(b + 2 * a + 2 * c, I(b) + " + 2 x " + I(a) + " - 2 x " + I(-c));
    case 1:
        // With a = 300, b = 500 and c = 0 the limit is 1100: d = 200 gives a sum of 1000, which is
        // used, and d = 400 gives 1200, so 1100 is used.
        if (sum < b + 2 * a)
            return term(sum, I(b) + " + " + I(a) + " + " + I(c) + " + " + I(d),
                        "(" + I(b) + " + " + I(a) + " + " + I(d) + ")");
        return term(b + 2 * a, I(b) + " + 2 x " + I(a));
    case 2:
        if (sum < 2 * b + a + 2 * d) return term(sum, I(b) + " + " + I(a) + " + " + I(c) + " - " + I(-d));
        return term(2 * b + a + 2 * d, "2 x " + I(b) + " + " + I(a) + " - 2 x " + I(-d));
    case 3:
        if (sum < 2 * b + a)
            return term(sum, I(b) + " + " + I(a) + " + " + I(c), "(" + I(b) + " + " + I(a) + " - " + I(-c) + ")");
        return term(2 * b + a, "2 x " + I(b) + " + " + I(a));
    case -4:
        return term(sum, I(a) + " + " + I(b) + " - " + I(-c) + " - " + I(-d),
                    "(" + I(a) + " + " + I(b) + " + " + I(c) + " + " + I(d) + ")");
    case 0:
        return term(sum, I(a) + " + " + I(b));
    case -1:
        return term(sum, I(a) + " + " + I(b) + " - " + I(-d));
    default:
        return term(sum, I(a) + " + " + I(b) + " - " + I(-c));
    }
}

// External corner: the label is always bracketed; returns the bracketed form.
Term external_corner(int shape, int a, int b, int c, int d) {
    // A distance of zero counts as not negative, so with neither distance negative the whole
    // outline is used. The later branches split the negative cases by whether the other distance
    // is zero, negative or positive.
    const bool c_neg = c < 0, d_neg = d < 0;
    if (shape == 1) {
        const std::string tq = "¾ x pi x " + I(a) + " + " + I(a);
        const double three = static_cast<double>(kThreeQuarterPi * a + a);
        const double full = static_cast<double>(kPi * a);
        if (!c_neg && !d_neg) return term(full, "(" + I(a) + " x pi)");
        if (c_neg && d == 0) return term(three + c, "(" + tq + " - " + I(-c) + ")");
        if (c == 0 && d_neg) return term(three + d, "(" + tq + " - " + I(-d) + ")");
        if (c_neg && d_neg) return term(three + c + d, "(" + tq + " - " + I(-c) + " - " + I(-d) + ")");
        // One distance negative, the other positive: a diagonal across the cut corner.
        const int neg = c_neg ? c : d;
        const int pos = c_neg ? d : c;
        // Straight line across the cut corner, with legs of a/2 less the cut and the positive
        // distance. For a = 400, c = -180 and d = 10 the legs are 20 and 10, e is 22.4 and the
        // outline 1174.8, shorter than the circle's 1256.6.
        const double e = std::sqrt((a / 2.0 + neg) * (a / 2.0 + neg) + static_cast<double>(pos) * pos);
        const double diag = static_cast<double>(e + kThreeQuarterPi * a + a / 2.0L + pos);
        if (diag < full)
            return term(diag, "(¾ x pi x " + I(a) + " + " + I(a) + " / 2 + " + I(pos) + " + " + fmt2(e) + ")");
        return term(full, "(" + I(a) + " x pi)");
    }
    const bool rect = shape == 2;
    const int full = rect ? 2 * a + 2 * b : 4 * a;
    const std::string full_label = rect ? "(2 x " + I(a) + " + 2 x " + I(b) + ")" : "(4 x " + I(a) + ")";
    const std::string base = rect ? "2 x " + I(a) + " + 2 x " + I(b) : "4 x " + I(a);
    if (!c_neg && !d_neg) return term(full, full_label);
    if (c_neg && d == 0) return term(full + c, "(" + base + " - " + I(-c) + ")");
    if (c == 0 && d_neg) return term(full + d, "(" + base + " - " + I(-d) + ")");
    if (c_neg && d_neg) {
        // The cuts equal whole sides, so what is left is a + b, or 2a for a square, and the label
        // names just those sides instead of a subtraction.
        const bool whole_corner = rect ? (-c == a && -d == b) : (-c == a && -d == a);
        if (whole_corner) return term(full + c + d, rect ? "(" + I(a) + " + " + I(b) + ")" : "(2 x " + I(a) + ")");
        return term(full + c + d, "(" + base + " - " + I(-c) + " - " + I(-d) + ")");
    }
    if (c_neg) {  // d > 0
        // c is taken off side a, which leaves a + c as one leg of the diagonal. For a square with
        // a = 300, c = -100 and d = 50, e is 206.2 and the outline 1156.2, below the full 1200.
        const double e = std::sqrt(static_cast<double>(a + c) * (a + c) + static_cast<double>(d) * d);
        const double diag = rect ? e + 2 * b + a + d : e + 3 * a + d;
        if (diag < full)
            return term(diag, rect ? "(2 x " + I(b) + " + " + I(a) + " + " + I(d) + " + " + fmt2(e) + ")"
                                   : "(3 x " + I(a) + " + " + I(d) + " + " + fmt2(e) + ")");
        return term(full, full_label);
    }
    // c > 0, d < 0
    const int across = rect ? b + d : a + d;
    // Mirror case: d is taken off side b of a rectangle. With a = 300, b = 500, c = 50 and d =
    // -200 the legs are 50 and 300, e is 304.1 and the outline 1454.1, below the full 1600.
    const double e = std::sqrt(static_cast<double>(c) * c + static_cast<double>(across) * across);
    const double diag = rect ? e + 2 * a + b + c : e + 3 * a + c;
    if (diag < full)
        return term(diag, rect ? "(2 x " + I(a) + " + " + I(b) + " + " + I(c) + " + " + fmt2(e) + ")"
                               : "(3 x " + I(a) + " + " + I(c) + " + " + fmt2(e) + ")");
    return term(full, full_label);
}

Term wall_term(int position, int a, int b, int c) {
    if (position == 4) return term(b + 2 * a, I(b) + " + 2 x " + fmt1(a));
    if (position == 5) return term(2 * a, "2 x " + fmt1(a), "(2 x " + I(a) + ")");
    // Reached for positions other than 4 and 5. The first outline is the shorter exactly when c <
    // a: a = 250, b = 200 and c = 100 give 550 against 700.
    if (a + b + c < b + 2 * a) return term(a + b + c, I(a) + " + " + I(b) + " + " + I(c));
    return term(b + 2 * a, "2 x " + I(a) + " + " + I(b));
}

}  // namespace

std::string reduction_pattern(double r) { return std::trunc(r) != r ? "0.0" : "0"; }

// Uses the same test as reduction_pattern, so the quoted number and its pattern agree: 120.5 gives
// "120.5" and 120 gives "120".
std::string quote_reduction(double r) { return std::trunc(r) != r ? fmt1(r) : fmt0(r); }

ColumnFace column_face_length(const ColumnFaceInput& in) {
    const int a = in.a, b = in.b, c = in.c, d = in.d;
    // Handled apart because these labels already carry their brackets; the general path below
    // would add a second pair.
    if (in.position == 2) {
        const Term t = external_corner(in.shape, a, b, c, d);
        std::string p;
        // A negative reduction lengthens the face and is quoted with a plus: r = -20 adds " + 20"
        // to the label and 20 to the length.
        if (in.reduced) p = in.r >= 0 ? " - " + quote_reduction(in.r) : " + " + quote_reduction(-in.r);
        return ColumnFace{t.length - (in.reduced ? in.r : 0.0), "u0 = " + t.label + p};
    }
    Term t;
    bool internal_corner = false;
    switch (in.position) {
    case 0: t = internal_term(in.shape, a, b); break;
    case 1:
        internal_corner = true;
        t = in.shape == 1   ? internal_corner_circular(a, c, d)
            : in.shape == 2 ? internal_corner_rectangular(a, b, c, d)
                            : internal_corner_square(a, c, d);
        break;
    case 3: t = edge_term(in.shape, a, b, c); break;
    // Positions 4 and up go to the wall formulas, whatever the shape.
    default: t = wall_term(in.position, a, b, c); break;
    }
    if (!in.reduced) return ColumnFace{t.length, "u0 = " + t.label};
    std::string inner = t.reduced_label;
    if (inner.empty()) {
        inner = "(" + t.label + ")";
        if (internal_corner && in.shape == 1) {
            // The label is now inside round brackets, so the square ones become round: "([(400 x
            // pi) x ¼] + 400)" turns into "(((400 x pi) x ¼) + 400)". Labels of the half or full
            // circle lack this text and stay as they are. The search text must match the start of
            // the quarter label in internal_corner_circular.
            const std::string from = "[(" + I(a) + " x pi) x ¼]";
            const auto at = inner.find(from);
            if (at != std::string::npos) inner.replace(at, from.size(), "((" + I(a) + " x pi) x ¼)");
        }
    }
    const std::string part = in.r >= 0 ? "- " + quote_reduction(in.r) : "+ " + quote_reduction(-in.r);
    // An internal square with a = 300 and r = 120.5 gives 1079.5 and "u0 = (4 x 300) - 120.5".
    return ColumnFace{t.length - in.r, "u0 = " + inner + " " + part};
}

}  // namespace mavrel
