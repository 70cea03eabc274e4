// The main window's handlers: start state, support buttons, mode, New and the
// main timer.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app_context.h"
#include "ui/calculate_command.h"
#include "ui/command_rules.h"
#include "design/link_conversion.h"
#include "ui/results_display.h"
#include "design/text_number.h"
#include "design/support_rules.h"
#include "main_form.h"
#include "output_commands.h"
#include "layout_panel.h"
#include "project_page.h"
#include "results_panel.h"
#include "support_buttons.h"
#include "general_page.h"
#include "picture_label.h"
#include "pictures.h"
#include "voids_page.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

void set_back(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    if (p.color(QPalette::Window) == c) return;
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

}  // namespace

void MainForm::connect_handlers() {
    connect(calculate_action, &QAction::triggered, this, &MainForm::run_calculation);
    connect(link_page_, &LinkConversionPage::calculate_requested, this, &MainForm::run_calculation);
    connect(voids_page_, &VoidsPage::calculate_requested, this, &MainForm::run_calculation);
    connect(new_action, &QAction::triggered, this, &MainForm::new_calculation);
    connect(exit_action, &QAction::triggered, this, &MainForm::exit_program);
    // The filing commands are connected by the project windows.
    connect(dxf_folder_action, &QAction::triggered, this, [this] { output_->go_to_dxf_folder(); });
    connect(product_range_action, &QAction::triggered, this, [this] {
        // Shown whatever the mark; one asked for over changes stays until closed.
        product_range_kept_ = calculation_modified;
        product_range_panel->setVisible(true);
        product_range_panel->raise();
    });
    connect(product_range_close_button, &QPushButton::clicked, this, [this] {
        product_range_panel->setVisible(false);
        mark_changed();
    });
    connect(print_action, &QAction::triggered, this, [this] { output_->show_print_settings(); });
    connect(create_dxf_action, &QAction::triggered, this, [this] { output_->create_dxf_file(false); });
    connect(voids_page_, &VoidsPage::generic_dxf_requested, this, [this] { output_->create_generic_dxf(); });

    connect(support_buttons_, &SupportButtons::shape_clicked, this, &MainForm::choose_shape);
    connect(support_buttons_, &SupportButtons::position_clicked, this, &MainForm::choose_position);
    connect(support_buttons_, &SupportButtons::logo_double_clicked, this, &MainForm::fill_test_input);

    // Mode: a tick set from the program runs the handler too, as a click would.
    connect(link_conversion_radio, &QRadioButton::toggled, this, [this](bool on) {
        if (on) choose_link_conversion_mode();
    });
    connect(design_radio, &QRadioButton::toggled, this, [this](bool on) {
        if (on) choose_design_mode();
    });

    connect_input_handlers();
}

// --- support type ----------------------------------------------------------

void MainForm::support_closing_steps() {
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    if (isVisible()) general_page_->focus_first_size();
}

bool MainForm::width_only_wall() const { return design_radio->isChecked() && settings().limit_wall_return; }

void MainForm::wall_captions() {
    const bool width_only = width_only_wall();
    general_page_->show_wall_sizes(width_only);
}

void MainForm::column_shape_handler(int shape) {
    general_page_->show_column_sizes();
    pages->setCurrentIndex(1);
    state_.column_shape = static_cast<std::uint8_t>(shape);
    support_buttons_->show_shape(shape);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    const int p = state_.column_position;
    if (p == kInternal || p == kWallEnd) choose_position(kInternal);
    else if (p == kInternalCorner || p == kWallEdge) choose_position(kInternalCorner);
    else if (p == kExternalCorner) choose_position(kExternalCorner);
    else choose_position(kEdge);
    if (isVisible()) general_page_->focus_first_size();
}

void MainForm::choose_shape(int shape) {
    switch (shape) {
    case kSquare:
    case kCircular:
    case kRectangular: column_shape_handler(shape); break;
    case kWall: wall_shape_handler(); break;
    default: break;
    }
}

void MainForm::wall_shape_handler() {
    wall_captions();
    general_page_->hide_edge_distances();
    pages->setCurrentIndex(1);
    state_.column_shape = kWall;
    support_buttons_->show_shape(kWall);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    if (isVisible()) general_page_->focus_first_size();
    choose_position(kInternal);
}

void MainForm::fill_load_factors(int position) {
    const bool corner_or_edge = position != kInternal && position != kWallEnd;
    const QStringList items = {corner_or_edge ? "1.25" : "1.15", "1.40"};
    const int selected = (position == kEdge || position == kWallEdge) ? 1 : 0;
    design_page_->offer_load_factors(items, selected);
}

bool MainForm::moment_warning(const char* corner) {
    const int p = state_.column_position;
    if ((p != kInternal && p != kEdge) || !design_page_->moments_chosen()) return true;
    const std::string text = std::string("Please be aware by switching to an ") + corner +
                             " corner condition\n\r- moment values are not required and will be removed.";
    return messages_.question("Warning", text, MessageSink::Buttons::OkCancel, MessageIcon::Warning) ==
           MessageSink::Answer::Yes;
}

void MainForm::set_position(int position, int button) {
    fill_load_factors(position);
    pages->setCurrentIndex(1);
    state_.column_position = static_cast<std::uint8_t>(position);
    support_buttons_->show_position_button(button);
    // The picture on show follows the support, wherever the focus is (a
    // question asked on the way, or the first size already entered, makes
    // no new entry into the field).
    if (state_.view.help_panel_visible) on_size_a_entered();
    else help_images();
}

void MainForm::choose_position(int position) {
    switch (position) {
    case kInternal: internal_position_handler(); break;
    case kInternalCorner: internal_corner_position_handler(); break;
    case kExternalCorner: external_corner_position_handler(); break;
    case kEdge: edge_position_handler(); break;
    default: break;
    }
}

void MainForm::internal_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        set_position(kWallEnd, kInternal);
        general_page_->show_edge_distance_c(false);
        check_calc_button();
        withdraw_result();
        design_page_->allow_moments(true);
        calculation_modified = true;
        if (isVisible()) general_page_->focus_first_size();
        help_images();
        return;
    }
    design_page_->allow_moments(true);
    set_position(kInternal, kInternal);
    support_closing_steps();
}

void MainForm::internal_corner_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        design_page_->allow_moments(false);
        set_position(kWallEdge, kInternalCorner);
        general_page_->show_edge_distance_c(true);
        support_closing_steps();
        return;
    }
    if (!moment_warning("internal")) return;
    set_position(kInternalCorner, kInternalCorner);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    design_page_->allow_moments(false);
    if (isVisible()) general_page_->focus_first_size();
}

void MainForm::external_corner_position_handler() {
    if (!moment_warning("external")) return;
    set_position(kExternalCorner, kExternalCorner);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    design_page_->allow_moments(false);
    if (isVisible()) general_page_->focus_first_size();
}

void MainForm::edge_position_handler() {
    if (state_.column_shape == kWall) {
        wall_captions();
        design_page_->allow_moments(false);
        set_position(kWallCorner, kEdge);
        general_page_->show_edge_distance_c(false);
        support_closing_steps();
        return;
    }
    design_page_->allow_moments(true);
    set_position(kEdge, kEdge);
    support_closing_steps();
}

void MainForm::help_images() {
    const std::string name =
        support_help_picture(state_.column_shape, state_.column_position, link_conversion_radio->isChecked(), width_only_wall());
    help_picture->show_picture(QString::fromStdString(name));
    help_picture->setProperty("picture", QString::fromStdString(name));
}

// --- mode ------------------------------------------------------------------

void MainForm::choose_link_conversion_mode() {
    pages->setTabVisible(3, true);
    pages->setTabVisible(2, false);
    pages->setTabVisible(4, false);
    pages->setCurrentIndex(1);
    // Design is no longer chosen: the whole wall size is asked for.
    if (state_.column_position >= kWallEnd) wall_captions();
    general_page_->show_design_fields(false);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    if (isVisible()) general_page_->focus_first_size();
}

void MainForm::choose_design_mode() {
    if (starting_up) return;
    pages->setTabVisible(3, false);
    pages->setTabVisible(2, true);
    pages->setTabVisible(4, true);
    pages->setCurrentIndex(1);
    if (state_.column_position >= kWallEnd) wall_captions();
    general_page_->show_design_fields(true);
    check_calc_button();
    withdraw_result();
    general_page_->follow_direct_input();
    calculation_modified = true;
    if (isVisible()) general_page_->focus_first_size();
}

// --- New -------------------------------------------------------------------

void MainForm::new_calculation() {
    mark_changed();
    if (!state_.quiet_mode &&
        messages_.ask("New calculation", "Are you sure you want to clear all the values ?", false) !=
            MessageSink::Answer::Yes)
        return;
    log_line("New1 click - initial setup");
    reset_support_and_bars(state_);
    calc_file_path.clear();
    calc_file_name.clear();
    // A new design records its layout in the working files, never beside a saved calculation.
    state_.stud_record_file = (app_.data_folder + "/stud.arr").toStdString();
    state_.rail_record_file = (app_.data_folder + "/rail.arr").toStdString();
    log_line("Clearing Nicegrid1");
    state_.lines.clear_grid();
    link_conversion_radio->setChecked(false);
    design_radio->setChecked(true);
    log_line("Setting the start conditions - buttons (2)");
    state_.column_shape = kSquare;
    state_.column_position = kInternal;
    choose_shape(kSquare);
    choose_position(kInternal);
    log_line("Clearing link input");
    link_page_->clear();
    log_line("Initialising the main components");
    layout_panel_->untick_forced_spacings();
    design_page_->choose_load_factor();
    state_.forced_spacings_used = false;
    state_.effective_depth = 0;
    general_page_->clear();
    log_line("Clearing area table");
    clear_area_table(state_);
    log_line("Initialising the main components (2)");
    state_.view.help_panel_visible = false;
    project_page_->disable_open();
    design_page_->clear_loads();
    link_page_->reset_switches();
    log_line("Bitbtn2 click procedure");
    // A new calculation starts without the perimeter reductions of the last one.
    {
        const bool quiet = state_.quiet_mode;
        state_.quiet_mode = true;
        voids_page_->clear_reductions();
        voids_page_->set_percentage("");
        voids_page_->set_by_length(false);
        voids_page_->set_by_percentage(false);
        state_.quiet_mode = quiet;
    }
    state_.quiet_mode = false;
    layout_panel_->clear_for_new_calculation();
    log_line("Clearing the canvas");
    layout_panel_->clear_picture();
    log_line("Clearing area table (2)");
    clear_area_table(state_);
    state_.spacing_within_limit = false;
    log_line("Allow dxf and print");
    allow_dxf_and_print(state_);
    project = ProjectStrings{};
    log_line("Update project info field");
    update_project_info_field();
    log_line("Hide calculation panels");
    show_calculation_panels(state_, false, snapshot(), settings());
    voids_page_->clear_voids();
    show_results();
    calculation_modified = false;
}

void MainForm::update_project_info_field() {
    project_page_->show_project(project);
    // A rail result names the locations the save window gave, whatever its verdict.
    if (shows_rail_result(state_)) {
        state_.status.line_1 = rails_and_locations(state_);
        render_status_panel();
    }
}

void MainForm::log_line(const QString& text) {
    if (starting_up && app_.log) app_.log(text);
}

// The start conditions of the input (run once while the window is created).
void MainForm::startup() {
    log_line("Setting the start conditions - buttons");
    state_.quiet_mode = true;
    choose_shape(kSquare);
    choose_position(kInternal);
    calculate_action->setEnabled(false);
    new_calculation();
    project = ProjectStrings{};
    log_line("Update project info field (2)");
    update_project_info_field();
    log_line("Checkbox5 click procedure");
    link_page_->show_copied_diameters();
    calculation_modified = false;
    log_line("Clearing Ng_highlights");
    state_.lines.clear_grid();
    log_line("Setting Combobox1");
    design_page_->choose_load_factor_at(0);
    log_line("Focus on project page");
    pages->setCurrentIndex(0);
    log_line("Panel 8 visible");
    state_.view.help_panel_visible = true;
    help_images();
    log_line("Formating sortgrid");
    voids_page_->format_voids_grid();
    show_results();
}

// --- the main timer ----------------------------------------------------------

void MainForm::refresh_controls() {
    if (starting_up && !has_command_line) {
        starting_up = false;
        if (app_.first_tick) app_.first_tick();
    }
    if (has_command_line) {
        has_command_line = false;
        starting_up = false;
        if (app_.command_line_run) app_.command_line_run(command_line);
    }

    if (!refresh_needed_) {
        // Nothing happened: after a moment of quiet the timer sleeps until
        // the next input or command wakes it.
        if (++idle_ticks_ >= 20) {
            main_timer->stop();
            timer_sleeping_ = true;
        }
        return;
    }
    refresh_needed_ = false;
    idle_ticks_ = 0;
    refresh_states();
}

// Each step reads only states set before it in this pass: the fields'
// visibility, then the moments, the link areas and the Calculate command
// they decide, the field colours, the tabs that follow the colours, and the
// commands that follow Calculate. One pass settles them all.
void MainForm::refresh_states() {
    const int pos = state_.column_position;
    if (!state_.status.enabled) {
        // A withdrawn result leaves a blank box.
        if (state_.status.colour != StatusColour::Neutral || !state_.status.line_1.empty() ||
            !state_.status.line_2.empty() || !state_.status.caption_rails.empty()) {
            state_.status = StatusBox{};
            render_status_panel();
        }
    }
    set_enabled(holes_action, state_.status.enabled);
    layout_panel_->refresh(state_.column_position);
    turn_master_copy(settings().master_copy_mode);

    // The fields the support shows.
    if (state_.column_shape != kWall) {
        general_page_->show_support_fields(state_.column_shape == kRectangular, pos != kInternal,
                                          pos == kInternalCorner || pos == kExternalCorner);
    }

    // Moments belong to internal and edge columns and wall ends only.
    const bool no_moments = pos == kInternalCorner || pos == kExternalCorner || pos == kWallCorner || pos == kWallEdge;
    design_page_->show_no_moments(no_moments);
    design_page_->enable_by_choices(pos != kInternalCorner && pos != kExternalCorner && pos < kWallCorner);

    if (link_conversion_radio->isChecked() && !link_page_->area_input()) {
        MainInputs in = snapshot();
        const std::string edit4 = in.half_d_area, edit7 = in.u1_area;
        calculate_link_area(state_, in);
        const bool changed = in.half_d_area != edit4 || in.u1_area != edit7;
        apply_field_texts(in);
        // The link areas filled here decide whether Calculate may run.
        if (changed) check_calc_button();
    }
    voids_page_->enable_reduction_kinds(voids_page_->by_length());

    // The missing fields, then the pages that open once their fields are complete.
    highlight_missing_fields();
    check_if_tab_enabled();
    voids_page_->show_update_button(design_radio->isChecked() &&
                                   (voids_page_->by_length() || voids_page_->by_percentage()) &&
                                   !state_.area_table.cells[0][1].empty());
    if (product_range_panel->isHidden()) product_range_kept_ = false;
    if (calculation_modified && !product_range_kept_) set_visible(product_range_panel, false);

    // What follows the Calculate command.
    if (state_.status.colour == StatusColour::Green) set_enabled(save_action, true);
    if (!calculate_action->isEnabled()) set_enabled(save_action, false);
    link_page_->enable_calculate(calculate_action->isEnabled());
    voids_page_->enable_calculate(calculate_action->isEnabled());
    results_panel_->refresh(state_);

    QString column = "Column ref: " + QString::fromStdString(project.column_reference);
    if (!project.building.empty()) column += "    Building: " + QString::fromStdString(project.building);
    if (!project.floor.empty()) column += "    Floor: " + QString::fromStdString(project.floor);
    set_text(status_panels[0], column);

    set_text(status_panels[1], new_version_available ? "New version available online" : "");
    set_back(status_panels[1], new_version_available ? QColor(130, 170, 250) : palette().color(QPalette::Window));
    const QFrame::Shadow notice_border = new_version_available ? QFrame::Raised : QFrame::Sunken;
    if (status_panels[1]->frameShadow() != notice_border) status_panels[1]->setFrameShadow(notice_border);
    set_text(status_panels[3], QStringLiteral("Halvorn Corvane® Design Program (") + app_.version_text + ")");
    if (calculation_modified) {
        set_text(status_panels[2], "MODIFIED");
        set_back(status_panels[2], QColor(250, 130, 130));
        if (status_panels[2]->frameShadow() != QFrame::Raised) status_panels[2]->setFrameShadow(QFrame::Raised);
    } else {
        set_text(status_panels[2], "  ");
        set_back(status_panels[2], QColor(192, 192, 192));
        if (status_panels[2]->frameShadow() != QFrame::Sunken) status_panels[2]->setFrameShadow(QFrame::Sunken);
    }

    voids_page_->enable_generic_dxf(general_page_->support_typed());

    bool minimum = false;
    if (save_action->isEnabled())
        minimum = state_.result_status == 0 || state_.status.colour == StatusColour::Green;
    set_enabled(minimum_layout_action, minimum);
    if (!minimum && !state_.quiet_mode) state_.minimum_layout_applied = false;
}

void MainForm::turn_master_copy(bool on) {
    voids_page_->show_master_copy_fields(on);
    project_page_->show_master_copy_buttons(on);
    general_page_->show_master_copy_fields(on);
    for (QAction* a : {holes_action, records_action, minimum_layout_action, worst_case_action})
        if (a->isVisible() != on) a->setVisible(on);
}

void MainForm::check_if_tab_enabled() {
    const auto enable_tab = [this](int index, bool on) {
        if (pages->isTabEnabled(index) != on) pages->setTabEnabled(index, on);
    };
    const bool general_complete = general_page_->none_missing();
    if (link_conversion_radio->isEnabled()) enable_tab(3, general_complete);
    if (design_radio->isEnabled()) enable_tab(2, general_complete);
    // The "Design input" page must be complete before the "Voids" page opens.
    if (design_radio->isChecked() && design_radio->isEnabled()) {
        enable_tab(4, pages->isTabEnabled(2) && design_page_->none_missing());
    }
}

}  // namespace mavrel::ui
