/*
 * Decides from the typed fields whether a calculation may start and which stud diameters can be
 * chosen. calculate_command first caps the diameter, then asks for the button rule, and only then
 * for length faults. In its passes the stud length narrows the choice further, and at the end the
 * buttons are matched to the final cap. The input rules only report; the diameter rules write the
 * cap and button states into the design state.
 */
#include "ui/command_rules.h"

#include <algorithm>

#include "design/field_values.h"
#include "design/text_number.h"

namespace mavrel {

namespace {

bool numeric(const std::string& name, const std::string& text) { return field_valid(name, text); }

// Index of a stud-diameter button: 0 for 8 mm to 6 for 25 mm.
constexpr std::size_t k20 = 5, k25 = 6, k16 = 4, k14 = 3, k12 = 2;

}  // namespace

// Fields not listed here may hold decimals, as field_valid tests them with is_numeric.
bool is_whole_number_field(const std::string& name) {
    static const std::set<std::string> whole = {
        "Edit27", "Edit28", "Edit39", "Edit40", "Edit29", "Edit30", "Edit31", "Edit33", "Edit36", "Edit41", "Edit42",
        // Link diameters and numbers of links.
        "Edit2", "Edit3", "Edit5", "Edit6", "Edit8", "Edit9", "Edit11", "Edit12", "Edit14", "Edit15", "Edit17",
        "Edit18", "Edit20", "Edit21", "Edit23", "Edit24"};
    return whole.count(name) != 0;
}

bool field_valid(const std::string& name, const std::string& text) {
    return is_whole_number_field(name) ? is_whole_number(text) : is_numeric(text);
}

// Changes no input: the caller clears the tick when untick_perimeter_length is set.
CalcButtonRule calc_button_rule(const MainInputs& in, int shape, int position) {
    CalcButtonRule rule;
    bool ok = true;
    if (in.RadioButton1) {
        static const char* links[] = {"Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",  "Edit9",
                                      "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17",
                                      "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25"};
        for (const char* f : links) ok = ok && !in.is_red(f);
        ok = ok && !in.Edit4.empty() && !in.Edit7.empty();
    } else {
        // CheckBox7 chooses which pair must be numeric: Edit33 and Edit36 without the tick, Edit34
        // and Edit37 with it.
        ok = ok && ((numeric("Edit33", in.Edit33) && numeric("Edit36", in.Edit36)) || in.CheckBox7);
        ok = ok && ((numeric("Edit34", in.Edit34) && numeric("Edit37", in.Edit37)) || !in.CheckBox7);
        ok = ok && (numeric("Edit51", in.Edit51) || !in.CheckBox9);
        if (in.RadioButton13) {
            ok = ok && !in.Edit43.empty() && !in.Edit44.empty();
            // Two zero moments leave no effective shear to take, however they are typed.
            const auto mx = parse_number(in.Edit43), my = parse_number(in.Edit44);
            ok = ok && !(mx && my && *mx == 0 && *my == 0);
        }
        ok = ok && numeric("Edit26", in.Edit26);
        ok = ok && (in.Edit43.empty() || numeric("Edit43", in.Edit43));
        ok = ok && (in.Edit44.empty() || numeric("Edit44", in.Edit44));
        ok = ok && (numeric("Edit45", in.Edit45) || !in.CheckBox4);
        ok = ok && (numeric("Edit69", in.Edit69) || !in.CheckBox10);
        if (in.CheckBox3) {
            static const char* reductions[] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47",
                                               "Edit48", "Edit49", "Edit50", "Edit1"};
            for (const char* f : reductions)
                if (in.is_red(f)) rule.untick_perimeter_length = true;
            // One red reduction field both asks for the tick to go and refuses this run.
            if (rule.untick_perimeter_length) ok = false;
        }
    }
    ok = ok && numeric("Edit29", in.Edit29) && numeric("Edit30", in.Edit30) && numeric("Edit31", in.Edit31) &&
         numeric("Edit27", in.Edit27);
    // Relies on the numeric order of the positions: those above kEdge are checked by which fields
    // are visible, not by shape.
    if (position <= kEdge) {
        if (shape == kRectangular) ok = ok && numeric("Edit28", in.Edit28);
        if (position != kInternal) ok = ok && numeric("Edit39", in.Edit39);
        if (position != kInternal && position != kEdge) ok = ok && numeric("Edit40", in.Edit40);
    } else {
        if (in.Edit28_visible) ok = ok && numeric("Edit28", in.Edit28);
        if (in.Edit39_visible) ok = ok && numeric("Edit39", in.Edit39);
    }
    rule.allowed = ok;
    return rule;
}

// Returns the first fault in table order, or empty. Text that is no whole number is passed over,
// and the limits themselves are accepted. The message spells the limits out, so it must follow
// kLargestLength.
std::string length_field_fault(const MainInputs& in) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"a", &in.Edit27},         {"b", &in.Edit28},          {"c", &in.Edit39},          {"d", &in.Edit40},
        {"Slab depth (h):", &in.Edit29}, {"Top cover (Ct):", &in.Edit30}, {"Bottom cover (Cb):", &in.Edit31},
        {"First stud", &in.Edit41}, {"Subsequent studs", &in.Edit42}};
    for (const auto& [name, text] : fields) {
        const auto v = parse_whole_number(*text);
        if (v && (*v > kLargestLength || *v < -kLargestLength))
            return std::string("\"") + name + "\" must lie between -1000000 and 1000000 mm.";
    }
    return {};
}

// Slab depth less both covers: 250 - 30 - 30 = 190 mm. On false, length is left untouched, so
// callers set it beforehand.
bool stud_length(const MainInputs& in, int& length) {
    const auto h = parse_whole_number(in.Edit29), ct = parse_whole_number(in.Edit30), cb = parse_whole_number(in.Edit31);
    if (!h || !ct || !cb) return false;
    length = *h - *ct - *cb;
    return true;
}

void check_diameter_against_length(DesignState& s, const MainInputs& in, const Settings& settings) {
    s.view.stud_button_enabled[k20] = true;
    s.view.stud_button_enabled[k25] = true;
    s.max_stud_diameter = static_cast<std::uint8_t>(settings.largest_allowed_diameter(s.max_stud_diameter));
    int length = 0;
    // Only a cap of 20 or more is lowered, so a cap of 14 is not raised to 16. A 230 mm slab with
    // 35 mm covers leaves 160 mm and gets 16.
    if (s.max_stud_diameter >= 20 && stud_length(in, length) && length < 170) {
        s.max_stud_diameter = 16;
        s.view.stud_button_enabled[k20] = false;
        s.view.stud_button_enabled[k25] = false;
    }
}

// The limits build on each other, so they must run from longest to shortest: 145 mm passes through
// 16 and 14, ends at 12 and switches off 25, 20, 16 and 14.
void apply_stud_length_limits(DesignState& s, int length) {
    auto& on = s.view.stud_button_enabled;
    if (length < 170) s.max_stud_diameter = 16, on[k25] = false, on[k20] = false;
    if (length < 160) s.max_stud_diameter = 14, on[k16] = false;
    if (length < 150) s.max_stud_diameter = 12, on[k14] = false;
    if (length < 130) s.max_stud_diameter = 10, on[k12] = false;
}

// Only switches buttons off. calculate_command runs it after both passes, so that the buttons
// follow the cap they leave: 14 switches off 25, 20 and 16.
void check_radioboxes_against_max_allowed_dia(DesignState& s) {
    auto& on = s.view.stud_button_enabled;
    const int max = s.max_stud_diameter;
    if (max < 20) on[k25] = false, on[k20] = false;
    if (max < 16) on[k16] = false;
    if (max < 14) on[k14] = false;
    if (max < 12) on[k12] = false;
}

}  // namespace mavrel
