#pragma once

#include <array>

#include "design/inputs.h"
#include "design/layout.h"
#include "design/layout_editing.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "ui/main_window/window_hooks.h"

namespace mavrel {

// The hand changes to a drawn layout as commands on the open calculation:
// what each button of the layout panels does to the state, with the window
// reached through its hooks only. Commands that return true changed what
// the calculation file keeps (the window marks the calculation modified).
struct LayoutCommand {
    DesignState& s;
    MainInputs& in;
    const Settings& settings;
    MessageSink& messages;
    WindowHooks& window;
};

// The redraw after a hand change: stud distances from the forced spacings
// (a field without a whole number above 0 takes the default), the rails as
// the user left them or solved again (Auto), placed, drawn, named, and the
// status box turned red or amber as the areas now fall short or suffice.
// `place_from_file` places the rails even while they came from a file.
void draw_forced_layout(const LayoutCommand& c, bool place_from_file = false);

enum class RailChange { Changed, Refused, Unchanged };
// One rail more on the side; refused ("Spacing error") when a spacing would
// fall below 3 x diameter + 40 mm, the spacings then those of the kept count.
// Nothing on a side the rail-group flags hold (nor a removal there).
RailChange add_rail(const LayoutCommand& c, Side side);
// One rail less; silently nothing on a side of one rail, when Auto would
// leave a spacing over 1.5 d, or while a stud perimeter holds one stud.
RailChange remove_rail(const LayoutCommand& c, Side side);
// Whether remove_rail would take a rail off the side (the window blocks its
// button where it would not).
bool rail_removable(const DesignState& s, Side side, const MainInputs& in);
// Another stud diameter on the same rails (nothing when it is the current one).
bool choose_stud_diameter(const LayoutCommand& c, int diameter);
// Auto ticked or unticked after a calculation: the layout follows.
bool auto_diameter_clicked(const LayoutCommand& c);
// Corner 0 top left, 1 top right, 2 bottom left, 3 bottom right.
bool rotate_corner(const LayoutCommand& c, int corner);
// "Use forced spacings" clicked: empty spacing fields get the largest
// allowed values (in.first_stud_spacing, in.subsequent_stud_spacing, for the
// window to show), then the redraw.
bool forced_spacings_clicked(const LayoutCommand& c);
// The minimum layout: two studs a rail, rails by the spacing rule alone.
void apply_minimum_layout(const LayoutCommand& c);

// View commands: no effect on the design.
void zoom_in(DesignState& s, int image_height);
void zoom_out(DesignState& s, int image_height);
void move_view(DesignState& s, int dx, int dy);
void reset_view(DesignState& s, int image_width, int image_height);

// The studs editor's OK: the removed counts (already checked) into the
// state, the area table again, the result texts and the verdict.
void apply_studs_editor(const LayoutCommand& c, const std::array<int, kEditorRows>& removed);

// The perimeter reductions the design would take, refused when one is
// negative or not below its perimeter's length; "" when they stand or are
// not in use.
std::string perimeter_reduction_fault(const DesignState& s, const MainInputs& in, const Settings& settings);

}  // namespace mavrel
