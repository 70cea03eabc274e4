/*
 * Decides from the raw text of the input fields whether a calculation may start, and which stud
 * diameters the slab leaves open. Text is judged through field_valid, which picks the whole-number
 * or the general test by the field's key, so a key must be spelled alike in the control table, the
 * whole-number set and the rule. The diameter functions share max_stud_diameter and
 * stud_button_enabled in the state. check_diameter_against_length sets every button afresh, so it
 * has to come before the functions that only switch buttons off, or their limits are lost.
 */
#include "ui/commands/command_rules.h"

#include <algorithm>
#include <map>

#include "design/field_values.h"
#include "design/text_number.h"

namespace mavrel {

namespace {

// The field's own kind decides here as well: "12.5" passes for shear_load but not for slab_depth.
bool numeric(const std::string& field, const std::string& text) { return field_valid(field, text); }

// Index of a stud-diameter button: 0 for 8 mm to 6 for 25 mm.
constexpr std::size_t k20 = 5, k25 = 6, k16 = 4, k14 = 3, k12 = 2;

}  // namespace

std::string field_of_control(const std::string& control) {
    // Built once, on the first call. The control numbers follow no field order (reduction_8 is
    // Edit1, reduction_0 is Edit32), so a key cannot be worked out from its number.
    static const std::map<std::string, std::string> fields = {
        {"Edit1", "reduction_8"}, {"Edit2", "half_d_diameter"}, {"Edit3", "half_d_links"}, {"Edit4", "half_d_area"},
        {"Edit5", "u1_diameter"}, {"Edit6", "u1_links"}, {"Edit7", "u1_area"}, {"Edit8", "u2_diameter"},
        {"Edit9", "u2_links"}, {"Edit10", "u2_area"}, {"Edit11", "u3_diameter"}, {"Edit12", "u3_links"},
        {"Edit13", "u3_area"}, {"Edit14", "u4_diameter"}, {"Edit15", "u4_links"}, {"Edit16", "u4_area"},
        {"Edit17", "u5_diameter"}, {"Edit18", "u5_links"}, {"Edit19", "u5_area"}, {"Edit20", "u6_diameter"},
        {"Edit21", "u6_links"}, {"Edit22", "u6_area"}, {"Edit23", "u7_diameter"}, {"Edit24", "u7_links"},
        {"Edit25", "u7_area"}, {"Edit26", "shear_load"}, {"Edit27", "size_a"}, {"Edit28", "size_b"},
        {"Edit29", "slab_depth"}, {"Edit30", "top_cover"}, {"Edit31", "bottom_cover"}, {"Edit32", "reduction_0"},
        {"Edit33", "t1_spacing"}, {"Edit34", "t1_area"}, {"Edit35", "reduction_1"}, {"Edit36", "t2_spacing"},
        {"Edit37", "t2_area"}, {"Edit38", "reduction_2"}, {"Edit39", "edge_distance_c"},
        {"Edit40", "edge_distance_d"}, {"Edit41", "first_stud_spacing"}, {"Edit42", "subsequent_stud_spacing"},
        {"Edit43", "moment_x"}, {"Edit44", "moment_y"}, {"Edit45", "reduction_load"}, {"Edit46", "reduction_3"},
        {"Edit47", "reduction_4"}, {"Edit48", "reduction_5"}, {"Edit49", "reduction_6"}, {"Edit50", "reduction_7"},
        {"Edit51", "pt_effect"}, {"Edit52", "x_reduction"}, {"Edit53", "y_reduction"},
        {"Edit69", "reduction_percentage"}};
    const auto it = fields.find(control);
    return it == fields.end() ? std::string() : it->second;
}

bool is_whole_number_field(const std::string& field) {
    // A field missing from this set falls to is_numeric in field_valid, as areas, loads, moments
    // and reductions do. A new field in whole mm has to be added here, or decimals in it are
    // accepted.
    static const std::set<std::string> whole = {
        "size_a", "size_b", "edge_distance_c", "edge_distance_d", "slab_depth", "top_cover", "bottom_cover",
        "t1_spacing", "t2_spacing", "first_stud_spacing", "subsequent_stud_spacing",
        // Link diameters and numbers of links.
        "half_d_diameter", "half_d_links", "u1_diameter", "u1_links", "u2_diameter", "u2_links", "u3_diameter",
        "u3_links", "u4_diameter", "u4_links", "u5_diameter", "u5_links", "u6_diameter", "u6_links", "u7_diameter",
        "u7_links"};
    return whole.count(field) != 0;
}

bool field_valid(const std::string& field, const std::string& text) {
    return is_whole_number_field(field) ? is_whole_number(text) : is_numeric(text);
}

// Each test is and-ed into ok, so one failing field refuses the command and later tests cannot
// restore it. The mode decides which fields count: link conversion looks at the link fields, a
// design at bars, loads and reductions. Slab depth, covers and support sizes are tested in both
// modes.
CalcButtonRule calc_button_rule(const MainInputs& in, int shape, int position) {
    CalcButtonRule rule;
    bool ok = true;
    if (in.link_conversion_mode) {
        static const char* links[] = {
            "half_d_diameter", "half_d_links", "half_d_area", "u1_diameter", "u1_links", "u1_area",
            "u2_diameter",     "u2_links",     "u2_area",     "u3_diameter", "u3_links", "u3_area",
            "u4_diameter",     "u4_links",     "u4_area",     "u5_diameter", "u5_links", "u5_area",
            "u6_diameter",     "u6_links",     "u6_area",     "u7_diameter", "u7_links", "u7_area"};
        for (const char* f : links) ok = ok && !in.is_red(f);
        // Empty link fields further out are accepted as long as they are not red; only the first
        // two areas must be filled in.
        ok = ok && !in.half_d_area.empty() && !in.u1_area.empty();
    } else {
        // Bars come either as spacings or as areas, and direct_area_input picks the pair that
        // counts. Text in the other pair never blocks the command, so a bad t1_spacing is ignored
        // while areas are typed directly.
        ok = ok && ((numeric("t1_spacing", in.t1_spacing) && numeric("t2_spacing", in.t2_spacing)) || in.direct_area_input);
        ok = ok && ((numeric("t1_area", in.t1_area) && numeric("t2_area", in.t2_area)) || !in.direct_area_input);
        ok = ok && (numeric("pt_effect", in.pt_effect) || !in.use_pt_effect);
        if (in.use_moments) {
            ok = ok && !in.moment_x.empty() && !in.moment_y.empty();
            // Two zero moments leave no effective shear to take, however they are typed.
            const auto mx = parse_number(in.moment_x), my = parse_number(in.moment_y);
            // One zero moment is fine: 0 and 25 pass, 0 and 0 are refused. Text that does not
            // parse is left to the numeric tests below.
            ok = ok && !(mx && my && *mx == 0 && *my == 0);
        }
        ok = ok && numeric("shear_load", in.shear_load);
        // Tested even with use_moments off: an unused moment may stay empty, but what is typed
        // must be a number.
        ok = ok && (in.moment_x.empty() || numeric("moment_x", in.moment_x));
        ok = ok && (in.moment_y.empty() || numeric("moment_y", in.moment_y));
        ok = ok && (numeric("reduction_load", in.reduction_load) || !in.use_load_reduction);
        ok = ok && (numeric("reduction_percentage", in.reduction_percentage) || !in.reduce_by_percentage);
        if (in.reduce_by_length) {
            static const char* reductions[] = {"reduction_0", "reduction_1", "reduction_2", "reduction_3", "reduction_4",
                                               "reduction_5", "reduction_6", "reduction_7", "reduction_8"};
            // A red reduction refuses this call and asks for the box to be unticked. The rule only
            // reports this, as `in` is const here; the caller has to untick the box.
            for (const char* f : reductions)
                if (in.is_red(f)) rule.untick_perimeter_length = true;
            if (rule.untick_perimeter_length) ok = false;
        }
    }
    ok = ok && numeric("slab_depth", in.slab_depth) && numeric("top_cover", in.top_cover) && numeric("bottom_cover", in.bottom_cover) &&
         numeric("size_a", in.size_a);
    // Columns need fields by position and shape: size_b for a rectangle, c for every position but
    // internal, d for the corners only. The positions beyond kEdge go by which fields the window
    // shows instead. The comparison relies on the column positions being numbered up to kEdge.
    if (position <= kEdge) {
        if (shape == kRectangular) ok = ok && numeric("size_b", in.size_b);
        if (position != kInternal) ok = ok && numeric("edge_distance_c", in.edge_distance_c);
        if (position != kInternal && position != kEdge) ok = ok && numeric("edge_distance_d", in.edge_distance_d);
    } else {
        if (in.size_b_visible) ok = ok && numeric("size_b", in.size_b);
        if (in.edge_distance_c_visible) ok = ok && numeric("edge_distance_c", in.edge_distance_c);
    }
    rule.allowed = ok;
    return rule;
}

// Fields are tried in table order and the first one out of range is reported. Text that is no
// whole number is passed over, because this function speaks of size only. The two stud spacings
// are included although calc_button_rule does not look at them.
std::string length_field_fault(const MainInputs& in) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"a", &in.size_a},         {"b", &in.size_b},          {"c", &in.edge_distance_c},          {"d", &in.edge_distance_d},
        {"Slab depth (h):", &in.slab_depth}, {"Top cover (Ct):", &in.top_cover}, {"Bottom cover (Cb):", &in.bottom_cover},
        {"First stud", &in.first_stud_spacing}, {"Subsequent studs", &in.subsequent_stud_spacing}};
    for (const auto& [name, text] : fields) {
        const auto v = parse_whole_number(*text);
        if (v && !within(kLengthRange, *v)) return std::string("\"") + name + "\" must lie " + range_text(kLengthRange) + ".";
    }
    return {};
}

// A slab of 250 with covers of 25 and 25 gives 200. `length` is left untouched on false, so
// callers must test the result first. No lower bound is applied: covers that add up to more than
// the slab give a negative length.
bool stud_length(const MainInputs& in, int& length) {
    const auto h = parse_whole_number(in.slab_depth), ct = parse_whole_number(in.top_cover), cb = parse_whole_number(in.bottom_cover);
    if (!h || !ct || !cb) return false;
    length = *h - *ct - *cb;
    return true;
}

void check_diameter_against_length(DesignState& s, const MainInputs& in, const Settings& settings) {
    // Every design sets the buttons from its own stud length: the limits of
    // an earlier, shorter stud must not stay (14 mm studs come smooth only).
    s.view.stud_button_enabled = {false, true, true, settings.stud_surface != StudSurface::Ribbed, true, true, true};
    s.max_stud_diameter = static_cast<std::uint8_t>(settings.largest_allowed_diameter(s.max_stud_diameter));
    int length = 0;
    // The length is read only when 20 mm or more is still allowed. A slab of 200 with covers of 20
    // and 20 leaves 160, so the maximum drops to 16 and the two largest buttons go off.
    if (s.max_stud_diameter >= 20 && stud_length(in, length) && length < 170) {
        s.max_stud_diameter = 16;
        s.view.stud_button_enabled[k20] = false;
        s.view.stud_button_enabled[k25] = false;
    }
}

// The limits add up and the last one that applies sets the maximum. A length of 155 passes the
// first two tests, ending at 14 mm with 16, 20 and 25 off. The tests must stay in falling order,
// or a larger diameter would overwrite a smaller one.
void apply_stud_length_limits(DesignState& s, int length) {
    auto& on = s.view.stud_button_enabled;
    if (length < 170) s.max_stud_diameter = 16, on[k25] = false, on[k20] = false;
    if (length < 160) s.max_stud_diameter = 14, on[k16] = false;
    if (length < 150) s.max_stud_diameter = 12, on[k14] = false;
    if (length < 130) s.max_stud_diameter = 10, on[k12] = false;
}

// Works from max_stud_diameter alone, without the length. A maximum of 14 switches off 16, 20 and
// 25 and leaves the smaller buttons as they were; no button is switched on here.
void check_radioboxes_against_max_allowed_dia(DesignState& s) {
    auto& on = s.view.stud_button_enabled;
    const int max = s.max_stud_diameter;
    if (max < 20) on[k25] = false, on[k20] = false;
    if (max < 16) on[k16] = false;
    if (max < 14) on[k14] = false;
    if (max < 12) on[k12] = false;
}

}  // namespace mavrel
