// A "-fes" run on values. The window's command-line run puts the batch
// input into its fields, presses its buttons and calculates; a run that
// shows nothing takes the same steps on the values the fields would hold, so
// it builds no window, lays out nothing and draws nothing.

#include "ui/program/silent_run.h"

#include <QCoreApplication>
#include <optional>

#include "design/layout.h"
#include "drawing/drawing_state.h"
#include "drawing/layout_records.h"
#include "files/batch_run.h"
#include "ui/commands/calculate_command.h"
#include "ui/commands/command_rules.h"
#include "ui/commands/results_display.h"
#include "ui/main_window/window_hooks.h"
#include "ui/program/program_version.h"
#include "ui/program/start_up.h"
#include "ui/program/start_up_log.h"

namespace mavrel::ui {

namespace {

// The window's side of the design's commands, where there is no window: the
// layout laid out on an image of the main window's size (the records keep
// its view), its records written, nothing painted.
class RecordingHooks : public WindowHooks {
public:
    RecordingHooks(DesignState& s, MessageSink& messages) : state_(s), messages_(messages) {}
    void paint_layout() override {
        const LayoutGeometry layout = lay_out_layout_picture(LayoutImageKind::Main, state_, kMainImageSize, kMainImageSize);
        const std::string error = write_layout_records(state_, layout_records(state_, layout));
        if (error.empty()) return;
        messages_.show("I/O Error", "Stud and rail records not written...\n\r" + error, MessageIcon::Warning);
        if (records_failure.empty()) records_failure = error;
    }
    std::string records_failure;  // the first record file that could not be written, and why

private:
    DesignState& state_;
    MessageSink& messages_;
};

// The calculate command as the window's command-line run gives it the batch
// values: the enabling rule, the withdrawn result, both passes and the
// calculation lines. (The window reads the defaults again before each
// calculation, for the user may have changed them; here they were read a
// moment before, at start.) The batch reader refuses every text
// that would turn a field red, and a batch never ticks a perimeter
// reduction, so no field is red and the rule unticks nothing.
files::Calculated calculate_batch(AppContext& app, DesignState& s, MainInputs& in, MessageSink& messages) {
    if (!app.defaults_fault.empty()) return {app.defaults_fault, {}};
    show_calculation_panels(s, false, in, app.settings);
    if (!calc_button_rule(in, s.column_shape, s.column_position).allowed) return {batch_calculation_failure(s, false), {}};
    RecordingHooks hooks(s, messages);
    calculate_command(s, in, app.settings, messages, hooks);
    if (s.forced_spacings_untick) {
        s.forced_spacings_untick = false;
        in.use_forced_spacings = false;
    }
    const std::string lines_failure = save_calculation_lines(app.data_folder.toStdString(), s, messages);
    return {batch_calculation_failure(s, true), lines_failure.empty() ? hooks.records_failure : lines_failure};
}

}  // namespace

StartConditions start_conditions(const AppContext& app, const std::function<void(const QString&)>& log) {
    const auto step = [&](const char* text) {
        if (log) log(QString::fromLatin1(text));
    };
    StartConditions start;
    DesignState& s = start.state;
    MainInputs& in = start.inputs;
    const Settings& settings = app.settings;
    s.stud_record_file = (app.data_folder + "/stud.arr").toStdString();
    s.rail_record_file = (app.data_folder + "/rail.arr").toStdString();
    s.first_calculation = true;
    s.layout_from_file = false;

    // The fields as the pages make them.
    in.fcu = "35";
    in.t1_diameter = in.t2_diameter = "16";
    in.rail_too_close_limit_off = true;
    in.same_link_diameters = true;
    // The first tick hides the sizes the support does not use; a batch run
    // sets them from its support before that.
    in.size_b_visible = in.edge_distance_c_visible = in.edge_distance_d_visible = true;

    step("Setting the start conditions - buttons");
    s.quiet_mode = true;
    s.column_shape = kSquare;
    s.column_position = kInternal;
    show_calculation_panels(s, false, in, settings);

    step("New1 click - initial setup");
    reset_support_and_bars(s);
    step("Clearing Nicegrid1");
    s.lines.clear_grid();
    step("Setting the start conditions - buttons (2)");
    show_calculation_panels(s, false, in, settings);
    step("Clearing link input");
    step("Initialising the main components");
    s.forced_spacings_used = false;
    s.effective_depth = 0;
    step("Clearing area table");
    clear_area_table(s);
    step("Initialising the main components (2)");
    s.view.help_panel_visible = false;
    step("Bitbtn2 click procedure");
    s.quiet_mode = false;
    in.auto_stud_diameter = true;
    step("Clearing the canvas");
    step("Clearing area table (2)");
    clear_area_table(s);
    s.spacing_within_limit = false;
    step("Allow dxf and print");
    allow_dxf_and_print(s);
    step("Update project info field");
    step("Hide calculation panels");
    show_calculation_panels(s, false, in, settings);

    step("Update project info field (2)");
    step("Checkbox5 click procedure");
    step("Clearing Ng_highlights");
    s.lines.clear_grid();
    step("Setting Combobox1");
    step("Focus on project page");
    step("Panel 8 visible");
    s.view.help_panel_visible = true;
    step("Formating sortgrid");
    return start;
}

int run_silent_batch(AppContext& app, StartConditions start, const QString& batch_file, MessageSink& messages) {
    files::ProjectStrings project;
    // The support buttons set what the batch input sets again on top of them.
    const files::SupportButtons no_buttons;
    const files::CalculateCommand calculate = [&](DesignState& s, MainInputs& in) {
        return calculate_batch(app, s, in, messages);
    };
    return files::run_batch(batch_file, app.data_folder, start.state, start.inputs, app.settings, project,
                            program_version_number(app.version_text), no_buttons, calculate, messages)
        .exit_code;
}

bool run_batch_program(AppContext& app, const QStringList& arguments, MessageSink& messages, int& exit_code) {
    app.silent = true;
    StartUpLog log;
    app.log = [&log](const QString& text) { log.add(text); };
    std::optional<StartConditions> start;
    StartUpSteps steps;
    steps.show_directories = [&] { rebuild_project_index(app, messages); };
    steps.set_start_conditions = [&] { start = start_conditions(app, app.log); };
    const bool started = start_up(app, messages, steps);
    if (started) log.save(app.documents_folder + "/" + kStartUpLogFileName);
    app.log = nullptr;
    if (!started) {
        exit_code = 1;
        return false;
    }
    // The run is the whole program: done before any event loop.
    exit_code = run_silent_batch(app, std::move(*start), arguments.value(2), messages);
    return true;
}

int batch_main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    StderrMessages messages;
    AppContext app;
    int exit_code = 1;
    run_batch_program(app, QCoreApplication::arguments(), messages, exit_code);
    return exit_code;
}

}  // namespace mavrel::ui
