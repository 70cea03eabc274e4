/*
 * Turns the text of input fields into checked numbers, and numbers into text for the calculation
 * lines. The field readers and line_number throw DesignFault, with a message that run_design_pass
 * prints as it stands. real_field_fault and forced_spacing_valid report through their return value
 * instead, so their callers decide what follows.
 */
#include "field_values.h"

#include <cmath>
#include <vector>

#include "design.h"
#include "number_format.h"
#include "text_number.h"

namespace mavrel {

// Text that is no whole number and a number outside kLengthRange get different messages, both
// naming the field.
int field_whole(const std::string& text, const char* field) {
    if (auto v = parse_whole_number(text)) {
        if (!within(kLengthRange, *v))
            throw DesignFault(std::string("\"") + field + "\" must lie " + range_text(kLengthRange) + ".");
        return *v;
    }
    throw DesignFault(std::string("\"") + field + "\" must hold a whole number.");
}

// Checks no range: run_design_pass calls real_field_fault beforehand for that.
double field_number(const std::string& text, const char* field) {
    if (auto v = parse_number(text)) return *v;
    throw DesignFault(std::string("\"") + field + "\" must hold a number.");
}

// Only an empty text counts as zero; other text that does not parse still throws.
double field_number_or_zero(const std::string& text, const char* field) {
    return text.empty() ? 0.0 : field_number(text, field);
}

bool forced_spacing_valid(const std::string& text) {
    const auto v = parse_whole_number(text);
    return v && *v >= 5 && *v <= kLargestLength;
}

// Throws on infinity and NaN, so merely formatting a line can end the pass.
std::string line_number(double value, int decimals) {
    if (!std::isfinite(value))
        throw DesignFault("A value of the calculation is no finite number.\nCheck the loads, moments and areas entered.");
    return format_fixed(value, decimals);
}

std::string range_text(const ValueRange& r) {
    std::string text = "between " + fmt0(r.low) + " and " + fmt0(r.high);
    // Tests the first character of the unit: an empty unit adds nothing, and the pointer must not
    // be null.
    if (*r.unit) text += std::string(" ") + r.unit;
    return text;
}

// Returns the message for the first field out of range, in the order of the list, or an empty
// string when there is none.
std::string real_field_fault(const MainInputs& in) {
    struct Field {
        std::string caption;
        const std::string* text;
        const ValueRange* range;
        // False for a field the present choices leave unused, so that an old entry in it cannot
        // stop the pass.
        bool read;
    };
    std::vector<Field> fields;
    if (in.link_conversion_mode) {
        static const char* rows[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
        for (int k = 0; k < 8; ++k)
            fields.push_back({std::string("Area (") + rows[k] + ")", &in.link_area(k), &kSteelAreaRange, true});
    } else {
        // The load factor and the moments count only when the load is entered as Vt and their own
        // option is chosen.
        const bool vt = in.load_is_vt;
        fields = {
            {"Shear load:", &in.shear_load, &kShearLoadRange, true},
            {"Load factor", &in.load_factor, &kLoadFactorRange, vt && in.use_load_factor},
            {"Mx:", &in.moment_x, &kMomentRange, vt && in.use_moments},
            {"My:", &in.moment_y, &kMomentRange, vt && in.use_moments},
            {"Load reduction", &in.reduction_load, &kLoadReductionRange, in.use_load_reduction},
            {"PT effect", &in.pt_effect, &kPtEffectRange, in.use_pt_effect},
            {"Main reinforcement (T1)", &in.t1_area, &kSteelAreaRange, in.direct_area_input},
            {"Secondary reinforcement  (T2)", &in.t2_area, &kSteelAreaRange, in.direct_area_input},
            {"By percentage", &in.reduction_percentage, &kPercentageRange, in.reduce_by_percentage},
            {"Xx", &in.x_reduction, &kReductionLengthRange, true},
            {"Xy", &in.y_reduction, &kReductionLengthRange, true},
        };
        for (int i = 0; i < 9; ++i)
            fields.push_back({"Perimeter reductions: " + fmt_int(i), &in.reduction_field(i), &kReductionLengthRange,
                              in.reduce_by_length});
    }
    for (const Field& f : fields) {
        if (!f.read) continue;
        // Text that is no number passes here; a reader such as field_number refuses it when the
        // value is needed.
        const auto v = parse_number(*f.text);
        if (v && !within(*f.range, *v)) return "\"" + f.caption + "\" must lie " + range_text(*f.range) + ".";
    }
    return {};
}

}  // namespace mavrel
