// The main window's calculation files: opening a file into the window, saving
// the open calculation, and the batch runs of the command line.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <exception>

#include "app_context.h"
#include "design/buffer_file.h"
#include "design/disk_files.h"
#include "design/design.h"
#include "design/layout.h"
#include "design/link_conversion.h"
#include "design/number_format.h"
#include "design/rail_code.h"
#include "drawing/layout_driver.h"
#include "drawing/layout_paint.h"
#include "drawing/layout_records.h"
#include "files/batch_run.h"
#include "files/calc_io.h"
#include "files/calc_state.h"
#include "main_form.h"
#include "layout_panel.h"
#include "program_version.h"
#include "ui/calculate_command.h"
#include "ui/command_rules.h"
#include "ui/results_display.h"
#include "widget_setters.h"
#include "widgets.h"
#include "ui/form_rows.h"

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

MainInputs MainForm::file_inputs() const {
    MainInputs in = snapshot();
    voids_page_->fill_voids(in);
    return in;
}

void MainForm::put_inputs(const MainInputs& in) {
    mark_changed();
    // The mode as the user would choose it: its handler sets the pages and captions.
    if (in.design_mode && !design_radio->isChecked()) design_radio->setChecked(true);
    if (in.link_conversion_mode && !link_conversion_radio->isChecked()) link_conversion_radio->setChecked(true);

    general_page_->put_inputs(in);
    layout_panel_->show_field_texts(in);
    voids_page_->put_inputs(in);

    // The load type's handler sets its controls and the default factor; the
    // factor given then stands.
    if (in.load_is_vt) on_vt_chosen();
    else on_veff_chosen();
    design_page_->put_inputs(in);
    layout_panel_->put_ticks(in);
    link_page_->put_inputs(in);
    follow_u1_area_in_fields();

    general_page_->show_support_fields(in.size_b_visible, in.edge_distance_c_visible, in.edge_distance_d_visible);

    // The numeric check of every field, without its message: a value that is
    // no number blocks the calculate command as a typed one would.
    general_page_->mark_bad_entries();
    design_page_->mark_bad_entries();
    link_page_->mark_bad_entries();
    voids_page_->mark_bad_entries();
    check_calc_button();
}

void MainForm::press_support_button(int number) {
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

// The saved layout drawn again as it was kept: the rails of the file, no
// solver, the spacing tables and the final text from them.
void MainForm::draw_loaded_layout(const MainInputs& in) {
    WindowHooks& hooks = *hooks_;
    DesignState& s = state_;
    layout_panel_->clear_picture();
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
    if (s.column_face_ok) create_final_text(s, in, settings(), messages_, hooks);
    if (shows_rail_result(s)) check_status_box_colour(s, messages_);
    if (in.voids_apply) hooks.draw_holes_overlay();
}

// The minimum layout the file was saved with: the fewest rails the spacing
// rule allows, two studs a rail, named as the final text names a rail.
void MainForm::minimum_layout_after_load(const MainInputs& in) {
    WindowHooks& hooks = *hooks_;
    DesignState& s = state_;
    if (!solve_minimum_layout(s)) {
        report_no_solution(s, messages_);
        show_calculation_panels(s, false, in, settings());
        return;
    }
    s.studs_per_rail = 2;
    s.layout_drawable = true;
    draw_layout(s, in, settings(), messages_, hooks);
    if (s.layout_drawable) name_rail(s, settings(), messages_);
}

bool MainForm::open_calculation(const QString& path, int source) {
    mark_changed();
    // The whole file is read and checked before anything of the open calculation changes.
    const files::OpenResult read = files::read_calculation_file(path);
    if (!read.file) {
        messages_.show("I/O Error", read.message, MessageIcon::Error);
        return false;
    }
    const files::CalcFile& file = *read.file;
    const bool design = file.input.design_mode;

    set_visible(product_range_panel, false);
    clear_area_table(state_);
    const QuietModeGuard guard(state_);
    state_.quiet_mode = true;
    if (source != 2) new_calculation();
    state_.quiet_mode = true;
    clear_rail_positions(state_);

    // The mode and the support buttons as the user would press them. The
    // moments are the file's to set; chosen now they would ask before a corner.
    design_page_->choose_load_factor(false);
    (design ? design_radio : link_conversion_radio)->setChecked(true);
    for (int button : files::support_button_clicks(file.input)) press_support_button(button);

    files::LoadedCalculation loaded =
        files::apply_calc_file(file, file_inputs(), state_, app_.settings,
                               [](int diameter, char letter) { return rail_code_stud_count(diameter, letter); });
    state_ = std::move(loaded.state);
    state_.quiet_mode = true;
    // From now on the drawn layout is recorded beside the file.
    state_.stud_record_file = read.companions.stud_records.toStdString();
    state_.rail_record_file = read.companions.rail_records.toStdString();
    // The file's stud surface and allowed diameters hold until the defaults are read again.
    app_.settings = loaded.settings;
    project = loaded.project;
    calc_file_path = path;
    calc_file_name = QFileInfo(path).fileName();
    put_inputs(loaded.inputs);
    if (design && !general_page_->direct_area_input()) {
        // The areas from the bar spacings, as their fields' handlers give them.
        general_page_->fill_bar_area(1);
        general_page_->fill_bar_area(2);
    }
    if (loaded.return_length_warning)
        messages_.show(std::string(files::kReturnLengthCaption), std::string(files::kReturnLengthText),
                       MessageIcon::Warning);
    state_.view.studs_modified_note = state_.studs_modified_by_user;
    if (state_.result_status == 1) compute_rail_spacings(state_);

    try {
        MainInputs in = file_inputs();
        // The design passes again, without the dialogs, as the calculate command runs them.
        state_.layout_drawable = true;
        if (design) {
            // The pass counts studs afresh; the file's counts, less the studs
            // taken off by hand, are the ones its layout is drawn with.
            const auto saved_studs = state_.studs_per_perimeter;
            if (!run_design_pass(state_, DesignInputs{in, settings()}))
                messages_.show("Error", state_.pass_fault, MessageIcon::Warning);
            state_.studs_per_perimeter = saved_studs;
            state_.trial_diameter_allowed = true;
            show_add_remove_rail_buttons(state_);
            state_.view.help_panel_visible = false;
            if (state_.studs_per_rail != 1) clear_area_table(state_);
        } else {
            read_slab_depths(state_, in);
            calculate_link_area(state_, in);
            apply_field_texts(in);
            count_studs_per_rail(state_, in);
            state_.trial_diameter_allowed = true;
            check_perimeter_areas(state_);
            fill_area_table(state_);
            show_add_remove_rail_buttons(state_);
            state_.view.help_panel_visible = false;
            state_.lines.write_grid_line("d = " + fmt_int(state_.slab_depth) + " - " + fmt_int(state_.top_cover) +
                                             " - " + fmt_int(state_.main_bar_diameter) + "/2 - " +
                                             fmt_int(state_.secondary_bar_diameter) + "/2",
                                         fmt1(state_.effective_depth) + " mm");
        }
        // The printed lines are the opened design's, as after a calculation.
        calculation_lines_failure_ = save_calculation_lines(app_.data_folder.toStdString(), state_, messages_);
        // "No reinforcement required" stands only where the design of the
        // file's own input agrees; a run that ended without a result once
        // saved that verdict.
        const bool needs_nothing = state_.design_state == kNoReinforcement && state_.studs_per_rail == 1 &&
                                   state_.column_face_ok && state_.pass_fault.empty();
        const bool verdict_contradicted =
            design && file.project_information.result_status == 0 && !needs_nothing;
        files::apply_saved_outcome(file, state_);
        voids_page_->set_void_applied(state_.saved_void_apply);
        in.voids_apply = state_.saved_void_apply;

        show_calculation_panels(state_, true, in, settings());
        update_project_info_field();
        state_.zoom_factor = 1.0;
        const int status = state_.result_status;
        const bool rails = state_.studs_per_rail != 1;
        files::restore_stud_spacings(state_, in);
        // Rails are placed where the calculate command lays them out: a
        // design that failed (v > 2 vc, more than eight perimeters) has none,
        // and keeps the sizes it was saved with.
        if (rails && (!design || state_.design_state != kFailed)) place_rails_on_sides(state_);
        if (!design) {
            state_.column_face_ok = true;
            draw_loaded_layout(in);
            show_calculation_panels(state_, true, in, settings());
            if (shows_rail_result(state_)) state_.status.colour = StatusColour::Amber;
        } else {
            if (rails && (status == 1 || status == 2 || status == 6 || status == 7 || status == 8)) {
                draw_loaded_layout(in);
                fill_area_table(state_);
            }
            if (!rails) green_red_box(state_);
            if (status == 1 || status == 6 || status == 7 || status == 8) show_calculation_panels(state_, true, in, settings());
            else green_red_box(state_);
        }
        if (state_.view.stud_choice_enabled) {
            state_.view.stud_button_enabled[6] = settings().stud_surface != StudSurface::Smooth;
            state_.view.stud_button_enabled[3] = settings().stud_surface != StudSurface::Ribbed;
        }
        allow_dxf_and_print(state_);
        if (state_.minimum_layout_applied) minimum_layout_after_load(in);
        state_.quiet_mode = false;
        if (state_.rails_too_close) {
            state_.lines.clear_grid();
            show_calculation_panels(state_, false, in, settings());
            messages_.show("Error", kRailsTooCloseText, MessageIcon::Warning);
            green_red_box(state_);
        } else if (verdict_contradicted) {
            state_.lines.clear_grid();
            show_calculation_panels(state_, false, in, settings());
            messages_.show("Error",
                           "The file says that no punching shear reinforcement is required, but its input does not "
                           "give that result.\n\rPlease calculate it again.",
                           MessageIcon::Warning);
        }
        // The reader has designed it: the layout commands work on it as on one just calculated.
        if (state_.status.enabled) state_.first_calculation = false;
        // The records are this design's: one without a layout on show has none.
        if (state_.view.layout_cleared) write_layout_records(state_, LayoutRecords{}, messages_);
    } catch (const std::exception& e) {
        // The values are in but no result stands: it is withdrawn, never half shown.
        show_calculation_panels(state_, false, snapshot(), settings());
        messages_.show("I/O Error",
                       files::corrupted_file_message(path, {0, std::string("the design could not be run (") + e.what() + ")"}),
                       MessageIcon::Error);
    }
    calculation_modified = false;
    check_calc_button();
    show_results();
    return true;
}

QString MainForm::calculation_folder() const {
    if (calc_file_path.isEmpty()) return {};
    const QFileInfo info(calc_file_path);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

bool MainForm::save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file,
                                std::string* failure) {
    files::SaveSetup setup{mode, projects_root, batch_file, program_version_number(app_.version_text)};
    files::ProjectStrings strings = project;
    const files::SaveResult saved =
        files::save_calculation(setup, state_, file_inputs(), settings(), strings, messages_);
    if (saved.outcome != files::SaveResult::Outcome::Saved) {
        if (failure) *failure = saved.failure;
        return false;
    }
    project = strings;
    calc_file_path = saved.folder;
    calc_file_name = saved.file_name;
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
        std::string why = bind(state_.stud_record_file, saved.companions.stud_records);
        if (const std::string rail_why = bind(state_.rail_record_file, saved.companions.rail_records); why.empty())
            why = rail_why;
        if (!why.empty() && mode == ".jzq")
            messages_.show("I/O Error", "Stud and rail records not written...\n\r" + why, MessageIcon::Warning);
    }
    update_project_info_field();
    // The ".prn" copy of a print or a drawing is not the calculation the tree
    // opens: a change since the last save still asks to be saved.
    if (mode != ".prn") calculation_modified = false;
    mark_changed();
    return true;
}

int MainForm::run_batch_file(const QString& batch_file, MessageSink& messages) {
    mark_changed();
    set_visible(product_range_panel, false);
    calc_file_path = batch_file;
    // The buttons and the calculate command are the window's; the values go
    // through the window's fields both ways.
    const files::SupportButtons press = [this](const std::vector<int>& buttons, DesignState& s, MainInputs& in) {
        state_ = s;
        for (int button : buttons) press_support_button(button);
        s = state_;
        in = file_inputs();
    };
    const files::CalculateCommand calculate = [this](DesignState& s, MainInputs& in) -> files::Calculated {
        if (!app_.defaults_fault.empty()) return {app_.defaults_fault, {}};
        state_ = s;
        put_inputs(in);
        withdraw_result();
        if (!calculate_action->isEnabled()) return {batch_calculation_failure(state_, false), {}};
        run_calculation();
        s = state_;
        in = file_inputs();
        return {batch_calculation_failure(state_, true), calculation_lines_failure_};
    };
    files::ProjectStrings strings = project;
    DesignState s = state_;
    MainInputs in = file_inputs();
    const files::BatchRun run = files::run_batch(batch_file, app_.data_folder, s, in, app_.settings, strings,
                                                 program_version_number(app_.version_text), press, calculate, messages);
    state_.quiet_mode = false;
    if (run.exit_code == 0) {
        project = strings;
        calc_file_path = QFileInfo(run.calc_file).absolutePath();
        calc_file_name = QFileInfo(run.calc_file).fileName();
        update_project_info_field();
        calculation_modified = false;
    }
    show_results();
    return run.exit_code;
}

}  // namespace mavrel::ui
