#pragma once

#include <QMainWindow>
#include <memory>

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/project.h"
#include "ui/pages/design_input_page.h"
#include "ui/pages/general_page.h"
#include "ui/pages/link_conversion_page.h"
#include "ui/pictures/picture_label.h"
#include "ui/pages/voids_page.h"
#include "ui/main_window/input_shell.h"
#include "ui/main_window/window_hooks.h"

class QAction;
class QGridLayout;
class QTimer;
class QVBoxLayout;

namespace mavrel::report {
class ResultsPrintSetup;
struct PrintRequest;
}

namespace mavrel::ui {

// The seven project strings of the open calculation.
using ProjectStrings = files::ProjectStrings;

class CalculationFiles;
class HelpPictures;
class InputRules;
class PageNavigation;
class LayoutEditingControls;
class LayoutPanel;
class MainStatusBar;
class ModePanel;
class OutputCommands;
class ProductRangePanel;
class ProjectPage;
class RcCalculator;
class ResultsPanel;
class SupportChoice;
struct AppContext;

// The main window: menus, toolbar, status bar and the main timer over the
// classes that own its parts (support buttons, input pages, project page,
// layout and results panels), with the commands on the one open calculation
// (calculate, new, open, save; print and DXF in OutputCommands). No part
// reaches another's controls; each control keeps the name the program's
// rules give it as its object name, so tests and a grep find it. The window
// holds no design logic: it fills a snapshot of its fields, hands it to the
// design, and shows the design state.
class MainForm : public QMainWindow, public InputShell {
    Q_OBJECT
public:
    MainForm(AppContext& app, MessageSink& messages, QWidget* parent = nullptr);
    ~MainForm() override;

    // The one open calculation.
    DesignState& state() { return state_; }
    WindowHooks& window_hooks() { return *hooks_; }
    const Settings& settings() const override;
    MessageSink& messages() { return messages_; }
    // The layout panel's commands, the Voids page's reductions, the studs editor and the worst-case window.
    LayoutEditingControls& layout_editing() { return *layout_editing_; }
    ResultsPanel& results_panel() { return *results_panel_; }
    LayoutPanel& layout_panel() { return *layout_panel_; }
    ProjectPage& project_page() { return *project_page_; }

    // The fields as the design reads them.
    MainInputs snapshot() const override;
    // Field texts back from a snapshot (what the design wrote into fields).
    void apply_field_texts(const MainInputs& in);

    // --- commands -----------------------------------------------------------
    void run_calculation();
    void new_calculation();
    void exit_program();
    void check_calc_button() override;
    void highlight_missing_fields() override;
    void refresh_controls();
    void refresh_states();  // one pass of the timer's refresh
    // The main timer re-derives the controls' states only after something
    // happened (input, a command); when nothing has for a while it sleeps.
    void mark_changed() override;
    void mark_modified() override;
    bool window_shown() const override;
    bool link_conversion_mode() const override;
    void show_results();  // repaint grid, area table, status box and panels from the state

    // Support buttons: a shape (kSquare to kWall) and the position a button
    // stands for at a column (kInternal, kEdge, kInternalCorner,
    // kExternalCorner; at a wall they are its end, corner and edge).
    void choose_shape(int shape);
    void choose_position(int position);

    // Mode and pages.
    void choose_link_conversion_mode();
    void choose_design_mode();

    // The steel area calculator of the bar layers, once opened.
    RcCalculator* steel_calculator();

    // The start conditions of the input (run once while the window is created).
    void startup();
    void update_project_info_field();
    // The size captions of a wall by the mode and the wall-return option.
    void wall_captions();

    // --- calculation files -------------------------------------------------------
    // Opens a calculation file: source 0 (project tree) and 1 (open dialog)
    // start from New, 2 (command line) does not. A file that is not sound
    // changes nothing and gives "I/O Error"; true when it was loaded.
    bool open_calculation(const QString& path, int source);
    // Saves in mode ".jzq", ".prn" or "silent_mode" (beside `batch_file`); true when written,
    // else why not in `failure` when given.
    bool save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file = {},
                          std::string* failure = nullptr);

    // The support button `number` (1 to 8) as the user presses it.
    void press_support_button(int number);
    // A result on show was made from other input: it goes.
    void withdraw_result() override;
    // The mode as the user would choose it.
    void choose_mode(bool design);
    bool calculate_allowed() const;
    // The calculation's printed lines into "buffer.prt"; why they did not get there, empty when they did.
    void save_printed_lines();
    const std::string& printed_lines_failure() const { return calculation_lines_failure_; }

    // Print and DXF.
    OutputCommands& output_commands() { return *output_; }
    // A layout with a result on show can be drawn.
    bool dxf_allowed() const;
    // The sketch of the typed support and its slab edges on the layout image.
    void draw_input_preview();

    // "-fen": the batch input through the support buttons and the calculate
    // command, then the silent save. The run's exit code. ("-fes" takes the
    // same steps on values, without a window: silent_run.h.)
    int run_batch_file(const QString& batch_file, MessageSink& messages);
    // Every field, tick and choice of `in` into the controls, without the
    // typing handlers or their messages.
    void put_inputs(const MainInputs& in);
    // The fields as the calculation file keeps them: the snapshot and the voids table.
    MainInputs file_inputs() const;
    // The opened file; after a save its folder.
    const QString& calc_file_path() const { return calc_file_path_; }
    const QString& calc_file_name() const { return calc_file_name_; }
    void set_calc_file(const QString& path, const QString& name) {
        calc_file_path_ = path;
        calc_file_name_ = name;
    }
    void set_calc_file_path(const QString& path) { calc_file_path_ = path; }
    // The folder of the calculation file opened or saved last; empty when none.
    QString calculation_folder() const;

    // The calculation differs from what was opened or saved.
    bool calculation_modified() const { return calculation_modified_; }
    void set_calculation_modified(bool modified) { calculation_modified_ = modified; }
    // The program's arguments, run by the first tick when they name something.
    void take_command_line(const QStringList& arguments);
    bool new_version_available() const { return new_version_available_; }
    void set_new_version_available(bool available) { new_version_available_ = available; }
    ProjectStrings project;

    // The input pages.
    GeneralPage& general_page() { return *general_page_; }
    DesignInputPage& design_page() { return *design_page_; }
    LinkConversionPage& link_page() { return *link_page_; }
    VoidsPage& voids_page() { return *voids_page_; }

    // Commands the main window's shell offers the rest of the program.
    bool design_mode() const override;
    void start_timer();
    void stop_timer();
    void show_page(int index) override;
    // The pages of the Design mode, the Project page on top.
    void show_design_mode_pages();
    // Print and DXF wait for a result.
    void block_output_commands();
    void hide_product_range();
    void hide_help_panel();
    // An entry of the Help menu, just above "About...".
    void add_help_entry(QAction* entry);
    // The internet light at the right of the status bar.
    void show_connection_light(bool connected);

signals:
    // Menu and toolbar commands whose windows other classes own.
    void open_wanted();
    void save_wanted();
    void search_wanted();
    void default_values_wanted();
    void manual_wanted();
    void about_wanted();
    void holes_wanted();
    void minimum_layout_wanted();
    void records_wanted();
    void worst_case_wanted();
    // A click on the "New version available" notice.
    void version_notice_clicked();

public:
    // Field font red: a bad entry (the validity mark the calculate rule reads).
    static bool is_red(const QWidget* field);
    static void set_red(QWidget* field, bool red);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Mode panel and pages.
    ModePanel* mode_panel_ = nullptr;
    GeneralPage* general_page_ = nullptr;
    DesignInputPage* design_page_ = nullptr;
    LinkConversionPage* link_page_ = nullptr;
    VoidsPage* voids_page_ = nullptr;

    // The product range over the results.
    ProductRangePanel* product_range_panel_ = nullptr;

    // Menu and toolbar.
    QAction *new_action_ = nullptr, *open_action_ = nullptr, *save_action_ = nullptr, *print_action_ = nullptr, *search_action_ = nullptr,
            *exit_action_ = nullptr, *calculate_action_ = nullptr, *default_values_action_ = nullptr, *minimum_layout_action_ = nullptr,
            *create_dxf_action_ = nullptr, *dxf_folder_action_ = nullptr, *manual_action_ = nullptr, *product_range_action_ = nullptr,
            *about_action_ = nullptr;
    // Toolbar-only commands (master copy).
    QAction *worst_case_action_ = nullptr, *holes_action_ = nullptr, *records_action_ = nullptr;
    MainStatusBar* status_bar_ = nullptr;
    QTimer* main_timer_ = nullptr;


    QString calc_file_path_;
    QString calc_file_name_;
    bool calculation_modified_ = false;
    bool starting_up_ = true;
    bool has_command_line_ = false;
    bool new_version_available_ = false;
    QStringList command_line_;
    bool ending_ = false;  // the program is ending: no more questions
    bool product_range_kept_ = false;  // shown over changes: stays until closed
    // The save question before the program ends: true when there is nothing
    // to save or the user answered No; Yes shows the save window.
    bool unsaved_work_let_go();
    std::string calculation_lines_failure_;  // why the last calculation's lines did not reach "buffer.prt"
    void build_form();
    void build_menus();
    void build_pages(QWidget* parent, QVBoxLayout* column);
    void build_results(QWidget* parent, QGridLayout* results);
    void connect_handlers();
    void render_status_panel();
    void render_commands();
    void delete_working_files();
    void fill_test_input();
    void log_line(const QString& text);
    void turn_master_copy(bool on);

    AppContext& app_;
    MessageSink& messages_;
    DesignState state_;
    std::unique_ptr<WindowHooks> hooks_;
    // The support choice, the help pictures, the way between the pages and
    // the rules that tie the pages to the calculation (children of the window).
    SupportChoice* support_ = nullptr;
    HelpPictures* help_ = nullptr;
    PageNavigation* navigation_ = nullptr;
    InputRules* input_rules_ = nullptr;
    LayoutEditingControls* layout_editing_ = nullptr;  // a child of the window
    ResultsPanel* results_panel_ = nullptr;
    LayoutPanel* layout_panel_ = nullptr;
    ProjectPage* project_page_ = nullptr;
    OutputCommands* output_ = nullptr;
    CalculationFiles* files_ = nullptr;
    bool refresh_needed_ = true;
    bool timer_sleeping_ = false;
    int idle_ticks_ = 0;
};

}  // namespace mavrel::ui
