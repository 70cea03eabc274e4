/*
 * Builds the calculations that file round-trip tests work on and replays what happens to them
 * around a save and a load. A row of the case table becomes a filled calculation, with inputs as
 * the text a user would type and state partly from the design pass and partly from fixed values. A
 * second builder yields a calculation full of unrelated leftovers, so a value that a load fails to
 * set shows up as a difference. The redesign step then recomputes the state from loaded inputs and
 * lays the saved outcome over it.
 */
#include "designs.h"

#include "design/design.h"
#include "design/text_number.h"

namespace mavrel::files::testing {

std::vector<DesignCase> design_table() {
    std::vector<DesignCase> t;
    const char* positions[] = {"internal", "internal corner", "external corner", "edge", "wall end", "wall corner", "wall edge"};
    (void)positions;
    // Three rounds of ten rows give 30 cases: design mode without reductions, design mode with
    // them, then the other mode, where the inner bound of 0 allows only the round without
    // reductions.
    for (int design = 1; design >= 0; --design)
        for (int reductions = 0; reductions <= (design ? 1 : 0); ++reductions) {
            const bool d = design == 1, r = reductions == 1;
            // Moments replace the load factor in just two rows: here in the first round, and for
            // the square edge in the second.
            t.push_back({"square internal", 0, 0, d, r, false, d && !r});
            t.push_back({"circular internal corner", 1, 1, d, r, false});
            t.push_back({"rectangular external corner", 2, 2, d, r, false});
            t.push_back({"square edge", 0, 3, d, r, false, d && r});
            t.push_back({"rectangular edge", 2, 3, d, r, false});
            t.push_back({"wall end", 3, 4, d, r, false});
            t.push_back({"wall end, return limited", 3, 4, d, r, true});
            t.push_back({"wall corner", 3, 5, d, r, false});
            t.push_back({"wall edge, return limited", 3, 6, d, r, true});
            t.push_back({"wall edge", 3, 6, d, r, false});
        }
    return t;
}

Calculation calculated(const DesignCase& c) {
    Calculation k;
    MainInputs& m = k.inputs;
    DesignState& s = k.state;
    k.settings.limit_wall_return = c.limit_wall_return;
    k.settings.allowed_diameter = {false, true, true, false, true, true, true};
    k.project = {"P100", "Tower Bürogebäude", "Phase 2", "C12", "B", "A", "3"};

    const bool wall = c.shape == 3;
    s.column_shape = static_cast<std::uint8_t>(c.shape);
    s.column_position = static_cast<std::uint8_t>(c.position);
    m.link_conversion_mode = !c.design_mode;
    m.design_mode = c.design_mode;
    // Here only the first size is given: 200 with a blank second size. A wall outside this case
    // gets 450 by 220.
    const bool width_only = wall && c.design_mode && c.limit_wall_return;
    m.size_a = width_only ? "200" : wall ? "450" : "300";
    m.size_b = (c.shape == 2 || (wall && !width_only)) ? "220" : "";
    // A wall has this distance only at position 6, other shapes at every position but 0. The blank
    // text matters, since it is read as 0 further down.
    m.edge_distance_c = (wall ? c.position == 6 : c.position != 0) ? "150" : "";
    m.edge_distance_d = (!wall && (c.position == 1 || c.position == 2)) ? "120" : "";
    m.slab_depth = "275";
    m.top_cover = "25";
    m.bottom_cover = "20";
    m.fcu = "35";
    m.t1_diameter = "16";
    m.t2_diameter = "12";
    m.t1_spacing = "150";
    m.t2_spacing = "200";
    m.t1_area = "1340.41";
    m.t2_area = "565.49";
    m.auto_stud_diameter = false;
    // Position 3 alone forces its spacings, and its 100 and 150 differ from the 95 and 140 of the
    // other rows, so the two settings can't be mistaken for each other.
    m.use_forced_spacings = c.position == 3;
    m.first_stud_spacing = c.position == 3 ? "100" : "95";
    m.subsequent_stud_spacing = c.position == 3 ? "150" : "140";
    m.use_pt_effect = c.position == 0;
    m.pt_effect = c.position == 0 ? "0.35" : "";

    if (c.design_mode) {
        m.shear_load = c.position == 0 ? "650" : "420.5";
        m.load_is_vt = c.position != 6;
        m.load_is_veff = c.position == 6;
        m.load_factor = default_load_factor(c.position);
        if (c.moments) {
            m.use_load_factor = false;
            m.use_moments = true;
            m.moment_x = "25";
            m.moment_y = "12.5";
        }
        m.use_load_reduction = c.position == 5;
        m.reduction_load = c.position == 5 ? "12" : "";
        if (c.reductions) {
            m.reduce_by_length = true;
            const char* r[9] = {"50", "120.5", "130", "140", "150", "", "", "", ""};
            // All nine fields are written: five lengths, then four blanks, so both filled and
            // empty fields occur in one case.
            for (int i = 0; i <= 8; ++i) m.reduction_field(i) = r[i];
            m.voids[0] = {"200", "300", "400", "-150"};
            m.voids_apply = true;
        }
    } else {
        const char* dia[3] = {"10", "10", "12"};
        const char* count[3] = {"4", "6", "8"};
        for (int k2 = 0; k2 < 3; ++k2) {
            m.link_diameter(k2) = dia[k2];
            m.link_count(k2) = count[k2];
        }
        m.same_link_diameters = false;
        // Only position 1 supplies link areas directly; the other positions leave them untouched
        // and rely on diameters and counts.
        m.link_area_input = c.position == 1;
        if (m.link_area_input) {
            m.link_area(0) = "200.00";
            m.link_area(1) = "500";
            m.link_area(2) = "0";
        }
    }

    if (c.design_mode) {
        const DesignInputs in{m, k.settings};
        run_design_pass(s, in);
    } else {
        // No design pass runs in this mode, so the state's sizes and distances are taken from the
        // input text here. The results are dereferenced unchecked, which needs every non-blank
        // text above to be a whole number; blanks become 0.
        read_slab_depths(s, m);
        s.column_size_x = *parse_whole_number(m.size_a);
        s.column_size_y = m.size_b.empty() ? 0 : *parse_whole_number(m.size_b);
        s.edge_distance_x = m.edge_distance_c.empty() ? 0 : *parse_whole_number(m.edge_distance_c);
        s.edge_distance_y = m.edge_distance_d.empty() ? 0 : *parse_whole_number(m.edge_distance_d);
    }

    // What the layout and the final text leave.
    s.stud_diameter = 12;
    s.studs_per_rail = 3;
    // The rail counts vary by position: position 0 gives top 2, bottom 2, left 1, right 3, while
    // position 5 gives 0, 2, 0, 3.
    s.rails_top = c.position == 0 || c.position == 2 ? 2 : 0;
    s.rails_bottom = 2;
    s.rails_left = c.position == 1 || c.position >= 5 ? 0 : 1;
    s.rails_right = 3;
    s.studs_removed_per_perimeter[1] = 1;
    s.rail_code = "ESV0ABC1234B";
    s.spacing_text = "100/150";
    s.rails_per_location = 22;
    s.number_of_locations = 2;
    // Runs from 0 to 7; position 6 with reductions gives 7.
    s.result_status = static_cast<std::uint8_t>(c.position + (c.reductions ? 1 : 0));
    s.side_gap_reset = {true, false, false, true};
    s.rail_group_flags.right_single = true;
    s.side_rotation = {false, true, false, false};
    s.minimum_layout_applied = c.position == 4;
    s.steel_areas[0] = {16, 200, 12, 200, true, 16};
    return k;
}

Calculation after_new(const Calculation& earlier, const Settings& settings) {
    Calculation k;
    k.settings = settings;
    // Replaces the list just copied from the settings, and differs from the calculated one at
    // index 3.
    k.settings.allowed_diameter = {false, true, true, true, true, true, true};
    MainInputs& m = k.inputs;
    // New leaves the load-factor list, "PT effect", the reduction boxes and the percentage.
    m.load_factor = "1.40";
    // Inverted so that the leftover flag can never match the earlier calculation by chance.
    m.use_pt_effect = !earlier.inputs.use_pt_effect;
    m.pt_effect = "0.9";
    m.reduce_by_percentage = true;
    m.reduction_percentage = "25";
    m.fcu = "35";
    m.t1_diameter = "16";
    m.t2_diameter = "16";
    m.auto_stud_diameter = true;
    DesignState& s = k.state;
    // And the results of the design before it.
    s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = 7;
    s.stud_diameter = 25;
    s.rail_code = "ERV0000000AC";
    s.rails_per_location = 99;
    s.spacing_text = "1/2";
    s.studs_per_rail = 8;
    s.length_reduction.fill(333);
    s.minimum_layout_applied = true;
    // Fills entry 1, whereas a calculated case fills entry 0, so leftovers sit where that case set
    // nothing itself.
    s.steel_areas[1] = {0, 0, 0, 0, false, 16};
    return k;
}

void redesign_after_load(const CalcFile& file, Calculation& k) {
    // The mode comes from the file, not from the calculation's own inputs.
    if (file.input.design_mode) {
        const DesignInputs in{k.inputs, k.settings};
        run_design_pass(k.state, in);
    } else {
        read_slab_depths(k.state, k.inputs);
    }
    // Must follow the recomputation, which could otherwise overwrite the saved outcome, and
    // precede the next line, which reads the void flag from the state.
    apply_saved_outcome(file, k.state);
    k.inputs.voids_apply = k.state.saved_void_apply;
}

// The diameter is ignored. A gives 2, K gives 12, and a letter outside that range gives no value.
std::optional<int> test_studs_for_letter(int, char letter) {
    if (letter < 'A' || letter > 'K') return std::nullopt;
    return letter - 'A' + 2;
}

// Spells a carriage return as a visible backslash and r; line feeds stay, so the text still breaks
// into lines.
std::string program_bytes_as_text(const std::string& bytes) {
    std::string out;
    for (char c : bytes) out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

}  // namespace mavrel::files::testing
