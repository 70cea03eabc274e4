#include "ui/main_window/main_form.h"

#include "ui/main_window/main_window_hooks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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
#include "design/support_rules.h"
#include "ui/pages/design_input_page.h"
#include "drawing/layout_paint.h"
#include "drawing/preview_paint.h"
#include "files/calc_state.h"
#include "ui/pages/form_rows.h"
#include "ui/pages/general_page.h"
#include "ui/commands/layout_commands.h"
#include "ui/layout/holes_link.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/main_window/calculation_files.h"
#include "ui/main_window/help_panel.h"
#include "ui/main_window/help_pictures.h"
#include "ui/main_window/input_rules.h"
#include "ui/main_window/page_navigation.h"
#include "ui/main_window/support_choice.h"
#include "ui/main_window/mode_panel.h"
#include "ui/main_window/product_range_panel.h"
#include "ui/main_window/main_status_bar.h"
#include "ui/layout/layout_panel.h"
#include "ui/pages/link_conversion_page.h"
#include "ui/main_window/output_commands.h"
#include "ui/pictures/pictures.h"
#include "ui/program/program_version.h"
#include "ui/project/project_page.h"
#include "ui/commands/results_display.h"
#include "ui/results/results_panel.h"
#include "ui/main_window/support_buttons.h"
#include "ui/pages/voids_page.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

MainForm::MainForm(AppContext& app, MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), app_(app), messages_(messages) {
    hooks_ = std::make_unique<MainWindowHooks>(*this, messages_);
    build_form();
    connect_handlers();
    auto* holes = new HolesLink(*this, messages_);
    holes->holes_window();
    layout_editing_ = new LayoutEditingControls(*this);
    output_ = new OutputCommands(*this, app_, messages_);
    files_ = new CalculationFiles(*this, app_, messages_);
    main_timer_ = new QTimer(this);
    main_timer_->setObjectName("Timer1");
    main_timer_->setInterval(10);
    connect(main_timer_, &QTimer::timeout, this, &MainForm::refresh_controls);
    qApp->installEventFilter(this);
}

void MainForm::mark_changed() {
    refresh_needed_ = true;
    if (timer_sleeping_) {
        timer_sleeping_ = false;
        main_timer_->start();
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Shortcut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        mark_changed();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

MainForm::~MainForm() = default;

const Settings& MainForm::settings() const { return app_.settings; }

bool MainForm::design_mode() const { return mode_panel_->design(); }

void MainForm::start_timer() { main_timer_->start(); }

void MainForm::stop_timer() { main_timer_->stop(); }

void MainForm::show_page(int index) { navigation_->show(index); }

void MainForm::show_design_mode_pages() { navigation_->show_design_mode_pages(0); }

void MainForm::block_output_commands() {
    create_dxf_action_->setEnabled(false);
    print_action_->setEnabled(false);
}

void MainForm::hide_product_range() { product_range_panel_->setVisible(false); }

void MainForm::hide_help_panel() { help_->hide_panel(); }

void MainForm::mark_modified() { calculation_modified_ = true; }

bool MainForm::window_shown() const { return isVisible(); }

bool MainForm::link_conversion_mode() const { return mode_panel_->link_conversion(); }

void MainForm::choose_shape(int shape) { support_->choose_shape(shape); }

void MainForm::choose_position(int position) { support_->choose_position(position); }

void MainForm::press_support_button(int number) { support_->press_support_button(number); }

void MainForm::wall_captions() { support_->wall_captions(); }

RcCalculator* MainForm::steel_calculator() { return input_rules_->steel_calculator(); }

void MainForm::add_help_entry(QAction* entry) {
    for (QObject* o : about_action_->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            entry->setParent(menu);
            menu->insertAction(about_action_, entry);
            return;
        }
    }
}

void MainForm::show_connection_light(bool connected) { status_bar_->show_connection_light(connected); }

bool MainForm::is_red(const QWidget* field) { return ui::is_red(field); }

void MainForm::set_red(QWidget* field, bool red) { ui::set_red(field, red); }

MainInputs MainForm::snapshot() const {
    MainInputs in;
    in.link_conversion_mode = mode_panel_->link_conversion();
    in.design_mode = mode_panel_->design();
    general_page_->fill_inputs(in);
    design_page_->fill_inputs(in);
    layout_panel_->fill_inputs(in);
    voids_page_->fill_inputs(in);
    link_page_->fill_inputs(in);
    return in;
}

void MainForm::apply_field_texts(const MainInputs& in) {
    // Texts the design itself wrote (rounded forced spacings, link areas,
    // copied link diameters): shown without running the typing handlers.
    layout_panel_->show_field_texts(in);
    link_page_->show_worked_out(in);
    voids_page_->set_by_length(in.reduce_by_length);
    layout_panel_->show_auto_diameter(in.auto_stud_diameter);
}

void MainForm::check_calc_button() {
    mark_changed();
    const CalcButtonRule rule = calc_button_rule(snapshot(), state_.column_shape, state_.column_position);
    if (rule.untick_perimeter_length) voids_page_->set_by_length(false);
    set_enabled(calculate_action_, rule.allowed);
}

void MainForm::run_calculation() {
    mark_changed();
    calculation_lines_failure_.clear();
    // The size captions of a wall follow the mode and the return option.
    if (state_.column_position >= kWallEnd) wall_captions();
    if (app_.reload_settings) app_.reload_settings();
    MainInputs in = snapshot();
    calculate_command(state_, in, settings(), messages_, *hooks_);
    apply_field_texts(in);
    if (state_.forced_spacings_untick) {
        state_.forced_spacings_untick = false;
        layout_panel_->untick_forced_spacings();
    }
    save_printed_lines();
    check_calc_button();
    show_results();
}

void MainForm::withdraw_result() {
    mark_changed();
    show_calculation_panels(state_, false, snapshot(), settings());
    show_results();
    draw_input_preview();
}

void MainForm::render_status_panel() { results_panel_->show_status(state_.status); }

void MainForm::render_commands() {
    const ResultView& v = state_.view;
    set_enabled(create_dxf_action_, v.dxf_enabled);
    set_enabled(print_action_, v.print_enabled);
    set_enabled(save_action_, v.save_enabled);
}

void MainForm::show_results() {
    mark_changed();
    results_panel_->show_state(state_);
    // A panel whose commands would do nothing looks blocked.
    const bool live = layout_commands_live(state_);
    help_->follow_state();
    layout_panel_->show_state(state_, live ? snapshot() : MainInputs{}, live);
    render_commands();
}

void MainForm::highlight_missing_fields() {
    const bool design = mode_panel_->design();
    general_page_->highlight_missing_fields(design);
    if (design) design_page_->highlight_missing_fields();
    else link_page_->highlight_missing_fields();
}

void MainForm::delete_working_files() {
    QFile::remove(app_.data_folder + "/mavrel_setup.exe");
    QFile::remove(app_.data_folder + "/buffer.prt");
}

bool MainForm::unsaved_work_let_go() {
    if (!calculation_modified_ || !save_action_->isEnabled()) return true;
    // Only "No" lets the work go: Escape or closing the box keeps the program as it is.
    const auto answer = messages_.ask("Save calculation ?", "Current calculation not saved.\n\rDo you wish to save it ?", true);
    if (answer == MessageSink::Answer::Yes && app_.show_save_window) app_.show_save_window();
    return answer == MessageSink::Answer::No;
}

void MainForm::closeEvent(QCloseEvent* event) {
    // Ending the program closes the window once more; it was asked already.
    if (ending_) {
        event->accept();
        return;
    }
    if (!unsaved_work_let_go()) {
        event->ignore();
        return;
    }
    delete_working_files();
    event->accept();
    ending_ = true;
    QApplication::quit();
}

void MainForm::exit_program() {
    if (messages_.question("Exit ?", "Are you sure you want to exit program ?", MessageSink::Buttons::OkCancel) !=
            MessageSink::Answer::Yes ||
        !unsaved_work_let_go())
        return;
    delete_working_files();
    ending_ = true;
    QApplication::quit();
}

bool MainForm::dxf_allowed() const { return create_dxf_action_->isEnabled(); }

void MainForm::draw_input_preview() {
    // Nothing while a file is read.
    if (state_.quiet_mode) return;
    layout_panel_->clear_picture();
    layout_panel_->show_preview_caption();
    const PreviewSupport typed =
        preview_support(snapshot(), state_.column_shape, state_.column_position, settings().limit_wall_return);
    ::mavrel::draw_input_preview(layout_panel_->picture(), typed, state_.column_shape, state_.column_position,
                                 layout_panel_->picture_background());
    layout_panel_->update_picture();
}

// --- the controls and where they stand ----------------------------------------

void MainForm::build_form() {
    setWindowTitle(QStringLiteral("Corvane® Design Program"));
    auto* central = named(new QWidget(this), "central");
    setCentralWidget(central);
    build_menus();
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->setSpacing(6);
    auto* strip = new QVBoxLayout;
    auto* support_buttons = new SupportButtons(central);
    support_buttons->lay_out(strip);
    columns->addLayout(strip);
    auto* middle = new QVBoxLayout;
    build_pages(central, middle);
    columns->addLayout(middle);
    auto* results = new QGridLayout;
    build_results(central, results);
    columns->addLayout(results, 1);
    support_ = new SupportChoice(*support_buttons, state_, *this, messages_, *general_page_, *design_page_, *help_, this);

    status_bar_ = new MainStatusBar(this);
    setStatusBar(status_bar_);
    connect(status_bar_, &MainStatusBar::notice_clicked, this, [this] {
        if (new_version_available_) emit version_notice_clicked();
    });
}

void MainForm::build_menus() {
    QMenu* project = menuBar()->addMenu("&Project");
    new_action_ = named(project->addAction("New"), "New1");
    new_action_->setShortcut(QKeySequence("Ctrl+N"));
    open_action_ = named(project->addAction("Open"), "Open1");
    open_action_->setShortcut(QKeySequence("Ctrl+O"));
    save_action_ = named(project->addAction("Save"), "Save1");
    save_action_->setShortcut(QKeySequence("Ctrl+S"));
    print_action_ = named(project->addAction("Print..."), "Print1");
    print_action_->setShortcut(QKeySequence("Ctrl+P"));
    search_action_ = named(project->addAction("Search..."), "Search1");
    project->addSeparator();
    exit_action_ = named(project->addAction("Exit"), "Exit1");
    exit_action_->setShortcut(QKeySequence("Ctrl+X"));

    calculate_action_ = named(menuBar()->addAction("&Calculate"), "Calculate1");
    calculate_action_->setShortcut(QKeySequence(Qt::Key_F5));
    calculate_action_->setEnabled(false);
    // A menu-bar action's shortcut only fires while it sits in a menu; keep it on the window too.
    addAction(calculate_action_);

    QMenu* extras = menuBar()->addMenu("E&xtras");
    default_values_action_ = named(extras->addAction("Default values"), "Deafaultvalues1");
    minimum_layout_action_ = named(extras->addAction("Minimum layout"), "Minimumlayout1");
    create_dxf_action_ = named(extras->addAction("Create dxf file"), "Createdxffile1");
    create_dxf_action_->setShortcut(QKeySequence("Ctrl+D"));
    dxf_folder_action_ = named(extras->addAction("Go to dxf folder"), "Gotodxffolder1");

    QMenu* help = menuBar()->addMenu("&Help");
    manual_action_ = named(help->addAction("Manual"), "Help2");
    manual_action_->setShortcut(QKeySequence(Qt::Key_F1));
    product_range_action_ = named(help->addAction("Show product range"), "Showproductrange1");
    about_action_ = named(help->addAction("About..."), "About1");

    // Commands only the toolbar offers.
    worst_case_action_ = named(new QAction("Worst case", this), "worst_case_action");
    holes_action_ = named(new QAction("Holes", this), "holes_action");
    records_action_ = named(new QAction("Records", this), "records_action");

    // The toolbar shows the menu's own actions: one command, enabled and
    // connected once; each button keeps its control name as object name.
    auto* bar = named(new QToolBar("Tools", this), "CoolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(bar);
    const auto add = [&](QAction* action, const char* name, const char* hint, const char* icon_name) {
        const QIcon picture = icon(QString::fromLatin1(icon_name));
        action->setToolTip(QString::fromLatin1(hint));
        if (action != calculate_action_) {
            action->setIcon(picture);
            action->setIconVisibleInMenu(false);
        }
        bar->addAction(action);
        auto* b = static_cast<QToolButton*>(bar->widgetForAction(action));
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(26, 26);
        if (action == calculate_action_) {
            // A menu bar shows an action's icon in place of its text, and
            // Calculate sits on the menu bar itself: the icon is the button's
            // alone, put back after each change (the button copies the action).
            b->setIcon(picture);
            connect(action, &QAction::changed, b, [b, picture] { b->setIcon(picture); });
        }
    };
    add(new_action_, "SpeedButton23", "New calculation", "ToolNew");
    add(open_action_, "SpeedButton1", "Load calculation", "ToolOpen");
    add(save_action_, "SpeedButton19", "Save calculation", "ToolSave");
    bar->addSeparator();
    add(print_action_, "SpeedButton18", "Print", "ToolPrint");
    add(calculate_action_, "SpeedButton9", "Calculate", "ToolCalculate");
    add(create_dxf_action_, "SpeedButton17", "Create DXF file", "ToolDxf");
    add(minimum_layout_action_, "SpeedButton32", "", "ToolMinimumLayout");
    bar->addSeparator();
    add(search_action_, "SpeedButton24", "Search", "ToolSearch");
    add(manual_action_, "SpeedButton20", "Help", "ToolHelp");
    bar->addSeparator();
    add(worst_case_action_, "SpeedButton33", "", "ToolWorstCase");
    add(holes_action_, "SpeedButton29", "", "ToolHoles");
    add(records_action_, "SpeedButton31", "", "ToolRecords");
    create_dxf_action_->setEnabled(false);
    print_action_->setEnabled(false);
    for (QAction* a : {minimum_layout_action_, worst_case_action_, holes_action_, records_action_}) a->setVisible(false);
    // The commands whose windows other classes own.
    const std::pair<QAction*, void (MainForm::*)()> wanted[] = {
        {open_action_, &MainForm::open_wanted},
        {save_action_, &MainForm::save_wanted},
        {search_action_, &MainForm::search_wanted},
        {default_values_action_, &MainForm::default_values_wanted},
        {manual_action_, &MainForm::manual_wanted},
        {about_action_, &MainForm::about_wanted},
        {holes_action_, &MainForm::holes_wanted},
        {minimum_layout_action_, &MainForm::minimum_layout_wanted},
        {records_action_, &MainForm::records_wanted},
        {worst_case_action_, &MainForm::worst_case_wanted},
    };
    for (const auto& [action, signal] : wanted) connect(action, &QAction::triggered, this, signal);
}

void MainForm::build_pages(QWidget* parent, QVBoxLayout* column) {
    mode_panel_ = new ModePanel(parent);
    column->addWidget(mode_panel_);

    navigation_ = new PageNavigation(parent, *this, messages_);
    navigation_->lay_out(column);

    // Project.
    project_page_ = new ProjectPage(*this, app_, messages_);
    navigation_->add_page(project_page_, "Project");

    // General.
    general_page_ = new GeneralPage(messages_);
    navigation_->add_page(general_page_, "General");

    // Design input.
    design_page_ = new DesignInputPage(messages_);
    navigation_->add_page(design_page_, "Design input");

    // Link conversion.
    link_page_ = new LinkConversionPage(messages_);
    navigation_->add_page(link_page_, "Link conversion");

    // Voids.
    voids_page_ = new VoidsPage(messages_);
    navigation_->add_page(voids_page_, "Voids");
}

void MainForm::build_results(QWidget* parent, QGridLayout* results) {
    results->setSpacing(4);
    // Layout picture and status box on the left, the layout's panels on the right.
    layout_panel_ = new LayoutPanel(parent);
    auto* panels = new QVBoxLayout;
    panels->setSpacing(2);
    results->addLayout(panels, 0, 1, 2, 1);
    layout_panel_->lay_out(results, panels);
    results_panel_ = new ResultsPanel(parent);
    results_panel_->lay_out(results, 1, panels, 2);
    panels->addStretch(1);

    // The help picture of the entered field, over the layout panels: they
    // have nothing to offer while the input is typed, and their column is
    // the one place beside the input preview with room for the picture at
    // a readable size, the results staying on show below.
    auto* help_panel = new HelpPanel(parent);
    results->addWidget(help_panel, 0, 1, 2, 1);  // the panels' cell: over them while shown
    help_ = new HelpPictures(*help_panel, state_, *this, *general_page_, *design_page_, this);
    results->setRowStretch(2, 1);
    results->setColumnStretch(1, 1);

    // The product range covers the whole results side while it is shown.
    product_range_panel_ = new ProductRangePanel(parent);
    results->addWidget(product_range_panel_, 0, 0, 3, 2);
    product_range_panel_->raise();
}

// --- start state, support buttons, mode, New and the main timer --------------

void MainForm::connect_handlers() {
    connect(calculate_action_, &QAction::triggered, this, &MainForm::run_calculation);
    connect(link_page_, &LinkConversionPage::calculate_requested, this, &MainForm::run_calculation);
    connect(voids_page_, &VoidsPage::calculate_requested, this, &MainForm::run_calculation);
    connect(new_action_, &QAction::triggered, this, &MainForm::new_calculation);
    connect(exit_action_, &QAction::triggered, this, &MainForm::exit_program);
    // The filing commands are connected by the project windows.
    connect(dxf_folder_action_, &QAction::triggered, this, [this] { output_->go_to_dxf_folder(); });
    connect(product_range_action_, &QAction::triggered, this, [this] {
        // Shown whatever the mark; one asked for over changes stays until closed.
        product_range_kept_ = calculation_modified_;
        product_range_panel_->setVisible(true);
        product_range_panel_->raise();
    });
    connect(product_range_panel_, &ProductRangePanel::close_clicked, this, [this] {
        product_range_panel_->setVisible(false);
        mark_changed();
    });
    connect(print_action_, &QAction::triggered, this, [this] { output_->show_print_settings(); });
    connect(create_dxf_action_, &QAction::triggered, this, [this] { output_->create_dxf_file(false); });
    connect(voids_page_, &VoidsPage::generic_dxf_requested, this, [this] { output_->create_generic_dxf(); });

    connect(support_, &SupportChoice::test_input_wanted, this, &MainForm::fill_test_input);

    // Mode: a tick set from the program runs the handler too, as a click would.
    connect(mode_panel_, &ModePanel::link_conversion_chosen, this, &MainForm::choose_link_conversion_mode);
    connect(mode_panel_, &ModePanel::design_chosen, this, &MainForm::choose_design_mode);

    // The layout panel's and the reductions' edits are the layout editing's.
    connect(layout_panel_, &LayoutPanel::forced_spacing_edited, this, [this](LayoutPanel::ForcedSpacing field) {
        mark_changed();
        layout_editing().forced_spacing_edited(field);
    });
    connect(voids_page_, &VoidsPage::reduction_edited, this, [this](int index) {
        mark_changed();
        layout_editing().reduction_edited(index);
    });
    connect(voids_page_, &VoidsPage::percentage_edited, this, [this] {
        mark_changed();
        layout_editing().percentage_edited();
    });
    connect(layout_panel_, &LayoutPanel::forced_spacings_toggled, this, [this] { check_calc_button(); });
    connect(layout_panel_, &LayoutPanel::corner_clicked, this,
            [this](int corner) { layout_editing().rotate_corner_button(corner); });

    input_rules_ = new InputRules(state_, *this, messages_, *general_page_, *design_page_, *link_page_, *voids_page_,
                                  *help_, this);
    navigation_->connect_pages(*project_page_, *general_page_, *design_page_, *link_page_, *voids_page_);
    connect(navigation_, &PageNavigation::page_shown, help_, &HelpPictures::page_shown);

    // Help pictures follow the focus; a click on the layout hides them.
    connect(general_page_, &GeneralPage::help_entered, help_, &HelpPictures::show_for);
    connect(general_page_, &GeneralPage::help_left, help_, &HelpPictures::hide_picture);
    connect(design_page_, &DesignInputPage::help_entered, help_, &HelpPictures::show_for);
    connect(design_page_, &DesignInputPage::help_left, help_, &HelpPictures::hide_picture);
    connect(voids_page_, &VoidsPage::help_entered, help_, &HelpPictures::show_for);
    connect(voids_page_, &VoidsPage::help_left, help_, &HelpPictures::hide_picture);
    connect(layout_panel_, &LayoutPanel::picture_clicked, help_, [this] { help_->hide_picture(); });
}

// --- mode ------------------------------------------------------------------

void MainForm::choose_link_conversion_mode() {
    navigation_->show_link_conversion_pages(1);
    // Design is no longer chosen: the whole wall size is asked for.
    if (state_.column_position >= kWallEnd) wall_captions();
    general_page_->show_design_fields(false);
    check_calc_button();
    withdraw_result();
    calculation_modified_ = true;
    if (isVisible()) general_page_->focus_first_size();
}

void MainForm::choose_design_mode() {
    if (starting_up_) return;
    navigation_->show_design_mode_pages(1);
    if (state_.column_position >= kWallEnd) wall_captions();
    general_page_->show_design_fields(true);
    check_calc_button();
    withdraw_result();
    general_page_->follow_direct_input();
    calculation_modified_ = true;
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
    calc_file_path_.clear();
    calc_file_name_.clear();
    // A new design records its layout in the working files, never beside a saved calculation.
    state_.stud_record_file = (app_.data_folder + "/stud.arr").toStdString();
    state_.rail_record_file = (app_.data_folder + "/rail.arr").toStdString();
    log_line("Clearing Nicegrid1");
    state_.lines.clear_grid();
    mode_panel_->set_link_conversion(false);
    mode_panel_->set_design(true);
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
    calculation_modified_ = false;
}

void MainForm::update_project_info_field() {
    project_page_->show_project(project);
    // A rail result names the locations the save window gave, whatever its verdict.
    if (shows_rail_result(state_)) {
        state_.status.line_1 = rails_and_locations(state_);
        render_status_panel();
    }
}

void MainForm::take_command_line(const QStringList& arguments) {
    command_line_ = arguments;
    has_command_line_ = arguments.size() > 1 && !arguments[1].isEmpty();
}

void MainForm::log_line(const QString& text) {
    if (starting_up_ && app_.log) app_.log(text);
}

// The start conditions of the input (run once while the window is created).
void MainForm::startup() {
    log_line("Setting the start conditions - buttons");
    state_.quiet_mode = true;
    choose_shape(kSquare);
    choose_position(kInternal);
    calculate_action_->setEnabled(false);
    new_calculation();
    project = ProjectStrings{};
    log_line("Update project info field (2)");
    update_project_info_field();
    log_line("Checkbox5 click procedure");
    link_page_->show_copied_diameters();
    calculation_modified_ = false;
    log_line("Clearing Ng_highlights");
    state_.lines.clear_grid();
    log_line("Setting Combobox1");
    design_page_->choose_load_factor_at(0);
    log_line("Focus on project page");
    navigation_->show(0);
    log_line("Panel 8 visible");
    state_.view.help_panel_visible = true;
    help_->put_support_picture();
    log_line("Formating sortgrid");
    voids_page_->format_voids_grid();
    show_results();
}

// --- the main timer ----------------------------------------------------------

void MainForm::refresh_controls() {
    if (starting_up_ && !has_command_line_) {
        starting_up_ = false;
        if (app_.first_tick) app_.first_tick();
    }
    if (has_command_line_) {
        has_command_line_ = false;
        starting_up_ = false;
        if (app_.command_line_run) app_.command_line_run(command_line_);
    }

    if (!refresh_needed_) {
        // Nothing happened: after a moment of quiet the timer sleeps until
        // the next input or command wakes it.
        if (++idle_ticks_ >= 20) {
            main_timer_->stop();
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
    set_enabled(holes_action_, state_.status.enabled);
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

    if (mode_panel_->link_conversion() && !link_page_->area_input()) {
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
    navigation_->enable_tabs(mode_panel_->link_conversion_enabled(), mode_panel_->design_enabled(),
                             mode_panel_->design());
    voids_page_->show_update_button(mode_panel_->design() &&
                                   (voids_page_->by_length() || voids_page_->by_percentage()) &&
                                   !state_.area_table.cells[0][1].empty());
    if (product_range_panel_->isHidden()) product_range_kept_ = false;
    if (calculation_modified_ && !product_range_kept_) set_visible(product_range_panel_, false);

    // What follows the Calculate command.
    if (state_.status.colour == StatusColour::Green) set_enabled(save_action_, true);
    if (!calculate_action_->isEnabled()) set_enabled(save_action_, false);
    link_page_->enable_calculate(calculate_action_->isEnabled());
    voids_page_->enable_calculate(calculate_action_->isEnabled());
    results_panel_->refresh(state_);

    status_bar_->show_state(project, new_version_available_, calculation_modified_, app_.version_text);

    voids_page_->enable_generic_dxf(general_page_->support_typed());

    bool minimum = false;
    if (save_action_->isEnabled())
        minimum = state_.result_status == 0 || state_.status.colour == StatusColour::Green;
    set_enabled(minimum_layout_action_, minimum);
    if (!minimum && !state_.quiet_mode) state_.minimum_layout_applied = false;
}

void MainForm::turn_master_copy(bool on) {
    voids_page_->show_master_copy_fields(on);
    project_page_->show_master_copy_buttons(on);
    general_page_->show_master_copy_fields(on);
    for (QAction* a : {holes_action_, records_action_, minimum_layout_action_, worst_case_action_})
        if (a->isVisible() != on) a->setVisible(on);
}

// The test input: a double click on the logo fills an edge column in Link
// conversion mode, as typing would.
void MainForm::fill_test_input() {
    general_page_->fill_test_input();
    design_page_->fill_test_input();
    mode_panel_->set_link_conversion(true);
    choose_position(kEdge);
    link_page_->fill_test_input();
    general_page_->fill_test_spacings();
}

// --- calculation files: open, save and the batch runs -------------------------

MainInputs MainForm::file_inputs() const {
    MainInputs in = snapshot();
    voids_page_->fill_voids(in);
    return in;
}

void MainForm::put_inputs(const MainInputs& in) {
    mark_changed();
    // The mode as the user would choose it: its handler sets the pages and captions.
    if (in.design_mode && !mode_panel_->design()) mode_panel_->set_design(true);
    if (in.link_conversion_mode && !mode_panel_->link_conversion()) mode_panel_->set_link_conversion(true);

    general_page_->put_inputs(in);
    layout_panel_->show_field_texts(in);
    voids_page_->put_inputs(in);

    // The load type's handler sets its controls and the default factor; the
    // factor given then stands.
    if (in.load_is_vt) input_rules_->vt_chosen();
    else input_rules_->veff_chosen();
    design_page_->put_inputs(in);
    layout_panel_->put_ticks(in);
    link_page_->put_inputs(in);
    input_rules_->follow_u1_area();

    general_page_->show_support_fields(in.size_b_visible, in.edge_distance_c_visible, in.edge_distance_d_visible);

    // The numeric check of every field, without its message: a value that is
    // no number blocks the calculate command as a typed one would.
    general_page_->mark_bad_entries();
    design_page_->mark_bad_entries();
    link_page_->mark_bad_entries();
    voids_page_->mark_bad_entries();
    check_calc_button();
}

QString MainForm::calculation_folder() const {
    if (calc_file_path_.isEmpty()) return {};
    const QFileInfo info(calc_file_path_);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

bool MainForm::open_calculation(const QString& path, int source) { return files_->open_calculation(path, source); }

bool MainForm::save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file,
                                std::string* failure) {
    return files_->save_calculation(mode, projects_root, batch_file, failure);
}

int MainForm::run_batch_file(const QString& batch_file, MessageSink& messages) {
    return files_->run_batch_file(batch_file, messages);
}

void MainForm::save_printed_lines() {
    calculation_lines_failure_ = save_calculation_lines(app_.data_folder.toStdString(), state_, messages_);
}

bool MainForm::calculate_allowed() const { return calculate_action_->isEnabled(); }

void MainForm::choose_mode(bool design) {
    if (design) mode_panel_->set_design(true);
    else mode_panel_->set_link_conversion(true);
}

}  // namespace mavrel::ui
