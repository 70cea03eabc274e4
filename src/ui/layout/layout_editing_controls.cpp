// The main window's layout panels, the minimum layout and records view
// commands, and the windows they open.

#include "ui/layout/layout_editing_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "design/flag_guard.h"
#include "design/settings.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "ui/commands/command_rules.h"
#include "ui/layout/layout_panel.h"
#include "ui/main_window/main_form.h"
#include "ui/main_window/output_commands.h"
#include "ui/pages/perimeter_reduction_controls.h"
#include "ui/commands/results_display.h"
#include "ui/layout/studs_editor_window.h"
#include "ui/common/widget_setters.h"
#include "ui/layout/worst_case_window.h"

namespace mavrel::ui {

// Corner buttons and forced spacing edits are not connected here; they come in through the public
// methods.
LayoutEditingControls::LayoutEditingControls(MainForm& form)
    : QObject(&form),
      form_(form),
      reductions_(std::make_unique<PerimeterReductionControls>(form)) {
    connect_view_buttons();
    connect_layout_panels();
    connect_commands();
}

// The two windows are made when first needed: start-up and batch runs,
// which never show them, build neither.
StudsEditorWindow& LayoutEditingControls::studs_editor() {
    if (!studs_editor_) {
        studs_editor_ = std::make_unique<StudsEditorWindow>(form_.messages(), &form_);
        // The counts are captured by reference, which holds because run() calls the command before
        // it returns. Returning true marks the calculation as modified.
        studs_editor_->on_accept = [this](const std::array<int, kEditorRows>& removed) {
            run([&removed](const LayoutCommand& c) {
                apply_studs_editor(c, removed);
                return true;
            });
        };
        studs_editor_->on_create_dxf = [this](QWidget* editor, MessageSink& messages) {
            form_.output_commands().create_studs_editor_dxf(editor, messages);
        };
    }
    return *studs_editor_;
}

WorstCaseWindow& LayoutEditingControls::worst_case() {
    if (!worst_case_) {
        worst_case_ = std::make_unique<WorstCaseWindow>(form_.messages(), &form_);
        worst_case_->on_load = [this](const QString& load, const QString& mx, const QString& my) {
            load_worst_case(load, mx, my);
        };
    }
    return *worst_case_;
}

// Defined here, where the window classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
LayoutEditingControls::~LayoutEditingControls() = default;

// The fields are filled before the snapshot is taken, so the panels are shown from the new load
// and not from the one before it.
void LayoutEditingControls::load_worst_case(const QString& load, const QString& mx, const QString& my) {
    // The design takes the case as the window weighed it: the load as Vt with
    // its moments, never a load factor on it (which could be less).
    form_.design_page().load_worst_case(load, mx, my, moments_allowed(form_.state().column_position));
    // A result on show was made from another load.
    show_calculation_panels(form_.state(), false, form_.snapshot(), form_.settings());
    form_.show_results();
    form_.draw_input_preview();
    form_.set_calculation_modified(true);
    form_.check_calc_button();
    form_.mark_changed();
}

// The frame around each layout command: snapshot, command, field texts back to the window, then
// the results. The command's return value decides only whether the calculation is marked as
// modified; the window is shown again either way, so a refused change also puts the controls back
// in step with the state.
template <class Command>
void LayoutEditingControls::run(Command&& command) {
    MainInputs in = form_.snapshot();
    const LayoutCommand c{form_.state(), in, form_.settings(), form_.messages(), form_.window_hooks()};
    const bool modified = command(c);
    form_.apply_field_texts(in);
    if (modified) form_.set_calculation_modified(true);
    form_.show_results();
}

bool LayoutEditingControls::layout_on_show() { return layout_commands_live(form_.state()); }

// The holes overlay comes second because it clears the picture and paints it again from the origin
// and scale of the current view.
void LayoutEditingControls::redraw_view() {
    form_.window_hooks().redraw_layout();
    if (form_.voids_page().void_applied()) form_.window_hooks().draw_holes_overlay();
    form_.mark_changed();
}

void LayoutEditingControls::connect_view_buttons() {
    // A move changes only the view values in the state, then one redraw follows for all seven.
    // Moves are signed steps along x or y, so left is a negative x step and down a positive y
    // step.
    connect(&form_.layout_panel(), &LayoutPanel::view_move_clicked, this, [this](LayoutPanel::ViewMove move) {
        if (!layout_on_show()) return;
        DesignState& s = form_.state();
        const int w = form_.layout_panel().picture().width(), h = form_.layout_panel().picture().height();
        switch (move) {
        case LayoutPanel::ZoomIn: zoom_in(s, h); break;
        case LayoutPanel::ZoomOut: zoom_out(s, h); break;
        case LayoutPanel::MoveLeft: move_view(s, -kMoveStep, 0); break;
        case LayoutPanel::MoveRight: move_view(s, kMoveStep, 0); break;
        case LayoutPanel::MoveUp: move_view(s, 0, -kMoveStep); break;
        case LayoutPanel::MoveDown: move_view(s, 0, kMoveStep); break;
        case LayoutPanel::ResetView: reset_view(s, w, h); break;
        }
        redraw_view();
    });
}

void LayoutEditingControls::connect_layout_panels() {
    LayoutPanel& panel = form_.layout_panel();
    // Only RailChange::Changed counts as a modification; any other outcome refreshes the window
    // without marking the calculation.
    connect(&panel, &LayoutPanel::rail_clicked, this, [this](Side side, bool add) {
        if (!layout_on_show()) return;
        run([side, add](const LayoutCommand& c) {
            return (add ? add_rail(c, side) : remove_rail(c, side)) == RailChange::Changed;
        });
    });
    connect(&panel, &LayoutPanel::stud_diameter_clicked, this, [this](int diameter) {
        // Refused, the chosen button goes back to the design's diameter.
        if (!layout_on_show()) return form_.show_results();
        run([diameter](const LayoutCommand& c) { return choose_stud_diameter(c, diameter); });
    });
    connect(&panel, &LayoutPanel::auto_diameter_toggled, this, [this] {
        if (!layout_on_show()) return;
        run([](const LayoutCommand& c) { return auto_diameter_clicked(c); });
    });
    connect(&panel, &LayoutPanel::forced_spacings_toggled, this, [this] {
        if (!layout_on_show()) return;
        // While this is set, forced_spacing_edited() stops before its own run(), so a field text
        // set during the command does not start a second command inside the first.
        const FlagGuard filling(filling_forced_spacings_, true);
        run([](const LayoutCommand& c) { return forced_spacings_clicked(c); });
        form_.check_calc_button();
    });
}

void LayoutEditingControls::connect_commands() {
    // Returns false, so choosing the minimum layout does not by itself mark the calculation as
    // modified through run().
    const auto minimum = [this] {
        run([](const LayoutCommand& c) {
            apply_minimum_layout(c);
            return false;
        });
    };
    connect(&form_, &MainForm::minimum_layout_wanted, this, minimum);
    connect(&form_, &MainForm::records_wanted, this, [this] {
        DesignState& s = form_.state();
        // The choice flips even when no layout is on show; only the redraw depends on one.
        s.records_view = !s.records_view;
        if (!layout_on_show()) return;
        run([](const LayoutCommand& c) {
            draw_forced_layout(c);
            return false;
        });
    });
    connect(&form_, &MainForm::worst_case_wanted, this, &LayoutEditingControls::open_worst_case);
    // The Update button passes true, which keeps the counts in the state instead of working them
    // out from the length fields.
    connect(&form_.voids_page(), &VoidsPage::update_requested, this, [this] { open_studs_editor(true); });
}

void LayoutEditingControls::rotate_corner_button(int button) {
    // The buttons stand top left, bottom left, bottom right, top right.
    static constexpr int corner_flag[4] = {0, 2, 3, 1};
    // The range test comes before the table is read. Button 1, bottom left, becomes flag 2, and
    // button 3, top right, becomes flag 1.
    if (button < 0 || button > 3 || !layout_on_show()) return;
    run([button](const LayoutCommand& c) { return rotate_corner(c, corner_flag[button]); });
}

// Runs on every text change, so it passes through stages: mark the field, refresh the calculation
// button, limit the value, then redraw. The first two happen without a layout too; the rest needs
// one on show.
void LayoutEditingControls::forced_spacing_edited(LayoutPanel::ForcedSpacing field) {
    DesignState& s = form_.state();
    if (s.quiet_mode) return;
    LayoutPanel& panel = form_.layout_panel();
    const std::string text = panel.forced_spacing_text(field).toStdString();
    const bool valid = field_valid(field_of_control(LayoutPanel::forced_spacing_name(field)), text);
    // An empty field gives no message, so clearing it to type a new value is not interrupted.
    if (!text.empty() && !valid) {
        form_.messages().show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        panel.mark_forced_spacing(field, true);
    } else if (valid) {
        panel.mark_forced_spacing(field, false);
    }
    form_.check_calc_button();
    if (!layout_on_show()) return;
    // Each field has its own limit as a share of the effective depth: one for the first stud, one
    // for the studs after it.
    const double share = field == LayoutPanel::FirstStud ? kFirstStudShare : kSubsequentStudShare;
    if (valid) {
        // A value over the limit is replaced by the limit. That sets the text again, which calls
        // this method a second time with the allowed value, so the outer call must return here or
        // the layout would be drawn twice.
        const ForcedSpacingCheck check = check_forced_spacing(text, s.effective_depth, share, form_.design_mode());
        if (check.capped_to) {
            form_.messages().show("Error", forced_spacing_limit_message(share), MessageIcon::Warning);
            panel.set_forced_spacing(field, QString::number(*check.capped_to));  // its own change draws the layout
            return;
        }
    }
    form_.set_calculation_modified(true);
    // The toggle handler that set this flag is already inside a run() and shows the result itself.
    if (filling_forced_spacings_) return;
    run([](const LayoutCommand& c) {
        show_calculation_panels(c.s, true, c.in, c.settings);
        draw_forced_layout(c);
        return true;
    });
}

void LayoutEditingControls::reduction_edited(int index) { reductions_->reduction_edited(index); }

void LayoutEditingControls::percentage_edited() { reductions_->percentage_edited(false); }

// The proposal has three sources. A ticked percentage that reads as a whole number wins, even when
// Update was pressed. Otherwise, in length mode without Update, the counts come from the nine
// reduction fields. In the remaining cases, including a percentage that cannot be read, the counts
// held in the state stay. The state itself is only read here; it changes when the editor accepts.
void LayoutEditingControls::open_studs_editor(bool update_pressed) {
    const DesignState& s = form_.state();
    const MainInputs in = form_.snapshot();
    const auto full = full_studs_per_row(s);
    // The editor's rows start at the first perimeter: row 0 takes entry 1 of the state's array,
    // and entry 0 is left out.
    std::array<int, kEditorRows> proposed{};
    for (int k = 0; k < kEditorRows; ++k)
        proposed[static_cast<std::size_t>(k)] = s.studs_removed_per_perimeter[static_cast<std::size_t>(k + 1)];
    const auto percent = parse_whole_number(in.reduction_percentage);
    if (in.reduce_by_percentage && percent) {
        proposed = removed_from_percentage(full, *percent, s.studs_per_rail);
    } else if (!in.reduce_by_percentage && !update_pressed) {
        // Without a support to measure against, no lengths can be turned into studs, and the
        // proposal is zero removed in each row.
        const auto support = reduction_support(in, s.column_shape, s.column_position, s.effective_depth,
                                               form_.settings().limit_wall_return);
        std::array<std::optional<double>, 9> reductions{};
        // Index 0 is the column face and 1 to 8 are the perimeters. A field that holds no number
        // stays an empty optional, distinct from a reduction of zero.
        for (int i = 0; i <= 8; ++i) reductions[static_cast<std::size_t>(i)] = parse_number(in.reduction_field(i));
        proposed = support ? removed_from_lengths(full, reductions, reduction_u_values(*support))
                           : std::array<int, kEditorRows>{};
    }
    studs_editor().open_for(proposed, full, s.studs_per_rail, &form_);
}

void LayoutEditingControls::open_worst_case() {
    const MainInputs in = form_.snapshot();
    // The order here is the order of the window's text fields, since the loop pairs them by index;
    // the list must not be shorter than start.texts. The pointers refer to the local snapshot, so
    // the texts are copied before it goes.
    const std::string* from[] = {&in.slab_depth,  &in.top_cover, &in.bottom_cover, &in.t1_diameter,
                                 &in.t2_diameter, &in.size_a,    &in.size_b,       &in.edge_distance_c};
    WorstCaseWindow::Start start;
    for (std::size_t i = 0; i < start.texts.size(); ++i) start.texts[i] = QString::fromStdString(*from[i]);
    const DesignState& s = form_.state();
    start.shape = s.column_shape;
    // Internal gives 0, edge gives 1, and each other position gives -1.
    start.location = s.column_position == kInternal ? 0 : s.column_position == kEdge ? 1 : -1;
    worst_case().open_with(start);
}

}  // namespace mavrel::ui
