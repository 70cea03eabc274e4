/*
 * Turns the bytes of a batch input file into a checked BatchInput and then lays that over a
 * snapshot of the window's inputs and the design state. Parsing goes through BatchLines, whose
 * helpers throw at the first bad line; parse_batch_input catches this and hands it back as a
 * problem, so callers see no exception of that kind. Applying does not check the values again and
 * relies on a parsed input. Both steps map the position code through batch_column_position, so a
 * wall's codes mean the same in each. Inside apply_batch_input the order counts, since later
 * assignments replace defaults set earlier.
 */
#include "batch_input.h"

#include <array>

#include "design/cp1252.h"
#include "design/field_values.h"
#include "design/number_format.h"
#include "design/text_number.h"
#include "files/calc_state.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

// bar_diameter_index picks the entry, so this must stay in step with the bounds there: eight
// texts, ascending.
constexpr std::array<const char*, 8> kBarDiameterTexts = {"8", "10", "12", "16", "20", "25", "32", "40"};

// Carries the line and the reason from a failing helper up to parse_batch_input, which lets the
// helpers return plain values.
struct BatchFailure {
    FileProblem problem;
};

class BatchLines {
public:
    explicit BatchLines(std::string_view bytes) {
        const TextLines text = split_lines(bytes);
        for (std::size_t i = 0; i < lines_.size() && i < text.lines.size(); ++i)
            lines_[i] = with_decimal_point(cp1252_to_utf8(text.lines[i]));
    }
    const std::string& at(int line) const { return lines_[static_cast<std::size_t>(line - 1)]; }

    [[noreturn]] static void fail(int line, std::string reason) { throw BatchFailure{{line, std::move(reason)}}; }

    // A number the design reads; empty only where the support does not need it.
    std::string number(int line, const char* what, bool needed) const {
        const std::string& t = at(line);
        // A blank line that is not needed is handed on as empty text, not as "0", so the field it
        // goes into stays blank.
        if (t.empty()) {
            if (needed) fail(line, std::string(what) + " is missing: this design needs it");
            return t;
        }
        if (!is_numeric(t)) fail(line, std::string(what) + " should be a number, not " + quoted_text(t));
        return t;
    }

    // A number of the design within its range.
    std::string ranged(int line, const char* what, bool needed, const ValueRange& range) const {
        std::string t = number(line, what, needed);
        // The range also binds a value that is not needed: an Mx given beside a non-zero load
        // factor must still lie in kMomentRange. Empty text gives no number here and passes.
        if (const auto v = parse_number(t); v && !within(range, *v))
            fail(line, std::string(what) + " must lie " + range_text(range) + ", not " + t);
        return t;
    }

    // A length in whole mm, within the largest length the design takes; a
    // line this support does not use need only be empty or a number.
    std::string length(int line, const char* what, bool needed) const {
        std::string t = number(line, what, needed);
        // For a line the support does not need, the check ends here: "250.5" as the b of a square
        // column is a number and is accepted, though it is not whole.
        if (t.empty() || !needed) return t;
        const auto v = parse_whole_number(t);
        if (!v) fail(line, std::string(what) + " should be a whole number of mm, not " + quoted_text(t));
        if (!within(kLengthRange, *v)) fail(line, std::string(what) + " must lie " + range_text(kLengthRange) + ", not " + t);
        return t;
    }

    // Sets no range. The shape, position and load type are checked by the caller; fcu and the bar
    // diameters may be any whole number and are fitted to their lists when applied.
    int whole(int line, const char* what) const {
        const std::string& t = at(line);
        const auto v = parse_whole_number(t);
        if (!v) fail(line, std::string(what) + (t.empty() ? " is missing" : " should be a whole number, not " + quoted_text(t)));
        return *v;
    }

private:
    std::array<std::string, 25> lines_{};
};

}  // namespace

int batch_column_position(int shape, int position_code) {
    // For a column the code is the position itself. The -1 below must be tested before it is
    // stored: the state keeps the position in an unsigned byte, where -1 would turn into 255.
    if (shape != kWall) return position_code;
    switch (position_code) {
    case 0: return kWallEnd;
    case 1: return kWallEdge;
    case 3: return kWallCorner;
    default: return -1;  // the external-corner button does not exist for a wall
    }
}

int bar_diameter_index(int diameter) {
    // The older program took the number as a signed byte, so 128 mm and above
    // gave the 8 mm entry; every diameter now gives the entry at or below it.
    if (diameter <= 9) return 0;
    // Each bound is one less than the next entry of the list: 24 stops at index 4 (20 mm), while
    // 25 goes on to index 5 (25 mm).
    if (diameter <= 11) return 1;
    if (diameter <= 15) return 2;
    if (diameter <= 19) return 3;
    if (diameter <= 24) return 4;
    if (diameter <= 31) return 5;
    if (diameter <= 39) return 6;
    return 7;
}

BatchInputParse parse_batch_input(std::string_view bytes, const Settings& settings) {
    BatchInputParse out;
    const BatchLines lines(bytes);
    try {
        BatchInput b;
        // The shape and the position are settled first, because they decide which of the later
        // lines must hold a value.
        b.shape = lines.whole(6, "the support shape (0 square, 1 circular, 2 rectangular, 3 wall)");
        if (b.shape < 0 || b.shape > 3)
            BatchLines::fail(6, "the support shape should be 0, 1, 2 or 3, not " + fmt_int(b.shape));
        b.position_code = lines.whole(7, "the support position (0 to 3)");
        if (b.position_code < 0 || b.position_code > 3)
            BatchLines::fail(7, "the support position should be 0, 1, 2 or 3, not " + fmt_int(b.position_code));
        const int position = batch_column_position(b.shape, b.position_code);
        if (position < 0) BatchLines::fail(7, "a wall has no position 2 (the external corner)");
        const bool wall = b.shape == kWall;

        // Only the two corners of a column count here. A wall corner is not among them, so with a
        // zero load factor it still needs its moments below.
        const bool corner = position == kInternalCorner || position == kExternalCorner;
        b.a = lines.length(8, "a (the support size)", true);
        b.b = lines.length(9, "b (the support size)", b.shape == kRectangular || (wall && !settings.limit_wall_return));
        b.c = lines.length(10, "c (the edge distance)", wall ? position == kWallEdge : position != kInternal);
        b.d = lines.length(11, "d (the edge distance)", !wall && corner);
        b.slab_depth = lines.length(12, "the slab depth", true);
        b.top_cover = lines.length(13, "the top cover", true);
        b.bottom_cover = lines.length(14, "the bottom cover", true);
        // Not held to the list of strengths: 32 is accepted here and becomes "30" in
        // apply_batch_input.
        b.fcu = lines.whole(15, "fcu");
        b.t1_diameter = lines.whole(16, "the T1 bar diameter");
        b.t1_area = lines.ranged(17, "the T1 area", true, kSteelAreaRange);
        b.t2_diameter = lines.whole(18, "the T2 bar diameter");
        b.t2_area = lines.ranged(19, "the T2 area", true, kSteelAreaRange);
        b.shear_load = lines.ranged(20, "the shear load", true, kShearLoadRange);
        const int load_type = lines.whole(21, "the load type (0 Vt, 1 Veff)");
        if (load_type != 0 && load_type != 1)
            BatchLines::fail(21, "the load type should be 0 (Vt) or 1 (Veff), not " + fmt_int(load_type));
        b.load_is_veff = load_type == 1;
        b.load_factor = lines.ranged(22, "the load factor (0 for moments)", true, kLoadFactorRange);
        // The dereference rests on ranged() having refused empty and non-numeric text just above.
        // In the test below 1.3 passes, since "1.30" reads back as the same number, while 1.255
        // does not survive two decimals and is refused.
        const double factor = *parse_number(b.load_factor);
        // The calculation file keeps the factor with two decimals; the design
        // must use the factor that its file gives back.
        if (*parse_number(fmt2(factor)) != factor)
            BatchLines::fail(22, "the load factor " + b.load_factor + " has more than two decimals (the calculation file keeps " +
                                     fmt2(factor) + ")");
        // Mx and My must be filled in only when a zero factor chooses them and the support is no
        // column corner; otherwise they may be blank.
        const bool moments = factor == 0 && !corner;
        b.moment_x = lines.ranged(23, "Mx", moments, kMomentRange);
        b.moment_y = lines.ranged(24, "My", moments, kMomentRange);
        b.load_reduction = lines.ranged(25, "the load reduction (0 for none)", true, kLoadReductionRange);
        // Set only after the last check, so a failed parse leaves `input` empty and just the
        // problem filled in.
        out.input = std::move(b);
    } catch (const BatchFailure& failure) {
        out.problem = failure.problem;
    }
    return out;
}

// The shape button comes first, then the position button: a circular column with position code 2
// gives {2, 7}.
std::vector<int> batch_button_clicks(const BatchInput& b) {
    return {1 + b.shape, b.position_code == 0 ? 5 : b.position_code == 1 ? 6 : b.position_code == 2 ? 7 : 8};
}

AppliedBatch apply_batch_input(const BatchInput& b, const MainInputs& inputs, const DesignState& state,
                               const Settings& settings) {
    AppliedBatch out{inputs, state};
    MainInputs& m = out.inputs;
    DesignState& s = out.state;
    const int position = batch_column_position(b.shape, b.position_code);

    s.quiet_mode = true;
    clear_side_flags(s);
    s.too_many_perimeters = false;
    s.areas_sufficient = true;
    s.spacing_within_limit = true;
    m.link_conversion_mode = false;
    m.design_mode = true;

    s.column_shape = static_cast<std::uint8_t>(b.shape);
    // A position of -1 would leave the snapshot's position standing. A parsed input cannot get
    // here with it, as parse_batch_input refuses that pair of codes.
    if (position >= 0) s.column_position = static_cast<std::uint8_t>(position);
    // What the position buttons set: their factor list's default, and no
    // moments where the position allows none.
    m.load_factor = default_load_factor(s.column_position);
    const bool corner = s.column_position == kInternalCorner || s.column_position == kExternalCorner;
    if (corner || s.column_position == kWallCorner || s.column_position == kWallEdge) {
        m.moment_x.clear();
        m.moment_y.clear();
    }

    m.size_a = b.a;
    m.size_b = b.b;
    m.edge_distance_c = b.c;
    m.edge_distance_d = b.d;
    m.slab_depth = b.slab_depth;
    m.top_cover = b.top_cover;
    m.bottom_cover = b.bottom_cover;
    // As with the bar diameters, fcu falls to the entry at or below it: 34 gives "30" and 35 gives
    // "35". Anything under 30 gives "25", and 40 or more gives "40".
    m.fcu = b.fcu <= 29 ? "25" : b.fcu <= 34 ? "30" : b.fcu <= 39 ? "35" : "40";
    m.direct_area_input = true;
    m.t1_diameter = kBarDiameterTexts[static_cast<std::size_t>(bar_diameter_index(b.t1_diameter))];
    m.t1_area = b.t1_area;
    m.t2_diameter = kBarDiameterTexts[static_cast<std::size_t>(bar_diameter_index(b.t2_diameter))];
    m.t2_area = b.t2_area;
    m.shear_load = b.shear_load;
    m.load_is_vt = !b.load_is_veff;
    m.load_is_veff = b.load_is_veff;
    // The Vt handler selects the position's default factor again.
    if (!b.load_is_veff) m.load_factor = default_load_factor(s.column_position);
    const auto factor = parse_number(b.load_factor);
    // With a factor of 0 the default set above stays in load_factor, but use_load_factor is off
    // and the moments are used instead.
    if (factor && *factor == 0) {
        m.use_moments = true;
        m.use_load_factor = false;
    } else {
        m.use_load_factor = true;
        m.use_moments = false;
        // As the calculation file keeps it, so that the design opened from
        // the file writes the lines the batch run wrote ("1.3" is "1.30").
        m.load_factor = factor ? fmt2(*factor) : b.load_factor;
    }
    // The file's moments replace what the position step left, blank ones included.
    m.moment_x = b.moment_x;
    m.moment_y = b.moment_y;
    if (corner) {
        m.load_factor = "1.25";
        m.use_load_factor = true;
        m.use_moments = false;
    }
    const auto reduction = parse_number(b.load_reduction);
    if (!(reduction && *reduction == 0)) {
        m.use_load_reduction = true;
        m.reduction_load = b.load_reduction;
    }
    // The wall return limit is passed on for walls only; the comparison relies on the wall
    // positions being numbered from kWallEnd upwards.
    show_support_fields(m, s.column_shape, s.column_position, s.column_position >= kWallEnd && settings.limit_wall_return);
    return out;
}

std::string batch_problem_message(const std::string& path, const FileProblem& problem) {
    std::string text = "Batch input file " + path;
    if (problem.line > 0) text += ", line " + fmt_int(problem.line);
    return text + ": " + problem.reason + ".";
}

}  // namespace mavrel::files
