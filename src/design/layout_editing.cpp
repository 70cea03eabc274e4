/*
 * Turns hand edits of a layout into checked numbers: zoom steps, forced stud spacings, perimeter
 * reductions, removed studs and load cases. For reductions, the form's texts give a depth and a
 * support, the support gives nine perimeter lengths, and these serve to derive, check or convert
 * the reductions into studs lost. Removed counts then go through apply_removed_counts, the one
 * function here that writes to the design state; the others return their result. Load cases are
 * evaluated one by one before the governing one is picked.
 */
#include "layout_editing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "field_values.h"
#include "formulas.h"
#include "number_format.h"
#include "text_number.h"

namespace mavrel {

// --- view ------------------------------------------------------------------

double zoomed_in(double zoom_factor) {
    // Repeated additions of the step drift by tiny amounts; the 1e-9 lets the last step still
    // reach the maximum.
    const double next = zoom_factor + kZoomStep;
    return next > kMaxZoomFactor + 1e-9 ? zoom_factor : next;
}

double zoomed_out(double zoom_factor) { return zoom_factor > 0.4 ? zoom_factor - kZoomStep : zoom_factor; }

// --- forced spacings ---------------------------------------------------------

int spacing_limit(double effective_depth, double share) {
    // Cut to whole millimetres, then down to a multiple of 5: d = 219 with share 0.75 gives
    // 164.25, 164, then 160.
    const double x = std::trunc(share * effective_depth);
    // Written as a negation so that a NaN depth also gives 0; the 1e6 ceiling below keeps the cast
    // within int.
    if (!(x > 0)) return 0;
    return static_cast<int>(std::min(x, 1e6)) / 5 * 5;
}

// A forced text that is not accepted falls back to the default without a message. Both paths round
// down to 5 mm, so 187 becomes 185.
int forced_spacing_or_default(const std::string& text, bool forced, int default_mm) {
    // The rule of the calculate command and the file reader: 1 to 4 mm would round to no spacing.
    if (forced && forced_spacing_valid(text)) return *parse_whole_number(text) / 5 * 5;
    return default_mm / 5 * 5;
}

// The entry is compared with the unrounded limit, but the cap is the rounded one. With d = 219 and
// share 0.75, 164 passes and 165 is capped to 160. A text that is numeric but yields no whole
// number gets no cap, and outside design mode only the numeric test runs.
ForcedSpacingCheck check_forced_spacing(const std::string& text, double effective_depth, double share,
                                        bool design_mode) {
    ForcedSpacingCheck r;
    r.numeric = is_numeric(text);
    if (!r.numeric || !design_mode) return r;
    const auto v = parse_whole_number(text);
    if (v && *v > share * effective_depth) r.capped_to = spacing_limit(effective_depth, share);
    return r;
}

// The share is matched exactly, so pass the constant itself; a value other than kFirstStudShare
// selects the subsequent-spacing text.
std::string forced_spacing_limit_message(double share) {
    return share == kFirstStudShare ? "First stud spacing must not exceed 0.5*d. Value set to maximum."
                                    : "Subsequent stud spacing must not exceed 0.75*d. Value set to maximum.";
}

// --- rails by hand ---------------------------------------------------------

bool check_current_number_studs(const DesignState& s) {
    // Only perimeters that the rail's studs reach are tested, at most 8. A single stud on one of
    // them fails the check; a count of 0 does not.
    const int last = std::min(static_cast<int>(s.studs_per_rail), 8);
    for (int k = 1; k <= last; ++k)
        if (s.studs_per_perimeter[static_cast<std::size_t>(k)] == 1) return false;
    return true;
}

// --- perimeter reductions ----------------------------------------------------

std::optional<double> effective_depth_of(const MainInputs& in) {
    const auto h = parse_whole_number(in.slab_depth), ct = parse_whole_number(in.top_cover);
    const auto t1 = parse_whole_number(in.t1_diameter), t2 = parse_whole_number(in.t2_diameter);
    // One unreadable text leaves the depth unknown rather than counting as 0. With h = 250, Ct =
    // 25 and two 12 mm bars the result is 225 - 6 - 6 = 213.
    if (!h || !ct || !t1 || !t2) return std::nullopt;
    return formulas::effective_depth(*h, *ct, *t1, *t2);
}

std::optional<ReductionSupport> reduction_support(const MainInputs& in, int shape, int position, double d,
                                                  bool limit_wall_return) {
    const auto whole = [](const std::string& t) { return parse_whole_number(t); };
    ReductionSupport r;
    r.shape = shape;
    r.position = position;
    r.d = d;
    // Relies on the order of the position constants: those from kWallEnd upwards are walls. Only
    // the fields a position uses are read, so an unreadable text in another field does not matter.
    if (position >= kWallEnd) {
        const bool design = !in.link_conversion_mode;
        const auto wall_a = whole(in.size_a);
        if (design && limit_wall_return) {
            // Here size_a supplies b, and the length a is derived instead of read: with d = 213
            // and b = 200 it is the smaller of 319 and 400, so 319.
            if (!wall_a) return std::nullopt;
            r.b = *wall_a;
            r.a = std::min(std::trunc(1.5 * d), 2 * r.b);
        } else {
            const auto wall_b = whole(in.size_b);
            if (!wall_a || !wall_b) return std::nullopt;
            r.a = *wall_a;
            r.b = *wall_b;
        }
        if (position == kWallEdge) {
            const auto c = whole(in.edge_distance_c);
            if (!c) return std::nullopt;
            r.c = *c;
        }
        return r;
    }
    const auto a = whole(in.size_a);
    if (!a) return std::nullopt;
    r.a = *a;
    // For other shapes b keeps its initial value, as their perimeters are built from a alone.
    if (shape == kRectangular) {
        const auto b = whole(in.size_b);
        if (!b) return std::nullopt;
        r.b = *b;
    }
    if (position != kInternal) {
        const auto c = whole(in.edge_distance_c);
        if (!c) return std::nullopt;
        r.c = *c;
    }
    if (position != kInternal && position != kEdge) {
        const auto dd = whole(in.edge_distance_d);
        if (!dd) return std::nullopt;
        r.dd = *dd;
    }
    return r;
}

// Entry 0 is the length at the support face, entries 1 to 8 the perimeters further out, all in mm.
std::array<double, 9> reduction_u_values(const ReductionSupport& sp) {
    constexpr double pi = std::numbers::pi;
    const double a = sp.a, b = sp.b, c = sp.c, dd = sp.dd, d = sp.d, q = 0.75 * sp.d;
    const bool rect = sp.shape == kRectangular, circ = sp.shape == kCircular;
    std::array<double, 9> u{};
    switch (sp.position) {
        case kInternal: u[0] = rect ? 2 * a + 2 * b : circ ? pi * a : 4 * a; break;
        case kEdge:
            // Near an edge the face perimeter is the shorter of the full outline and the open one
            // running out to the edge. For a = 300, b = 400: c = 50 gives min(1400, 1100) = 1100,
            // while c = 300 gives min(1400, 1600) = 1400.
            u[0] = rect   ? std::min(2 * a + 2 * b, 2 * a + b + 2 * c)
                   : circ ? (c < 0 ? pi * (a + c) : pi * a)
                          : std::min(4 * a, 3 * a + 2 * c);
            break;
        case kInternalCorner:
            u[0] = rect   ? std::min(2 * a + 2 * b, a + b + c + dd)
                   : circ ? std::min(pi * a / 4 + a + c + dd, pi * a)
                          : std::min(4 * a, 2 * a + c + dd);
            break;
        case kExternalCorner:
            u[0] = rect   ? std::min(2 * a + 2 * b, 2 * a + 2 * b + c + dd)
                   : circ ? std::min(3 * pi * a / 4 + a + c + dd, pi * a)
                          : std::min(4 * a, 4 * a + c + dd);
            break;
        case kWallEnd: u[0] = 2 * a + b; break;
        case kWallCorner: u[0] = 2 * a; break;
        default: u[0] = std::min(2 * a + b, a + b + c); break;
    }
    // Perimeter n lies 1.5 d + (n - 1) x 0.75 d from the face, and each position multiplies that
    // offset by the number of straight extensions it has: 8 internal, 4 at an edge, 2 at an
    // internal corner, 6 at an external one. An internal 300 mm square with d = 200 gives 1200 +
    // 2400 = 3600, then 4800. Circular columns use 4a here, like square ones.
    for (int n = 1; n <= 8; ++n) {
        const double k = n - 1;
        double len = 0;
        switch (sp.position) {
            case kInternal: len = (rect ? 2 * a + 2 * b : 4 * a) + 12 * d + 8 * k * q; break;
            case kEdge: len = (rect ? 2 * a + b + 2 * c : 3 * a + 2 * c) + 6 * d + 4 * k * q; break;
            case kInternalCorner: len = (rect ? a + b + c + dd : 2 * a + c + dd) + 3 * d + 2 * k * q; break;
            case kExternalCorner: len = (rect ? 2 * a + 2 * b + c + dd : 4 * a + c + dd) + 9 * d + 6 * k * q; break;
            case kWallEnd: len = 2 * a + b + 6 * d + 4 * k * q; break;
            case kWallCorner: len = 2 * a + 3 * d + 2 * k * q; break;
            default: len = a + b + c + 3 * d + 2 * k * q; break;
        }
        u[static_cast<std::size_t>(n)] = len;
    }
    return u;
}

namespace {
// Relative for large values, but never below 1e-9, so it still works near zero.
double tolerance(double x) { return 1e-9 * std::max(1.0, std::abs(x)); }
long long to_count(double x) {
    // Casting a value outside the integer's range is undefined, so huge values are pinned. The
    // negated test also catches NaN, which takes the negative end.
    if (!(std::abs(x) < 1e15)) return x > 0 ? 1000000000000000LL : -1000000000000000LL;
    return static_cast<long long>(x);
}
}  // namespace

// Truncates towards zero, but a product that floating point left a hair short of a whole number
// counts as that number: 359.9999999999 gives 360, 359.9 gives 359.
long long trunc_tolerant(double x) {
    return to_count(x >= 0 ? std::floor(x + tolerance(x)) : std::ceil(x - tolerance(x)));
}

// The mirror case: a hair above a whole number must not cost one more, so 3.000000001 gives 3
// while 2.4 gives 3.
long long round_up_tolerant(double x) { return to_count(std::ceil(x - tolerance(x))); }

std::array<long long, 9> percentage_reductions(int percent, const std::array<double, 9>& u_values) {
    std::array<long long, 9> r{};
    for (std::size_t i = 0; i < 9; ++i) r[i] = trunc_tolerant(percent * u_values[i] / 100.0);
    return r;
}

// Reports the first faulty row only; an empty text means no fault. Absent entries are skipped. A
// reduction equal to the perimeter is refused too, as no length would remain.
std::string reduction_fault(const std::array<std::optional<double>, 9>& reductions,
                            const std::array<double, 9>& u_values) {
    for (std::size_t i = 0; i < 9; ++i) {
        if (!reductions[i]) continue;
        const double r = *reductions[i];
        const std::string row = "Perimeter reduction " + fmt_int(static_cast<long long>(i));
        if (r < 0) return row + " is negative: a reduction must not lengthen the perimeter.";
        if (r >= u_values[i])
            return row + " (" + fmt1(r) + " mm) is not less than the length of that perimeter (" +
                   fmt1(u_values[i]) + " mm).";
    }
    return {};
}

std::string percentage_fault(double percent) {
    return percent < 0 ? "The percentage reduction must not be negative: it would lengthen every perimeter." : "";
}

// --- studs editor ----------------------------------------------------------

bool studs_editor_row_enabled(int row, int studs_per_rail) { return row < 2 || studs_per_rail > row; }

// Row r of the editor is perimeter r + 1. Rows beyond the rail's last stud stay 0.
std::array<int, kEditorRows> full_studs_per_row(const DesignState& s) {
    std::array<int, kEditorRows> full{};
    const int last = std::min(static_cast<int>(s.studs_per_rail), kEditorRows);
    for (int k = 1; k <= last; ++k) full[static_cast<std::size_t>(k - 1)] = perimeter_studs(s, rails_of(s), k);
    return full;
}

namespace {
// The upper bound is raised to at least 0 because std::clamp needs its bounds in order.
int clamp_count(long long n, int full) { return static_cast<int>(std::clamp<long long>(n, 0, std::max(full, 0))); }
}  // namespace

std::array<int, kEditorRows> removed_from_lengths(const std::array<int, kEditorRows>& full,
                                                  const std::array<std::optional<double>, 9>& reductions,
                                                  const std::array<double, 9>& u_values) {
    std::array<int, kEditorRows> removed{};
    for (std::size_t k = 0; k < kEditorRows; ++k) {
        const auto& r = reductions[k + 1];
        const double u = u_values[k + 1];
        const double percent = r && u > 0 ? *r / u * 100 : 0;
        removed[k] = clamp_count(round_up_tolerant(full[k] * percent / 100), full[k]);
    }
    return removed;
}

std::array<int, kEditorRows> removed_from_percentage(const std::array<int, kEditorRows>& full, int percent,
                                                     int studs_per_rail) {
    std::array<int, kEditorRows> removed{};
    for (int k = 0; k < kEditorRows; ++k) {
        if (!studs_editor_row_enabled(k, studs_per_rail)) continue;
        const auto i = static_cast<std::size_t>(k);
        // Rounded up as for lengths: 15 % of 20 studs is 3, of 22 studs 3.3 and so 4.
        removed[i] = clamp_count(round_up_tolerant(percent * full[i] / 100.0), full[i]);
    }
    return removed;
}

std::optional<int> parse_removed_count(const std::string& text, int full) {
    const auto n = parse_whole_number(text);
    // Taking off all studs of a row is allowed; only more than that is refused.
    if (!n || *n < 0 || *n > full) return std::nullopt;
    return n;
}

void apply_removed_counts(DesignState& s, const std::array<int, kEditorRows>& removed) {
    // Full counts come from the rails, not from the stored perimeter counts, so applying twice
    // does not subtract twice.
    const std::array<int, kEditorRows> full = full_studs_per_row(s);
    const int rails = s.studs_per_rail;
    const double stud_area = std::numbers::pi * s.stud_diameter * s.stud_diameter / 4.0;
    int total_removed = 0;
    for (int k = 0; k < kEditorRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The first two rows are open whatever the rail holds; with one stud per rail the second
        // has a full count of 0 and so stores 0. Closed rows discard the count passed in.
        const bool open = studs_editor_row_enabled(k, rails);
        const int n = open ? std::clamp(removed[i], 0, full[i]) : 0;
        total_removed += n;
        s.full_studs_per_perimeter[i + 1] = static_cast<std::uint8_t>(full[i]);
        s.studs_removed_per_perimeter[i + 1] = static_cast<std::uint8_t>(n);
        s.studs_per_perimeter[i + 1] = static_cast<std::uint8_t>(open ? full[i] - n : 0);
    }
    for (int k = 0; k < std::min(rails, kEditorRows); ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A perimeter is credited with its own studs and those of the one before it; the first has
        // only its own. With 10 mm studs (78.5 mm²) and counts of 12 and 20, the second gets 32
        // studs, about 2513 mm². Areas beyond the rail's last stud are left as they were.
        const int studs = s.studs_per_perimeter[i + 1] + (k > 0 ? s.studs_per_perimeter[i] : 0);
        s.provided_area[i + 1] = stud_area * studs;
    }
    // Applying zeros throughout clears the mark again.
    s.studs_modified_by_user = total_removed != 0;
}

// --- worst case ------------------------------------------------------------

LoadCase evaluate_load_case(const std::string& v_text, const std::string& mx_text, const std::string& my_text,
                            const WorstCaseSupport& sp) {
    LoadCase c;
    // One blank text is enough to return the case as constructed, without a mark.
    if (v_text.empty() || mx_text.empty() || my_text.empty()) return c;
    const auto v = parse_number(v_text), mx = parse_number(mx_text), my = parse_number(my_text);
    if (!v || !mx || !my) {
        c.status = LoadCase::Status::NotNumeric;
        c.mark = "not a number";
        return c;
    }
    // The direction of a moment does not matter, only its size.
    const double m_x = std::abs(*mx), m_y = std::abs(*my), d = sp.d;
    const bool internal = sp.location == CaseLocation::Internal;
    if (internal) {
        c.xy = sp.a + 3 * d;
        c.xx = sp.shape == kRectangular ? sp.b + 3 * d : sp.a + 3 * d;
    } else {
        c.xy = sp.a + sp.c + 1.5 * d;
    }
    // Away from an internal column Mx does not enter the result, so it must not cause a refusal
    // either; xx also stays unset there.
    const bool moment = internal ? (m_x != 0 || m_y != 0) : m_y != 0;
    if (moment && !(*v > 0)) {
        c.status = LoadCase::Status::Refused;
        c.mark = "V must be > 0";
        return c;
    }
    // X is the divisor of the moment term, so it is checked only when a moment is present.
    if (moment && (!(c.xy > 0) || (c.xx && !(*c.xx > 0)))) {
        c.status = LoadCase::Status::Refused;
        c.mark = "X must be > 0";
        return c;
    }
    if (internal) {
        // With V = 500, Mx = 50 and X = 900 this gives 500 + 1500 x 50 / 900 = 583.3 kN. Each axis
        // is taken alone; the larger result counts.
        c.veff_mx = formulas::veff_with_moment(*v, 1, m_x, *c.xx);
        c.veff_my = formulas::veff_with_moment(*v, 1, m_y, c.xy);
    } else {
        c.veff_mx = 1.25 * *v;
        c.veff_my = formulas::veff_with_moment(*v, 1.25, m_y, c.xy);
    }
    c.final_veff = c.veff_my > c.veff_mx ? c.veff_my : c.veff_mx;
    c.status = LoadCase::Status::Evaluated;
    return c;
}

std::optional<std::size_t> governing_case(const std::vector<LoadCase>& cases) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].status != LoadCase::Status::Evaluated) continue;
        // The strict comparison keeps the earliest case on a tie. Without an evaluated case the
        // result is empty.
        if (!best || cases[i].final_veff > cases[*best].final_veff) best = i;
    }
    return best;
}

}  // namespace mavrel
