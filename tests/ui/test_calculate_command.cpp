/*
 * Presses the calculate command without a real window and checks what it leaves in the design
 * state: the status box, the area table, the grid lines, the enabled buttons and the messages. An
 * incomplete form is refused silently, while a value outside its limits is refused with a message
 * and leaves no result. The state lives on between presses, so several tests press twice to catch
 * text left over from an earlier design. The command also writes into the inputs it is given. A
 * few tests call the enabling rule, the link area calculation or the design pass directly.
 */
#include <gtest/gtest.h>

#include "../design/design_fixture.h"
#include "design/layout.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/command_rules.h"
#include "ui/commands/results_display.h"
#include "design/link_conversion.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// One user session: the state outlives a press, so a second calculate() on the same object meets
// whatever the first one left. A test that needs a clean start makes a new Command. Messages pile
// up too, and texts() returns those of all presses so far.
struct Command {
    DesignState s;
    RecordingMessages messages;
    WindowHooks window;
    bool ok = false;

    // The inputs are taken by plain reference because the command changes them, for example by
    // rounding forced spacings or ticking "Auto". The result is kept in ok as well, so a test may
    // ignore the return value and look at it later.
    bool calculate(MainInputs& in, const Settings& settings = Settings{}) {
        ok = calculate_command(s, in, settings, messages, window);
        return ok;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.text);
        return out;
    }
};

// Fills the edge distance field and makes it visible, but does not make the column an edge column:
// the position belongs to the design state, so the test must set s.column_position itself.
MainInputs edge_column() {
    MainInputs in = internal_column();
    in.edge_distance_c = "100";
    in.edge_distance_c_visible = true;
    return in;
}

}  // namespace

// The reference case that the other tests vary: one press on a fresh state that ends in an amber
// rail layout. It pins every part of the output that a layout fills, so a change to the texts of
// the status box shows up here first.
TEST(CalculateCommand, InternalColumnDesignWithRails) {
    Command r;
    MainInputs in = internal_column();
    ASSERT_TRUE(r.calculate(in));
    EXPECT_TRUE(r.messages.messages.empty());
    EXPECT_EQ(r.s.status.colour, StatusColour::Amber);
    EXPECT_EQ(r.s.status.caption_rails, "No of rails:");
    EXPECT_EQ(r.s.status.caption_code, "Rail code:");
    EXPECT_EQ(r.s.status.caption_spacing, "Spacing:");
    EXPECT_EQ(r.s.rail_code.size(), 12u);
    EXPECT_EQ(r.s.status.line_2, r.s.rail_code);
    EXPECT_EQ(r.s.status.line_3, r.s.spacing_text);
    EXPECT_EQ(r.s.spacing_text, "125/190");  // Trunc(0.5 x 254) and Trunc(0.75 x 254) to 5 mm
    EXPECT_EQ(r.s.status.line_1.find(std::string(33, ' ') + "Locations: 1"),
              std::to_string(r.s.rails_per_location).size());
    EXPECT_EQ(r.s.result_status, 1);
    EXPECT_TRUE(r.s.areas_sufficient);
    EXPECT_TRUE(r.s.status.enabled);
    EXPECT_TRUE(r.s.view.dxf_enabled);
    // The area table: 0.5d and U1 to U4 filled, each sufficient.
    EXPECT_EQ(r.s.area_table.cells[0][0], "0.5d");
    EXPECT_EQ(r.s.area_table.cells[4][0], "U4");
    EXPECT_EQ(r.s.area_table.cells[5][0], "");
    EXPECT_FALSE(in.auto_stud_diameter == false);  // "Auto" ticked by the first outcome
    EXPECT_FALSE(r.s.first_calculation);
    // The lines are those of the design pass.
    EXPECT_EQ(grid_rows(r.s.lines).front(), "d = 300 - 30 - 16/2 - 16/2 | 254.0 mm");
}

TEST(CalculateCommand, NoReinforcementIsGreenWithNoLayout) {
    Command r;
    MainInputs in = internal_column();
    in.shear_load = "500";
    ASSERT_TRUE(r.calculate(in));
    // Even without a layout the stud count is 1, not 0, so a non-zero count alone does not tell
    // that rails exist; layout_in_this_calculation does.
    EXPECT_EQ(r.s.studs_per_rail, 1);
    EXPECT_EQ(r.s.status.colour, StatusColour::Green);
    EXPECT_EQ(r.s.status.line_1, "NONE");
    EXPECT_EQ(r.s.status.line_2, "REQUIRED");
    EXPECT_EQ(r.s.status.caption_rails, "");
    EXPECT_EQ(r.s.result_status, 0);
    EXPECT_EQ(r.s.area_table.cells[0][0], "");
    EXPECT_FALSE(r.s.layout_in_this_calculation);
}

// Two ways to fail, by load alone: 2560 kN passes the column face but exceeds twice vc, and 3000
// kN fails at the face itself. The returned value is left unchecked, as the test is about what the
// box shows.
TEST(CalculateCommand, FailedDesignsShowTheirVerdict) {
    struct Case {
        const char* load;
        const char* line_1;
        const char* line_2;
        int code;
    } cases[] = {{"2560", "v > 2 vc", "Please redesign column", 3}, {"3000", "FAILS", "at column face", 9}};
    for (const auto& c : cases) {
        Command r;
        MainInputs in = internal_column();
        in.shear_load = c.load;
        r.calculate(in);
        EXPECT_EQ(r.s.status.colour, StatusColour::Red) << c.load;
        EXPECT_EQ(r.s.status.line_1, c.line_1);
        EXPECT_EQ(r.s.status.line_2, c.line_2);
        EXPECT_EQ(r.s.status.caption_rails, "");  // no rail text from any layout
        EXPECT_EQ(r.s.result_status, c.code);
        EXPECT_FALSE(r.s.layout_in_this_calculation);
    }
}

// DXF only for a rail layout (and a failed column face), print and save for
// every verdict shown.
TEST(CalculateCommand, ResultCommandsFollowTheVerdict) {
    // The loads pick one verdict each. The pair to watch is 2560 and 3000: both are red, yet the
    // first disables DXF and the second leaves it enabled, so the command cannot be tied to the
    // colour.
    struct Case {
        const char* load;
        bool dxf, print, save;
    } cases[] = {{"2400", true, true, true},   // amber layout
                 {"500", false, true, true},   // NONE REQUIRED
                 {"2560", false, true, true},  // v > 2 vc
                 {"3000", true, true, true}};  // FAILS at column face
    for (const auto& c : cases) {
        Command r;
        MainInputs in = internal_column();
        in.shear_load = c.load;
        r.calculate(in);
        EXPECT_EQ(r.s.view.dxf_enabled, c.dxf) << c.load;
        EXPECT_EQ(r.s.view.print_enabled, c.print) << c.load;
        EXPECT_EQ(r.s.view.save_enabled, c.save) << c.load;
    }
}

// With L = 270 - Cb, a cover of 101 gives 169 mm and a limit of 16 mm, 160 gives 110 mm and a
// limit of 10 mm, and 161 gives 109 mm, which is refused. A cover of 30 gives 240 mm and no
// warning. The refused case still reports 10 as the maximum diameter.
TEST(CalculateCommand, StudLengthWarningsAndLimit) {
    struct Case {
        const char* bottom_cover;  // h 300, Ct 30: L = 270 - Cb
        std::vector<std::string> messages;
        bool ok;
        int max;
    } cases[] = {
        {"101", {"Please be aware, that due to the stud length maximum allowed stud diameter is 16 mm"}, true, 16},
        {"160", {"Please be aware, that due to the stud length maximum allowed stud diameter is 10 mm"}, true, 10},
        {"161", {"Due to the stud length being lower than 110 mm no Corvane® solution is available !"}, false, 10},
        {"30", {}, true, 25},
    };
    for (const auto& c : cases) {
        Command r;
        MainInputs in = internal_column();
        in.bottom_cover = c.bottom_cover;
        r.calculate(in);
        EXPECT_EQ(r.texts(), c.messages) << "Cb " << c.bottom_cover;
        EXPECT_EQ(r.ok, c.ok) << "Cb " << c.bottom_cover;
        EXPECT_EQ(r.s.max_stud_diameter, c.max) << "Cb " << c.bottom_cover;
        // Wrapped in a std::string so that the text is compared; == on two char pointers would
        // compare addresses.
        if (std::string(c.bottom_cover) == "101") {
            EXPECT_FALSE(r.s.view.stud_button_enabled[5]);  // 20
            EXPECT_FALSE(r.s.view.stud_button_enabled[6]);  // 25
            EXPECT_TRUE(r.s.view.stud_button_enabled[4]);   // 16
        }
    }
}

// Each design sets every stud button from its own stud length: after a
// short stud, the next design may use 12 and 16 mm again and shows its
// diameter on an enabled button.
TEST(CalculateCommand, StudButtonsFollowEachDesign) {
    Command r;
    MainInputs short_stud = internal_column();
    short_stud.bottom_cover = "150";  // L = 120 mm: 10 mm at most
    r.calculate(short_stud);
    EXPECT_FALSE(r.s.view.stud_button_enabled[2]);  // 12
    EXPECT_FALSE(r.s.view.stud_button_enabled[4]);  // 16
    MainInputs in = internal_column();
    ASSERT_TRUE(r.calculate(in));
    EXPECT_EQ(r.s.view.stud_button_enabled, (std::array<bool, 7>{false, true, true, true, true, true, true}));
    // The index counts from 1 while the button array counts from 0. The assertion that follows
    // keeps index - 1 from wrapping round to a huge std::size_t when the diameter is not found.
    const int index = stud_diameter_index(r.s.stud_diameter);
    ASSERT_GT(index, 0);
    EXPECT_TRUE(r.s.view.stud_button_enabled[static_cast<std::size_t>(index - 1)]);
    // Ribbed studs have no 14 mm.
    Settings ribbed;
    // Pressed on the same state as before, where button 3 had just been enabled, so this also
    // proves that the surface switches a button off again.
    ribbed.stud_surface = StudSurface::Ribbed;
    r.calculate(in, ribbed);
    EXPECT_FALSE(r.s.view.stud_button_enabled[3]);
}

// Both faults must be reported by one press, the slab depth before the edge distance. The limit in
// the second text comes from the thin slab of this test: d = 199 - 14 - 8 - 8 = 169 mm, and 3 x
// 169 = 507 mm.
TEST(CalculateCommand, FailingChecksSpeakOncePerPressInTableOrder) {
    Command r;
    MainInputs in = edge_column();
    in.slab_depth = "199";
    in.top_cover = "14";
    in.bottom_cover = "14";
    in.edge_distance_c = "900";  // beyond 3 d
    // Without this the column would not count as an edge column and the edge distance of 900 would
    // go unchecked.
    r.s.column_position = kEdge;
    EXPECT_FALSE(r.calculate(in));
    EXPECT_EQ(r.texts(), (std::vector<std::string>{"Slab depth must be greater than or equal to 200 mm.",
                                                    "Distance to edge too big (max 3*effective depth - 507 mm)"}));
    EXPECT_EQ(r.s.lines.calc_row(), 0);  // the result is withdrawn
    EXPECT_FALSE(r.s.status.enabled);

    // In master-copy mode a thin slab is allowed.
    Command m;
    Settings master;
    // The same depth of 199 mm that was refused above now passes. The load is lowered to 600 kN,
    // and the edge distance is left out so that the slab depth is the one limit in question.
    master.master_copy_mode = true;
    MainInputs thin = internal_column();
    thin.slab_depth = "199";
    thin.top_cover = "14";
    thin.bottom_cover = "14";
    thin.shear_load = "600";
    EXPECT_TRUE(m.calculate(thin, master));
    EXPECT_EQ(m.texts(), std::vector<std::string>{});
}

// Each limit is tried at its last accepted value and one millimetre beyond, so an off-by-one or a
// changed rounding of 1.5 d or 3 d is noticed. The limits are inclusive. A negative distance is
// allowed as such, but not one that reaches past the far side of the column.
TEST(CalculateCommand, EdgeDistanceLimits) {
    struct Case {
        int position;
        const char* c;
        bool ok;
    } cases[] = {
        {kExternalCorner, "381", true},  // Trunc(1.5 x 254) = 381
        {kExternalCorner, "382", false},
        {kInternalCorner, "762", true},  // 3 x 254
        {kInternalCorner, "763", false},
        {kInternalCorner, "-700", false},  // c + a < 0
    };
    for (const auto& c : cases) {
        Command r;
        MainInputs in = internal_column();
        in.shear_load = "300";
        in.edge_distance_c = c.c;
        in.edge_distance_d = "100";
        r.s.column_position = static_cast<std::uint8_t>(c.position);
        r.calculate(in);
        EXPECT_EQ(r.ok, c.ok) << c.position << " c = " << c.c;
    }
}

// Rounding goes down, not to the nearest step: 183 becomes 180, although 185 is closer.
TEST(CalculateCommand, ForcedSpacingsAreRoundedToFive) {
    Command r;
    MainInputs in = internal_column();
    in.use_forced_spacings = true;
    in.first_stud_spacing = "183";
    in.subsequent_stud_spacing = "227";
    ASSERT_TRUE(r.calculate(in));
    // The rounded value is written back into the input, so the field and the design agree on the
    // spacing that was used.
    EXPECT_EQ(in.first_stud_spacing, "180");
    EXPECT_EQ(in.subsequent_stud_spacing, "225");
    EXPECT_EQ(r.s.spacing_text, "180/225");
    // Below 5 mm a forced spacing would round to 0: refused, as the file reader refuses it.
    Command small;
    // A new Command but the same inputs, which already hold 225 as the second spacing, so the
    // first spacing is the one at fault.
    in.first_stud_spacing = "3";
    EXPECT_FALSE(small.calculate(in));
    EXPECT_EQ(small.texts(),
              std::vector<std::string>{"Please enter the forced stud distances as whole numbers of 5 mm or more."});
}

// An empty field is not an error to report: the press has no effect and no message.
// first_calculation stays true, so the next successful press still counts as the first.
TEST(CalculateCommand, RefusedByTheEnablingRuleDoesNothing) {
    Command r;
    MainInputs in = internal_column();
    in.bottom_cover = "";
    EXPECT_FALSE(r.calculate(in));
    EXPECT_TRUE(r.messages.messages.empty());
    EXPECT_FALSE(r.s.calculating);
    EXPECT_TRUE(r.s.first_calculation);
}

// Calls the rule directly, without a command. Each case edits a fresh copy of a complete input, so
// a refusal comes from that edit and not from an earlier case.
TEST(EnablingRule, IncompleteInputs) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a variable would no longer convert.
        void (*edit)(MainInputs&);
        bool allowed;
    } cases[] = {
        {"complete", [](MainInputs&) {}, true},
        {"no slab depth", [](MainInputs& in) { in.slab_depth = ""; }, false},
        {"decimal slab depth", [](MainInputs& in) { in.slab_depth = "300.5"; }, false},
        {"exponent size", [](MainInputs& in) { in.size_a = "6e2"; }, false},
        {"no load", [](MainInputs& in) { in.shear_load = ""; }, false},
        {"decimal load", [](MainInputs& in) { in.shear_load = "2400.5"; }, true},
        {"no areas with direct input", [](MainInputs& in) { in.t1_area = ""; }, false},
        {"spacings without direct input",
         [](MainInputs& in) {
             in.direct_area_input = false;
             in.t1_spacing = "150";
             in.t2_spacing = "150";
         },
         true},
        {"decimal spacing", [](MainInputs& in) { in.direct_area_input = false; in.t1_spacing = "150.5"; in.t2_spacing = "150"; }, false},
        {"moments empty",
         [](MainInputs& in) {
             in.use_load_factor = false;
             in.use_moments = true;
             in.moment_x = "10";
         },
         false},
        {"moments both zero",
         [](MainInputs& in) {
             // One zero is written "0.0" and the other "0", so the rule has to judge the number
             // and not the text.
             in.use_load_factor = false;
             in.use_moments = true;
             in.moment_x = "0.0";
             in.moment_y = "0";
         },
         false},
        {"one moment zero",
         [](MainInputs& in) {
             // One moment may be zero as long as the other is not; the pair is refused when both
             // are.
             in.use_load_factor = false;
             in.use_moments = true;
             in.moment_x = "0";
             in.moment_y = "20";
         },
         true},
        {"PT effect empty", [](MainInputs& in) { in.use_pt_effect = true; }, false},
        {"load reduction empty", [](MainInputs& in) { in.use_load_reduction = true; }, false},
        {"percentage empty", [](MainInputs& in) { in.reduce_by_percentage = true; }, false},
        {"link conversion without links", [](MainInputs& in) { in.link_conversion_mode = true; in.design_mode = false; }, false},
        {"link conversion with red link",
         [](MainInputs& in) {
             in.link_conversion_mode = true;
             in.design_mode = false;
             in.half_d_area = "300";
             in.u1_area = "400";
             in.red.insert("u2_links");
         },
         false},
    };
    for (const auto& c : cases) {
        MainInputs in = internal_column();
        c.edit(in);
        EXPECT_EQ(calc_button_rule(in, kSquare, kInternal).allowed, c.allowed) << c.what;
    }
    // A red reduction field with "By perimeter length" unticks the box.
    MainInputs in = internal_column();
    // The rule reports the untick as a flag in its result next to the refusal, and the caller is
    // told what to do with the box.
    in.reduce_by_length = true;
    in.red.insert("reduction_2");
    const CalcButtonRule rule = calc_button_rule(in, kSquare, kInternal);
    EXPECT_FALSE(rule.allowed);
    EXPECT_TRUE(rule.untick_perimeter_length);
    // The second size and edge distances count where the support has them.
    MainInputs rect = internal_column();
    // The same inputs are judged under different supports: a rectangle misses its second size and
    // an edge column its first edge distance. The value -50 then completes the edge column, so a
    // negative distance counts as filled in. An external corner still lacks the second distance.
    EXPECT_FALSE(calc_button_rule(rect, kRectangular, kInternal).allowed);
    EXPECT_FALSE(calc_button_rule(rect, kSquare, kEdge).allowed);
    rect.edge_distance_c = "-50";
    EXPECT_TRUE(calc_button_rule(rect, kSquare, kEdge).allowed);
    EXPECT_FALSE(calc_button_rule(rect, kSquare, kExternalCorner).allowed);
}

// Link areas are the count times the bar area: 8 x 78.54 = 628.32 mm² and 12 x 78.54 = 942.48 mm²
// for 10 mm links. They must be filled in before the press, because the enabling rule refuses link
// conversion while they are empty.
TEST(CalculateCommand, LinkConversionLaysOutTheRails) {
    Command r;
    MainInputs in = internal_column();
    in.link_conversion_mode = true;
    in.design_mode = false;
    in.half_d_diameter = "10", in.half_d_links = "8";
    in.u1_diameter = "10", in.u1_links = "12";
    in.u2_diameter = "10", in.u2_links = "12";
    // The main timer fills the link areas before any press.
    calculate_link_area(r.s, in);
    EXPECT_EQ(in.half_d_area, "628.32");
    r.calculate(in);
    // The empty check guards front(), which is undefined on an empty vector, in case the press
    // fails without a message.
    ASSERT_TRUE(r.ok) << (r.messages.messages.empty() ? "" : r.texts().front());
    EXPECT_EQ(in.half_d_area, "628.32");
    EXPECT_EQ(in.u1_area, "942.48");
    EXPECT_EQ(r.s.studs_per_rail, 3);
    EXPECT_EQ(r.s.status.colour, StatusColour::Amber);
    EXPECT_EQ(r.s.status.caption_code, "Rail code:");
    // Conversion lays out rails without the design checks, so the grid holds the effective depth
    // row and nothing after it.
    EXPECT_EQ(grid_rows(r.s.lines), (std::vector<std::string>{"d = 300 - 30 - 16/2 - 16/2 | 254.0 mm"}));
    EXPECT_TRUE(r.s.lines.buffer().empty());
}

// The order matters: the design with rails goes first, and its name, spacing text and rail count
// must all be gone after the light load of the second press.
TEST(CalculateCommand, ADesignWithoutRailsCarriesNoEarlierRailName) {
    Command r;
    MainInputs in = internal_column();
    ASSERT_TRUE(r.calculate(in));
    ASSERT_FALSE(r.s.rail_code.empty());
    MainInputs light = internal_column();
    light.shear_load = "500";
    r.calculate(light);
    EXPECT_EQ(r.s.rail_code, "");
    EXPECT_EQ(r.s.spacing_text, "");
    EXPECT_EQ(r.s.rails_per_location, 0);
}

// A design whose rails come too close has no result: it is withdrawn, with
// "No layout possible due to rails being too close", and writes no verdict
// into the status box; it must not show what an earlier design wrote there,
// with or without the withdrawal that an input change makes.
TEST(CalculateCommand, StatusBoxShowsNoEarlierDesignsVerdict) {
    Settings settings;
    settings.fyv = 460;
    // Builds the inputs from nothing instead of from internal_column(), so every number that
    // matters is in the call. The support is square (size b repeats size a) and the load is given
    // as Veff.
    const auto direct = [](const char* a, const char* h, const char* cover, const char* t1, const char* as1,
                           const char* t2, const char* as2, const char* fcu, const char* veff) {
        MainInputs in;
        in.size_a = a;
        in.size_b = a;
        in.size_b_visible = true;
        in.slab_depth = h;
        in.top_cover = in.bottom_cover = cover;
        in.fcu = fcu;
        in.t1_diameter = t1;
        in.t2_diameter = t2;
        in.direct_area_input = true;
        in.t1_area = as1;
        in.t2_area = as2;
        in.shear_load = veff;
        in.load_is_vt = false;
        in.load_is_veff = true;
        in.auto_stud_diameter = true;
        return in;
    };
    // Rails too close at a 200 mm wall end in a 600 mm slab.
    const MainInputs close_rails = direct("200", "600", "20", "20", "2010", "10", "400", "40", "993.53");
    // Sets shape and position on each call because the earlier designs run as square internal
    // columns on the same state. The inputs are copied first, since the command may write into
    // them.
    const auto design_too_close = [&](Command& r) {
        r.s.column_shape = kWall;
        r.s.column_position = kWallEnd;
        MainInputs in = close_rails;
        r.calculate(in, settings);
    };
    // A withdrawn box is painted blank, whatever colour it kept.
    const auto shown = [](const StatusBox& b) {
        // The captions and lines are compared even when the box is withdrawn, so leftover text is
        // caught although it would not be painted. The colour is left out in that case.
        return std::vector<std::string>{b.enabled ? std::to_string(static_cast<int>(b.colour)) : "withdrawn",
                                        b.caption_rails, b.caption_code, b.caption_spacing, b.line_1, b.line_2, b.line_3};
    };
    // The yardstick: the same design on a state that has seen no other. The loop below expects
    // exactly this box whatever came before.
    Command fresh;
    design_too_close(fresh);
    ASSERT_TRUE(fresh.s.rails_too_close);
    ASSERT_EQ(fresh.s.result_status, 5);
    ASSERT_EQ(fresh.s.status.line_2, "");
    EXPECT_FALSE(fresh.s.status.enabled);
    EXPECT_EQ(fresh.texts(), std::vector<std::string>{"No layout possible due to rails being too close"});

    struct Earlier {
        const char* name;
        MainInputs in;
        const char* line_2;  // what it leaves in the box
    } earlier[] = {
        {"rails", direct("400", "250", "25", "12", "1000", "12", "1000", "30", "900"), nullptr},
        {"greater than 8", direct("2500", "250", "25", "12", "1000", "12", "1000", "30", "2941"), "greater than 8"},
        {"failed face", direct("200", "250", "25", "12", "1000", "12", "1000", "30", "900"), "at column face"},
    };
    for (Earlier& e : earlier) {
        for (bool withdrawn : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (withdrawn ? ", withdrawn" : ""));
            Command r;
            r.s.column_shape = kSquare;
            r.s.column_position = kInternal;
            r.calculate(e.in, settings);
            if (e.line_2) ASSERT_EQ(r.s.status.line_2, e.line_2);
            else ASSERT_EQ(r.s.status.line_2, r.s.rail_code);
            // Does what an input change does between two presses; the other pass of the loop goes
            // straight from one design to the next.
            if (withdrawn) show_calculation_panels(r.s, false, e.in, settings);
            design_too_close(r);
            EXPECT_EQ(r.s.result_status, 5);
            EXPECT_EQ(shown(r.s.status), shown(fresh.s.status));
        }
    }
}

TEST(CalculateCommand, LengthsBeyondAKilometreAreRefused) {
    Command r;
    MainInputs in = internal_column();
    in.size_a = "999999999";
    EXPECT_FALSE(r.calculate(in));
    EXPECT_EQ(r.texts(), std::vector<std::string>{"\"a\" must lie between -1000000 and 1000000 mm."});
    EXPECT_EQ(r.s.lines.calc_row(), 0);
    // The design itself refuses them too, for callers that skip the command.
    DesignState s;
    // Called directly, the pass has no messages to speak through, so it returns false and leaves
    // the same sentence in pass_fault.
    EXPECT_FALSE(run_design_pass(s, DesignInputs{in, Settings{}}));
    EXPECT_EQ(s.pass_fault, "\"a\" must lie between -1000000 and 1000000 mm.");
}

// The values parse as valid doubles and fail by size alone. A case also ticks the option its field
// belongs to, and the message must name the field as the user sees it.
TEST(CalculateCommand, RealValuesBeyondTheirRangeAreRefusedByName) {
    struct Case {
        const char* says;
        void (*set)(MainInputs&);
    } cases[] = {
        {"\"Shear load:\" must lie between 0 and 1000000 kN.", [](MainInputs& in) { in.shear_load = "1e308"; }},
        {"\"PT effect\" must lie between -100 and 100 N/mm².", [](MainInputs& in) { in.use_pt_effect = true, in.pt_effect = "1e200"; }},
        {"\"Perimeter reductions: 3\" must lie between -1000000 and 1000000 mm.",
         [](MainInputs& in) { in.reduce_by_length = true, in.reduction_3 = "-1e9"; }},
        {"\"By percentage\" must lie between 0 and 100 %.", [](MainInputs& in) { in.reduce_by_percentage = true, in.reduction_percentage = "150"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Command r;
        MainInputs in = internal_column();
        c.set(in);
        EXPECT_FALSE(r.calculate(in));
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.says});
        // The reason is kept in the state as well as being shown, in the same words.
        EXPECT_EQ(r.s.no_result_reason, c.says);
        EXPECT_EQ(r.s.lines.calc_row(), 0);
    }
}
