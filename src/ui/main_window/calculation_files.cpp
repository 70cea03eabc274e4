// The main window's calculation files: opening a file into the window, saving
// the open calculation, and the batch runs of the command line.

#include "ui/main_window/calculation_files.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include "ui/program/app_context.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/command_rules.h"
#include "design/buffer_file.h"
#include "design/design.h"
#include "design/disk_files.h"
#include "design/layout.h"
#include "design/link_conversion.h"
#include "design/number_format.h"
#include "design/rail_code.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "ui/pages/design_input_page.h"
#include "drawing/layout_driver.h"
#include "drawing/layout_paint.h"
#include "drawing/layout_records.h"
#include "drawing/preview_paint.h"
#include "drawing/records_paint.h"
#include "files/batch_run.h"
#include "files/calc_io.h"
#include "files/calc_state.h"
#include "ui/pages/form_rows.h"
#include "ui/pages/general_page.h"
#include "ui/layout/holes_link.h"
#include "ui/commands/layout_commands.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/main_window/help_panel.h"
#include "ui/main_window/mode_panel.h"
#include "ui/main_window/product_range_panel.h"
#include "ui/main_window/main_status_bar.h"
#include "ui/layout/layout_panel.h"
#include "ui/pages/link_conversion_page.h"
#include "ui/main_window/output_commands.h"
#include "ui/pictures/picture_label.h"
#include "ui/pictures/pictures.h"
#include "ui/program/program_version.h"
#include "ui/project/project_page.h"
#include "ui/pages/rc_calculator.h"
#include "ui/commands/results_display.h"
#include "ui/results/results_panel.h"
#include "ui/main_window/support_buttons.h"
#include "ui/pages/voids_page.h"
#include "ui/common/widget_setters.h"
#include "ui/main_window/main_form.h"

namespace mavrel::ui {

namespace {

// Gives the loading flags back the values they had before the load, however
// it ends: a load inside a quiet run leaves that run quiet.
struct QuietModeGuard {
    explicit QuietModeGuard(DesignState& s) : state(s), quiet(s.quiet_mode), calculating(s.calculating) {}
    ~QuietModeGuard() {
        state.quiet_mode = quiet;
        state.calculating = calculating;
    }
    DesignState& state;
    bool quiet, calculating;
};

}  // namespace

CalculationFiles::CalculationFiles(MainForm& form, AppContext& app, MessageSink& messages)
    : QObject(&form), form_(form), app_(app), messages_(messages) {}

DesignState& CalculationFiles::state() { return form_.state(); }

// The saved layout drawn again as it was kept: the rails of the file, no
// solver, the spacing tables and the final text from them.
void CalculationFiles::draw_loaded_layout(const MainInputs& in) {
    WindowHooks& hooks = form_.window_hooks();
    DesignState& s = form_.state();
    form_.layout_panel().clear_picture();
    files::restore_stud_spacings(s, in);
    compute_rail_spacings(s);
    if (!s.studs_modified_by_user) check_perimeter_areas(s);
    s.side_gap_reset.fill(false);
    if (s.column_position != kInternal) spread_free_edges(s);
    place_rails_on_sides(s);
    set_free_edge_spacings(s);
    s.layout_drawable = true;
    s.layout_in_this_calculation = true;
    s.view.layout_cleared = false;
    hooks.paint_layout();
    // A design that fails at the column face has no rail to name.
    if (s.column_face_ok) create_final_text(s, in, form_.settings(), messages_, hooks);
    if (shows_rail_result(s)) check_status_box_colour(s, messages_);
    if (in.voids_apply) hooks.draw_holes_overlay();
}

// The minimum layout the file was saved with: the fewest rails the spacing
// rule allows, two studs a rail, named as the final text names a rail.
void CalculationFiles::minimum_layout_after_load(const MainInputs& in) {
    WindowHooks& hooks = form_.window_hooks();
    DesignState& s = form_.state();
    if (!solve_minimum_layout(s)) {
        report_no_solution(s, messages_);
        show_calculation_panels(s, false, in, form_.settings());
        return;
    }
    s.studs_per_rail = 2;
    s.layout_drawable = true;
    draw_layout(s, in, form_.settings(), messages_, hooks);
    if (s.layout_drawable) name_rail(s, form_.settings(), messages_);
}

bool CalculationFiles::open_calculation(const QString& path, int source) {
    form_.mark_changed();
    // The whole file is read and checked before anything of the open calculation changes.
    const files::OpenResult read = files::read_calculation_file(path);
    if (!read.file) {
        messages_.show("I/O Error", read.message, MessageIcon::Error);
        return false;
    }
    const files::CalcFile& file = *read.file;
    const bool design = file.input.design_mode;

    form_.hide_product_range();
    clear_area_table(state());
    const QuietModeGuard guard(form_.state());
    state().quiet_mode = true;
    if (source != 2) form_.new_calculation();
    state().quiet_mode = true;
    clear_rail_positions(state());

    // The mode and the support buttons as the user would press them. The
    // moments are the file's to set; chosen now they would ask before a corner.
    form_.design_page().choose_load_factor(false);
    form_.choose_mode(design);
    for (int button : files::support_button_clicks(file.input)) form_.press_support_button(button);

    files::LoadedCalculation loaded =
        files::apply_calc_file(file, form_.file_inputs(), state(), app_.settings,
                               [](int diameter, char letter) { return rail_code_stud_count(diameter, letter); });
    form_.state() = std::move(loaded.state);
    state().quiet_mode = true;
    // From now on the drawn layout is recorded beside the file.
    state().stud_record_file = read.companions.stud_records.toStdString();
    state().rail_record_file = read.companions.rail_records.toStdString();
    // The file's stud surface and allowed diameters hold until the defaults are read again.
    app_.settings = loaded.settings;
    form_.project = loaded.project;
    form_.set_calc_file(path, QFileInfo(path).fileName());
    form_.put_inputs(loaded.inputs);
    if (design && !form_.general_page().direct_area_input()) {
        // The areas from the bar spacings, as their fields' handlers give them.
        form_.general_page().fill_bar_area(1);
        form_.general_page().fill_bar_area(2);
    }
    if (loaded.return_length_warning)
        messages_.show(std::string(files::kReturnLengthCaption), std::string(files::kReturnLengthText),
                       MessageIcon::Warning);
    state().view.studs_modified_note = state().studs_modified_by_user;
    if (state().result_status == 1) compute_rail_spacings(state());

    try {
        MainInputs in = form_.file_inputs();
        // The design passes again, without the dialogs, as the calculate command runs them.
        state().layout_drawable = true;
        if (design) {
            // The pass counts studs afresh; the file's counts, less the studs
            // taken off by hand, are the ones its layout is drawn with.
            const auto saved_studs = state().studs_per_perimeter;
            if (!run_design_pass(state(), DesignInputs{in, form_.settings()}))
                messages_.show("Error", state().pass_fault, MessageIcon::Warning);
            state().studs_per_perimeter = saved_studs;
            state().trial_diameter_allowed = true;
            show_add_remove_rail_buttons(state());
            state().view.help_panel_visible = false;
            if (state().studs_per_rail != 1) clear_area_table(state());
        } else {
            read_slab_depths(state(), in);
            calculate_link_area(state(), in);
            form_.apply_field_texts(in);
            count_studs_per_rail(state(), in);
            state().trial_diameter_allowed = true;
            check_perimeter_areas(state());
            fill_area_table(state());
            show_add_remove_rail_buttons(state());
            state().view.help_panel_visible = false;
            state().lines.write_grid_line("d = " + fmt_int(state().slab_depth) + " - " + fmt_int(state().top_cover) +
                                             " - " + fmt_int(state().main_bar_diameter) + "/2 - " +
                                             fmt_int(state().secondary_bar_diameter) + "/2",
                                         fmt1(state().effective_depth) + " mm");
        }
        // The printed lines are the opened design's, as after a calculation.
        form_.save_printed_lines();
        // "No reinforcement required" stands only where the design of the
        // file's own input agrees; a run that ended without a result once
        // saved that verdict.
        const bool needs_nothing = state().design_state == kNoReinforcement && state().studs_per_rail == 1 &&
                                   state().column_face_ok && state().pass_fault.empty();
        const bool verdict_contradicted =
            design && file.project_information.result_status == 0 && !needs_nothing;
        files::apply_saved_outcome(file, state());
        form_.voids_page().set_void_applied(state().saved_void_apply);
        in.voids_apply = state().saved_void_apply;

        show_calculation_panels(state(), true, in, form_.settings());
        form_.update_project_info_field();
        state().zoom_factor = 1.0;
        const int status = state().result_status;
        const bool rails = state().studs_per_rail != 1;
        files::restore_stud_spacings(state(), in);
        // Rails are placed where the calculate command lays them out: a
        // design that failed (v > 2 vc, more than eight perimeters) has none,
        // and keeps the sizes it was saved with.
        if (rails && (!design || state().design_state != kFailed)) place_rails_on_sides(state());
        if (!design) {
            state().column_face_ok = true;
            draw_loaded_layout(in);
            show_calculation_panels(state(), true, in, form_.settings());
            if (shows_rail_result(state())) state().status.colour = StatusColour::Amber;
        } else {
            if (rails && (status == 1 || status == 2 || status == 6 || status == 7 || status == 8)) {
                draw_loaded_layout(in);
                fill_area_table(state());
            }
            if (!rails) green_red_box(state());
            if (status == 1 || status == 6 || status == 7 || status == 8) show_calculation_panels(state(), true, in, form_.settings());
            else green_red_box(state());
        }
        if (state().view.stud_choice_enabled) {
            state().view.stud_button_enabled[6] = form_.settings().stud_surface != StudSurface::Smooth;
            state().view.stud_button_enabled[3] = form_.settings().stud_surface != StudSurface::Ribbed;
        }
        allow_dxf_and_print(state());
        if (state().minimum_layout_applied) minimum_layout_after_load(in);
        state().quiet_mode = false;
        if (state().rails_too_close) {
            state().lines.clear_grid();
            show_calculation_panels(state(), false, in, form_.settings());
            messages_.show("Error", kRailsTooCloseText, MessageIcon::Warning);
            green_red_box(state());
        } else if (verdict_contradicted) {
            state().lines.clear_grid();
            show_calculation_panels(state(), false, in, form_.settings());
            messages_.show("Error",
                           "The file says that no punching shear reinforcement is required, but its input does not "
                           "give that result.\n\rPlease calculate it again.",
                           MessageIcon::Warning);
        }
        // The reader has designed it: the layout commands work on it as on one just calculated.
        if (state().status.enabled) state().first_calculation = false;
        // The records are this design's: one without a layout on show has none.
        if (state().view.layout_cleared) write_layout_records(state(), LayoutRecords{}, messages_);
    } catch (const std::exception& e) {
        // The values are in but no result stands: it is withdrawn, never half shown.
        show_calculation_panels(state(), false, form_.snapshot(), form_.settings());
        messages_.show("I/O Error",
                       files::corrupted_file_message(path, {0, std::string("the design could not be run (") + e.what() + ")"}),
                       MessageIcon::Error);
    }
    form_.set_calculation_modified(false);
    form_.check_calc_button();
    form_.show_results();
    return true;
}

bool CalculationFiles::save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file,
                                std::string* failure) {
    files::SaveSetup setup{mode, projects_root, batch_file, program_version_number(app_.version_text)};
    files::ProjectStrings strings = form_.project;
    const files::SaveResult saved =
        files::save_calculation(setup, state(), form_.file_inputs(), form_.settings(), strings, messages_);
    if (saved.outcome != files::SaveResult::Outcome::Saved) {
        if (failure) *failure = saved.failure;
        return false;
    }
    form_.project = strings;
    form_.set_calc_file(saved.folder, saved.file_name);
    if (mode != files::kSilentMode) {
        // The records of the layout on show go with it: the overlay and the
        // holes window read them before the next drawing writes them.
        const auto bind = [&](std::string& bound, const QString& companion) {
            const std::string from = bound;
            bound = companion.toStdString();
            if (from == bound) return std::string();
            const std::optional<std::string> records = read_record_file(from);
            if (!records) return std::string();
            const std::string why = replace_file(bound, *records);
            return why.empty() ? why : bound + ": " + why;
        };
        std::string why = bind(state().stud_record_file, saved.companions.stud_records);
        if (const std::string rail_why = bind(state().rail_record_file, saved.companions.rail_records); why.empty())
            why = rail_why;
        if (!why.empty() && mode == ".jzq")
            messages_.show("I/O Error", "Stud and rail records not written...\n\r" + why, MessageIcon::Warning);
    }
    form_.update_project_info_field();
    // The ".prn" copy of a print or a drawing is not the calculation the tree
    // opens: a change since the last save still asks to be saved.
    if (mode != ".prn") form_.set_calculation_modified(false);
    form_.mark_changed();
    return true;
}

int CalculationFiles::run_batch_file(const QString& batch_file, MessageSink& messages) {
    form_.mark_changed();
    form_.hide_product_range();
    form_.set_calc_file_path(batch_file);
    // The buttons and the calculate command are the window's; the values go
    // through the window's fields both ways.
    const files::SupportButtons press = [this](const std::vector<int>& buttons, DesignState& s, MainInputs& in) {
        form_.state() = s;
        for (int button : buttons) form_.press_support_button(button);
        s = form_.state();
        in = form_.file_inputs();
    };
    const files::CalculateCommand calculate = [this](DesignState& s, MainInputs& in) -> files::Calculated {
        if (!app_.defaults_fault.empty()) return {app_.defaults_fault, {}};
        form_.state() = s;
        form_.put_inputs(in);
        form_.withdraw_result();
        if (!form_.calculate_allowed()) return {batch_calculation_failure(state(), false), {}};
        form_.run_calculation();
        s = form_.state();
        in = form_.file_inputs();
        return {batch_calculation_failure(state(), true), form_.printed_lines_failure()};
    };
    files::ProjectStrings strings = form_.project;
    DesignState s = form_.state();
    MainInputs in = form_.file_inputs();
    const files::BatchRun run = files::run_batch(batch_file, app_.data_folder, s, in, app_.settings, strings,
                                                 program_version_number(app_.version_text), press, calculate, messages);
    state().quiet_mode = false;
    if (run.exit_code == 0) {
        form_.project = strings;
        form_.set_calc_file(QFileInfo(run.calc_file).absolutePath(), QFileInfo(run.calc_file).fileName());
        form_.update_project_info_field();
        form_.set_calculation_modified(false);
    }
    form_.show_results();
    return run.exit_code;
}

}  // namespace mavrel::ui
