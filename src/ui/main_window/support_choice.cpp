/*
 * Turns the choice of a support shape and position into the design state and brings the buttons,
 * pages and help picture into line with it. A shape choice stores the shape first and then goes
 * through choose_position, because the position handlers branch on the stored shape. Columns and
 * walls share the position buttons but have their own position codes, which are translated when
 * the shape changes. Each completed change withdraws the result and marks the calculation
 * modified.
 */
#include "ui/main_window/support_choice.h"

#include <QStringList>
#include <string>

#include "design/messages.h"
#include "design/support_rules.h"
#include "ui/main_window/help_pictures.h"
#include "ui/main_window/input_shell.h"
#include "ui/main_window/support_buttons.h"
#include "ui/pages/design_input_page.h"
#include "ui/pages/general_page.h"

namespace mavrel::ui {

SupportChoice::SupportChoice(SupportButtons& buttons, DesignState& state, InputShell& shell, MessageSink& messages,
                             GeneralPage& general, DesignInputPage& design, HelpPictures& help, QObject* parent)
    : QObject(parent),
      buttons_(buttons),
      state_(state),
      shell_(shell),
      messages_(messages),
      general_(general),
      design_(design),
      help_(help) {
    connect(&buttons_, &SupportButtons::shape_clicked, this, &SupportChoice::choose_shape);
    connect(&buttons_, &SupportButtons::position_clicked, this, &SupportChoice::choose_position);
    connect(&buttons_, &SupportButtons::logo_double_clicked, this, &SupportChoice::test_input_wanted);
}

void SupportChoice::support_changed() {
    shell_.check_calc_button();
    shell_.withdraw_result();
    shell_.mark_modified();
}

// Does nothing until the window is shown, so choices made by the program before that do not move
// the focus.
void SupportChoice::focus_first_size() {
    if (shell_.window_shown()) general_.focus_first_size();
}

void SupportChoice::closing_steps() {
    support_changed();
    focus_first_size();
}

// Both conditions are needed: outside the Design mode the limit on the wall return has no effect
// on the size fields.
bool SupportChoice::width_only_wall() const { return shell_.design_mode() && shell_.settings().limit_wall_return; }

void SupportChoice::wall_captions() { general_.show_wall_sizes(width_only_wall()); }

void SupportChoice::column_shape_handler(int shape) {
    general_.show_column_sizes();
    shell_.show_page(1);
    state_.column_shape = static_cast<std::uint8_t>(shape);
    buttons_.show_shape(shape);
    support_changed();
    // Still the position of the former shape. Coming from a wall, kWallEnd becomes kInternal,
    // kWallEdge becomes kInternalCorner and kWallCorner falls through to kEdge. The two corner
    // cases never raise the moment question, as they do not start from kInternal or kEdge.
    const int p = state_.column_position;
    if (p == kInternal || p == kWallEnd) choose_position(kInternal);
    else if (p == kInternalCorner || p == kWallEdge) choose_position(kInternalCorner);
    else if (p == kExternalCorner) choose_position(kExternalCorner);
    else choose_position(kEdge);
    focus_first_size();
}

void SupportChoice::choose_shape(int shape) {
    switch (shape) {
    case kSquare:
    case kCircular:
    case kRectangular: column_shape_handler(shape); break;
    case kWall: wall_shape_handler(); break;
    default: break;
    }
}

// Always starts at the wall end, whatever the position was before. The shape must be stored before
// choose_position, or kInternal would be taken as a column position.
void SupportChoice::wall_shape_handler() {
    wall_captions();
    general_.hide_edge_distances();
    shell_.show_page(1);
    state_.column_shape = kWall;
    buttons_.show_shape(kWall);
    support_changed();
    focus_first_size();
    choose_position(kInternal);
}

void SupportChoice::fill_load_factors(int position) {
    const bool corner_or_edge = position != kInternal && position != kWallEnd;
    const QStringList items = {corner_or_edge ? "1.25" : "1.15", "1.40"};
    const int selected = (position == kEdge || position == kWallEdge) ? 1 : 0;
    design_.offer_load_factors(items, selected);
}

// True lets the change go on. The question comes only when moments are chosen and the support
// leaves kInternal or kEdge; callers ask before touching the state, so a refusal leaves the
// position and buttons as they were.
bool SupportChoice::moment_warning(const char* corner) {
    const int p = state_.column_position;
    if ((p != kInternal && p != kEdge) || !design_.moments_chosen()) return true;
    const std::string text = std::string("Please be aware by switching to an ") + corner +
                             " corner condition\n\r- moment values are not required and will be removed.";
    return messages_.question("Warning", text, MessageSink::Buttons::OkCancel, MessageIcon::Warning) ==
           MessageSink::Answer::Yes;
}

// Position and button differ at a wall: kWallEdge, for example, is stored while the
// kInternalCorner button is marked.
void SupportChoice::set_position(int position, int button) {
    fill_load_factors(position);
    shell_.show_page(1);
    state_.column_position = static_cast<std::uint8_t>(position);
    buttons_.show_position_button(button);
    // The picture on show follows the support, wherever the focus is (a
    // question asked on the way, or the first size already entered, makes
    // no new entry into the field).
    if (state_.view.help_panel_visible) help_.show_support_picture();
    else help_.put_support_picture();
}

void SupportChoice::choose_position(int position) {
    switch (position) {
    case kInternal: internal_position_handler(); break;
    case kInternalCorner: internal_corner_position_handler(); break;
    case kExternalCorner: external_corner_position_handler(); break;
    case kEdge: edge_position_handler(); break;
    default: break;
    }
}

// The numbers follow the buttons' object names, not their order on screen: 8 is the edge button,
// which stands second in the strip.
void SupportChoice::press_support_button(int number) {
    switch (number) {
    case 1: choose_shape(kSquare); break;
    case 2: choose_shape(kCircular); break;
    case 3: choose_shape(kRectangular); break;
    case 4: choose_shape(kWall); break;
    case 5: choose_position(kInternal); break;
    case 6: choose_position(kInternalCorner); break;
    case 7: choose_position(kExternalCorner); break;
    case 8: choose_position(kEdge); break;
    default: break;
    }
}

void SupportChoice::internal_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        // At a wall the internal button stands for the wall end, which allows moments and has no
        // edge distance C.
        set_position(kWallEnd, kInternal);
        general_.show_edge_distance_c(false);
        shell_.check_calc_button();
        shell_.withdraw_result();
        design_.allow_moments(true);
        shell_.mark_modified();
        focus_first_size();
        help_.put_support_picture();
        return;
    }
    design_.allow_moments(true);
    set_position(kInternal, kInternal);
    closing_steps();
}

void SupportChoice::internal_corner_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        design_.allow_moments(false);
        set_position(kWallEdge, kInternalCorner);
        // Of the three wall positions, only the wall edge shows edge distance C.
        general_.show_edge_distance_c(true);
        closing_steps();
        return;
    }
    if (!moment_warning("internal")) return;
    set_position(kInternalCorner, kInternalCorner);
    support_changed();
    design_.allow_moments(false);
    focus_first_size();
}

void SupportChoice::external_corner_position_handler() {
    if (!moment_warning("external")) return;
    set_position(kExternalCorner, kExternalCorner);
    support_changed();
    design_.allow_moments(false);
    focus_first_size();
}

void SupportChoice::edge_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        design_.allow_moments(false);
        // The edge button stands for the wall corner here; the wall edge belongs to the internal
        // corner button.
        set_position(kWallCorner, kEdge);
        general_.show_edge_distance_c(false);
        closing_steps();
        return;
    }
    design_.allow_moments(true);
    set_position(kEdge, kEdge);
    closing_steps();
}

}  // namespace mavrel::ui
