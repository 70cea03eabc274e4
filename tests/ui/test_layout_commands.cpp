/*
 * Runs the layout commands straight on a DesignState, without a main window. Designed calculates
 * an internal column first; each command() then bundles its state, inputs, settings, messages and
 * window, and the tests read the effects back from those same members. A command answers through
 * its return value, the recorded captions and the redraw count, so a refusal has to show in all
 * three. Commands build on each other within a test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "../design/design_fixture.h"
#include "design/layout.h"
#include "drawing/drawing_state.h"
#include "drawing/layout_driver.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/layout_commands.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// Counts the window's redraws, so that a refused command is seen to draw nothing.
struct CountingWindow : WindowHooks {
    // Both drawing hooks raise this one count, so a command that called the two of them would show
    // as two redraws.
    int redraws = 0, studs_editor = 0;
    void redraw_layout() override { ++redraws; }
    void paint_layout() override { ++redraws; }
    void show_studs_editor() override { ++studs_editor; }
};

struct Designed {
    DesignState s;
    MainInputs in = internal_column();
    Settings settings;
    RecordingMessages messages;
    CountingWindow window;

    // Messages and redraws are emptied after the calculation, so that the tests count from zero
    // what their own commands cause. studs_editor is not reset.
    Designed() {
        EXPECT_TRUE(calculate_command(s, in, settings, messages, window));
        messages.messages.clear();
        window.redraws = 0;
    }
    LayoutCommand command() { return LayoutCommand{s, in, settings, messages, window}; }
    // Captions in the order they were reported. Comparing the whole vector checks the number of
    // messages as well as their wording.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.caption);
        return out;
    }
};

TEST(RailsByHand, AddUntilTheSpacingErrorThenTheSpacingsOfTheKeptCount) {
    Designed r;
    const int start = r.s.rails_top;
    int added = 0;
    RailChange change = RailChange::Changed;
    // The loop ends on the first answer other than Changed; the check after it tells Refused from
    // Unchanged. The limit of 100 keeps a command that never refuses from looping for ever.
    while ((change = add_rail(r.command(), Side::Top)) == RailChange::Changed) {
        ++added;
        ASSERT_LT(added, 100);
        EXPECT_TRUE(r.s.rails_changed_by_user);
        EXPECT_FALSE(r.s.layout_from_file);
    }
    EXPECT_EQ(change, RailChange::Refused);
    EXPECT_GT(added, 0);
    EXPECT_EQ(r.s.rails_top, start + added);
    EXPECT_EQ(r.captions(), std::vector<std::string>{"Spacing error"});
    // One redraw for each rail added and none for the refused attempt.
    EXPECT_EQ(r.window.redraws, added);
    // The stored spacings belong to the rails that stand.
    const RailSpacings kept = rail_spacings_for(r.s, rails_of(r.s));
    // The refused attempt worked with one rail more, so its narrower gap must not stay in the
    // state. The gap kept is at least 3 d + 40, which is 70 for a 10 mm stud.
    EXPECT_EQ(r.s.rail_gap_top, kept.rail_gap_top);
    EXPECT_GE(r.s.rail_gap_top, 3 * r.s.stud_diameter + 40);
    EXPECT_FALSE(r.s.quiet_mode);
}

TEST(RailsByHand, RemoveUntilRefusedAndTheVerdictFollows) {
    Designed r;
    r.in.auto_stud_diameter = false;  // without Auto the 1.5 d spacing never refuses
    int removed = 0;
    while (remove_rail(r.command(), Side::Bottom) == RailChange::Changed) ++removed;
    EXPECT_EQ(r.s.rails_bottom, 1);
    EXPECT_GT(removed, 0);
    EXPECT_TRUE(r.messages.messages.size() <= 1u);  // at most the one "Area error"
    // Fewer rails: the status box says whether the areas still suffice.
    if (!r.s.areas_sufficient) {
        EXPECT_EQ(r.s.status.colour, StatusColour::Red);
    }
    // One rail on a side puts the spacing over the limit. That alone turns the box red and
    // switches the DXF output off, even where the areas suffice.
    EXPECT_FALSE(r.s.spacing_within_limit);
    EXPECT_EQ(r.s.status.colour, StatusColour::Red);
    EXPECT_FALSE(r.s.view.dxf_enabled);
    // A side of one rail keeps it.
    EXPECT_EQ(remove_rail(r.command(), Side::Bottom), RailChange::Unchanged);
    // Adding them back brings the amber box back.
    while (r.s.rails_bottom < r.s.rails_top) ASSERT_EQ(add_rail(r.command(), Side::Bottom), RailChange::Changed);
    EXPECT_TRUE(r.s.areas_sufficient);
    EXPECT_EQ(r.s.status.colour, StatusColour::Amber);
}

TEST(RailsByHand, AutoRefusesARemovalOverOneAndAHalfDepthsAndOneStudPerimeters) {
    Designed r;
    ASSERT_TRUE(r.in.auto_stud_diameter);
    // The removal in the condition is all the work. With Auto on it stops while the gap is still
    // within 1.5 d, so more than one rail is left.
    while (remove_rail(r.command(), Side::Left) == RailChange::Changed) {
    }
    EXPECT_GT(r.s.rails_left, 1);
    EXPECT_LE(r.s.rail_gap_left, 1.5 * r.s.effective_depth);

    Designed one;
    one.in.auto_stud_diameter = false;
    // With Auto off the spacing cannot be what stops the removal, so Unchanged here comes from the
    // single stud set at index 2.
    one.s.studs_per_perimeter[2] = 1;
    const int before = one.s.rails_right;
    EXPECT_EQ(remove_rail(one.command(), Side::Right), RailChange::Unchanged);
    EXPECT_EQ(one.s.rails_right, before);
}

TEST(ForcedLayout, FieldsWithoutAWholeNumberTakeTheDefaultSpacing) {
    Designed r;
    r.in.use_forced_spacings = true;
    r.in.first_stud_spacing = "90";
    r.in.subsequent_stud_spacing = "abc";
    ASSERT_TRUE(forced_spacings_clicked(r.command()));
    EXPECT_EQ(r.s.first_stud_distance, 90);
    EXPECT_EQ(r.s.stud_spacing, default_stud_spacing(r.s.effective_depth));
    // The first distance counts at both ends of the rail, with one spacing fewer than studs
    // between them: three studs 190 apart would give 2 * 90 + 2 * 190 = 560.
    EXPECT_EQ(r.s.rail_length, 2 * 90 + (r.s.studs_per_rail - 1) * r.s.stud_spacing);

    // Empty fields are filled with the largest spacings (d = 254: 125 and 190).
    Designed e;
    e.in.use_forced_spacings = true;
    ASSERT_TRUE(forced_spacings_clicked(e.command()));
    // The command writes the spacings it filled in back into the inputs as text, not only into the
    // state.
    EXPECT_EQ(e.in.first_stud_spacing, "125");
    EXPECT_EQ(e.in.subsequent_stud_spacing, "190");
    EXPECT_EQ(e.s.spacing_text, "125/190");
}

TEST(ForcedLayout, NothingBeforeTheFirstCalculation) {
    DesignState s;
    MainInputs in = internal_column();
    Settings settings;
    RecordingMessages messages;
    CountingWindow window;
    in.use_forced_spacings = true;
    const LayoutCommand c{s, in, settings, messages, window};
    // Without a calculated layout both commands return false, draw nothing and leave the empty
    // spacing field empty, although forced spacings are ticked.
    EXPECT_FALSE(forced_spacings_clicked(c));
    EXPECT_FALSE(auto_diameter_clicked(c));
    EXPECT_EQ(window.redraws, 0);
    EXPECT_EQ(in.first_stud_spacing, "");
}

TEST(StudDiameter, AnotherDiameterKeepsTheRailsAndRechecksTheAreas) {
    Designed r;
    const SideRails rails = rails_of(r.s);
    const int chosen = r.s.stud_diameter;
    // Choosing the diameter that already stands is no change: false, and no redraw. The next step
    // therefore needs a calculation that chose something other than 10.
    EXPECT_FALSE(choose_stud_diameter(r.command(), chosen));
    EXPECT_EQ(r.window.redraws, 0);
    ASSERT_TRUE(choose_stud_diameter(r.command(), 10));
    EXPECT_EQ(r.s.stud_diameter, 10);
    // A new diameter sets layout_from_file, whereas adding a rail by hand leaves it false.
    EXPECT_TRUE(r.s.layout_from_file);
    EXPECT_EQ(rails_of(r.s).top, rails.top);
    EXPECT_EQ(rails_of(r.s).right, rails.right);
    if (!r.s.areas_sufficient) {
        EXPECT_EQ(r.s.status.colour, StatusColour::Red);
        EXPECT_EQ(r.captions(), std::vector<std::string>{"Area error"});
    }
    ASSERT_TRUE(choose_stud_diameter(r.command(), chosen));
    EXPECT_TRUE(r.s.areas_sufficient);
    EXPECT_EQ(r.s.status.colour, StatusColour::Amber);
}

TEST(LayoutView, ZoomMoveAndReset) {
    Designed r;
    set_drawing_scale(r.s, LayoutImageKind::Main, kMainImageSize);
    const double fitted = r.s.drawing_scale;
    // A hundred steps run well past the limit, so the factor has to stop at kMaxZoomFactor and the
    // scale at the fitted scale times that factor.
    for (int i = 0; i < 100; ++i) zoom_in(r.s, kMainImageSize);
    EXPECT_NEAR(r.s.zoom_factor, kMaxZoomFactor, 1e-9);
    EXPECT_NEAR(r.s.drawing_scale, fitted * kMaxZoomFactor, 1e-9);
    move_view(r.s, kMoveStep, -kMoveStep);
    EXPECT_TRUE(r.s.view_moved);
    reset_view(r.s, kMainImageSize, kMainImageSize);
    EXPECT_EQ(r.s.zoom_factor, 1.0);
    EXPECT_EQ(r.s.drawing_origin_x, 184);
    EXPECT_EQ(r.s.drawing_origin_y, 184);
    EXPECT_TRUE(r.s.view_moved);  // Reset keeps it
    EXPECT_DOUBLE_EQ(r.s.drawing_scale, fitted);
    // An internal corner shifts up and to the left by half a rail at the
    // scale shown before the reset.
    DesignState corner = r.s;
    corner.column_position = kInternalCorner;
    corner.drawing_scale = 0.2;
    corner.rail_length = 700;
    reset_view(corner, kMainImageSize, kMainImageSize);
    // Half of 700 at scale 0.2 is 70, so both origins end at 114.
    EXPECT_EQ(corner.drawing_origin_x, 184 - 70);
    EXPECT_EQ(corner.drawing_origin_y, 184 - 70);
}

TEST(CornerAndMinimum, RotationRedrawsAndTheMinimumLayoutHasTwoStuds) {
    Designed r;
    // Index 3 is accepted and 4 is turned down with false. The single redraw is counted before the
    // minimum layout is applied.
    ASSERT_TRUE(rotate_corner(r.command(), 3));
    EXPECT_TRUE(r.s.side_rotation[3]);
    EXPECT_EQ(r.window.redraws, 1);
    EXPECT_FALSE(rotate_corner(r.command(), 4));

    apply_minimum_layout(r.command());
    EXPECT_TRUE(r.s.minimum_layout_applied);
    EXPECT_EQ(r.s.studs_per_rail, 2);
    EXPECT_EQ(r.s.status.caption_rails, "No of rails:");
    EXPECT_EQ(r.s.rail_code.size(), 12u);
}

TEST(PerimeterReductionsInTheCommand, NegativeOrWholeReductionsRefusedNamingTheRow) {
    // Only the settings of this fixture are used; the calculations run on the separate state and
    // inputs below.
    Designed r;
    MainInputs in = internal_column();
    in.reduce_by_length = true;
    in.reduction_2 = "-100";  // row 2
    DesignState s;
    RecordingMessages messages;
    WindowHooks window;
    EXPECT_FALSE(calculate_command(s, in, r.settings, messages, window));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "Perimeter reduction 2 is negative: a reduction must not lengthen the perimeter.");
    in.reduction_2 = "";
    // The face is 4 x 600 = 2400 mm, so a reduction equal to the whole length is refused too, not
    // only a longer one.
    in.reduction_0 = "2400";  // the whole column face of a 600 mm column
    messages.messages.clear();
    EXPECT_FALSE(calculate_command(s, in, r.settings, messages, window));
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind from position 0 gives 0 only if the text begins with these words; the rest of the
    // message is left open.
    EXPECT_EQ(messages.messages[0].text.rfind("Perimeter reduction 0 (2400.0 mm)", 0), 0u);
    // Unticked, the same fields are not read.
    in.reduce_by_length = false;
    EXPECT_TRUE(calculate_command(s, in, r.settings, messages, window));
}

TEST(StudsEditorCommand, RemovedStudsShowAmberOrRed) {
    Designed r;
    ASSERT_EQ(r.s.status.colour, StatusColour::Amber);
    const auto full = full_studs_per_row(r.s);
    std::array<int, kEditorRows> removed{};
    // The array holds the studs taken off in each row, not those that remain, so the table's first
    // row must show full[0] - 1.
    removed[0] = 1;
    apply_studs_editor(r.command(), removed);
    EXPECT_TRUE(r.s.studs_modified_by_user);
    EXPECT_TRUE(r.s.view.studs_modified_note);
    EXPECT_EQ(r.s.area_table.cells[0][1], std::to_string(full[0] - 1));
    EXPECT_TRUE(r.s.areas_sufficient);
    EXPECT_EQ(r.s.status.colour, StatusColour::Amber);
    EXPECT_EQ(r.messages.messages.back().text, "Area provided is still sufficient.");

    removed = full;  // every stud in a dead zone
    apply_studs_editor(r.command(), removed);
    EXPECT_FALSE(r.s.areas_sufficient);
    EXPECT_EQ(r.s.status.colour, StatusColour::Red);
    EXPECT_EQ(r.messages.messages.back().caption, "Area error");
    EXPECT_FALSE(r.s.view.dxf_enabled);
}

}  // namespace
