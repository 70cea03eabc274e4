// The main window's handlers: start state, support buttons, mode, New and the
// main timer.

#include <QAction>
#include <QApplication>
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
#include "ui/command_rules.h"
#include "design/link_conversion.h"
#include "ui/results_display.h"
#include "design/text_number.h"
#include "design/support_rules.h"
#include "main_form.h"
#include "pictures.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

void set_button_colour(QToolButton* b, bool selected) {
    const QColor c = selected ? QApplication::palette().color(QPalette::Button)
                              : QApplication::palette().color(QPalette::Dark);
    QPalette p = b->palette();
    if (p.color(QPalette::Button) == c) return;
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->update();
}
void set_back(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    if (p.color(QPalette::Window) == c) return;
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

}  // namespace

void MainForm::connect_handlers() {
    connect(Calculate1, &QAction::triggered, this, &MainForm::Calculate1Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &MainForm::Calculate1Click);
    connect(ColorButton3, &QPushButton::clicked, this, &MainForm::Calculate1Click);
    connect(ColorButton8, &QPushButton::clicked, this, &MainForm::Calculate1Click);
    connect(New1, &QAction::triggered, this, &MainForm::New1Click);
    connect(SpeedButton23, &QToolButton::clicked, this, &MainForm::New1Click);
    connect(Exit1, &QAction::triggered, this, &MainForm::Exit1Click);
    // Commands whose windows come with later versions say so (the filing
    // commands are connected by the project windows).
    const auto not_yet = [this](const char* what) {
        return [this, what] {
            messages_.show("Not available", std::string(what) + " is not available yet in this version of the program.",
                           MessageIcon::Information);
        };
    };
    connect(Minimumlayout1, &QAction::triggered, this, not_yet("The minimum layout"));
    connect(SpeedButton32, &QToolButton::clicked, this, not_yet("The minimum layout"));
    connect(Help2, &QAction::triggered, this, not_yet("The manual"));
    connect(SpeedButton20, &QToolButton::clicked, this, not_yet("The manual"));
    connect(About1, &QAction::triggered, this, not_yet("The about window"));
    connect(SpeedButton33, &QToolButton::clicked, this, not_yet("The worst case window"));
    connect(SpeedButton29, &QToolButton::clicked, this, not_yet("The holes window"));
    connect(SpeedButton31, &QToolButton::clicked, this, not_yet("The records view"));
    connect(Showproductrange1, &QAction::triggered, this, [this] {
        Panel5->setVisible(true);
        Panel5->raise();
    });
    connect(Print1, &QAction::triggered, this, not_yet("Printing"));
    connect(SpeedButton18, &QToolButton::clicked, this, not_yet("Printing"));
    connect(Createdxffile1, &QAction::triggered, this, not_yet("The DXF drawing"));
    connect(SpeedButton17, &QToolButton::clicked, this, not_yet("The DXF drawing"));

    connect(BitBtnNew1, &QToolButton::clicked, this, &MainForm::BitBtnNew1Click);
    connect(BitBtnNew2, &QToolButton::clicked, this, &MainForm::BitBtnNew2Click);
    connect(BitBtnNew3, &QToolButton::clicked, this, &MainForm::BitBtnNew3Click);
    connect(BitBtnNew4, &QToolButton::clicked, this, &MainForm::BitBtnNew4Click);
    connect(BitBtnNew5, &QToolButton::clicked, this, &MainForm::BitBtnNew5Click);
    connect(BitBtnNew6, &QToolButton::clicked, this, &MainForm::BitBtnNew6Click);
    connect(BitBtnNew7, &QToolButton::clicked, this, &MainForm::BitBtnNew7Click);
    connect(BitBtnNew8, &QToolButton::clicked, this, &MainForm::BitBtnNew8Click);

    // Mode: a tick set from the program runs the handler too, as a click would.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });

    connect_input_handlers();
}

// --- support type ----------------------------------------------------------

void MainForm::support_closing_steps() {
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    if (isVisible()) Edit27->setFocus();
}

void MainForm::position_pictures() {
    static const char* names[4][4] = {{"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"},
                                      {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"},
                                      {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner",
                                       "RectangleExternalCorner"},
                                      {"WallEnd1", "WallCorner", "walledge", ""}};
    static const char* hints[4][4] = {{"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Wall end", "Wall corner", "Wall edge", ""}};
    const int shape = state_.column_shape <= 3 ? state_.column_shape : 0;
    QToolButton* buttons[4] = {BitBtnNew5, BitBtnNew8, BitBtnNew6, BitBtnNew7};
    for (int i = 0; i < 4; ++i) {
        if (!*names[shape][i]) continue;
        buttons[i]->setIcon(icon(QString::fromLatin1(names[shape][i])));
        buttons[i]->setToolTip(QString::fromLatin1(hints[shape][i]));
    }
}

void MainForm::select_shape_button(QToolButton* chosen) {
    for (QToolButton* b : {BitBtnNew1, BitBtnNew2, BitBtnNew3, BitBtnNew4}) set_button_colour(b, b == chosen);
}

void MainForm::select_position_button(QToolButton* chosen) {
    for (QToolButton* b : {BitBtnNew5, BitBtnNew6, BitBtnNew7, BitBtnNew8}) set_button_colour(b, b == chosen);
}

bool MainForm::width_only_wall() const { return RadioButton2->isChecked() && settings().limit_wall_return; }

void MainForm::wall_captions() {
    const bool width_only = width_only_wall();
    Label21->setText(width_only ? "Wall width:" : "Wall size:");
    Label22->setText(width_only ? "b" : "a");
    for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label25), static_cast<QWidget*>(Edit28)})
        w->setVisible(!width_only);
}

void MainForm::column_shape_handler(int shape, QToolButton* button) {
    Label22->setText("a");
    Label21->setText("Column size:");
    Pagecontrol1->setCurrentIndex(1);
    BitBtnNew7->setVisible(true);
    state_.column_shape = static_cast<std::uint8_t>(shape);
    position_pictures();
    select_shape_button(button);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    const int p = state_.column_position;
    if (p == kInternal || p == kWallEnd) BitBtnNew5Click();
    else if (p == kInternalCorner || p == kWallEdge) BitBtnNew6Click();
    else if (p == kExternalCorner) BitBtnNew7Click();
    else BitBtnNew8Click();
    if (isVisible()) Edit27->setFocus();
}

void MainForm::BitBtnNew1Click() { column_shape_handler(kSquare, BitBtnNew1); }
void MainForm::BitBtnNew2Click() { column_shape_handler(kCircular, BitBtnNew2); }
void MainForm::BitBtnNew3Click() { column_shape_handler(kRectangular, BitBtnNew3); }

void MainForm::BitBtnNew4Click() {
    wall_captions();
    for (QWidget* w : {static_cast<QWidget*>(Label44), static_cast<QWidget*>(Label45), static_cast<QWidget*>(Label46),
                       static_cast<QWidget*>(Label47), static_cast<QWidget*>(Edit39), static_cast<QWidget*>(Edit40)})
        w->setVisible(false);
    Pagecontrol1->setCurrentIndex(1);
    BitBtnNew7->setVisible(false);
    state_.column_shape = kWall;
    position_pictures();
    select_shape_button(BitBtnNew4);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    if (isVisible()) Edit27->setFocus();
    BitBtnNew5Click();
}

void MainForm::fill_load_factors(int position) {
    const bool corner_or_edge = position != kInternal && position != kWallEnd;
    const QStringList items = {corner_or_edge ? "1.25" : "1.15", "1.40"};
    const int selected = (position == kEdge || position == kWallEdge) ? 1 : 0;
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(items);
    ComboBox1->setCurrentIndex(selected);
}

void MainForm::moments_allow(bool allow) {
    for (QLineEdit* e : {Edit43, Edit44}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, allow ? QColor(Qt::white) : palette().color(QPalette::Button));
        e->setPalette(p);
    }
    if (!allow) {
        Edit43->clear();
        Edit44->clear();
    }
    Edit43->setEnabled(allow);
    Edit44->setEnabled(allow);
}

bool MainForm::moment_warning(const char* corner) {
    const int p = state_.column_position;
    if ((p != kInternal && p != kEdge) || !RadioButton13->isChecked()) return true;
    const std::string text = std::string("Please be aware by switching to an ") + corner +
                             " corner condition\n\r- moment values are not required and will be removed.";
    return messages_.question("Warning", text, MessageSink::Buttons::OkCancel) == MessageSink::Answer::Yes;
}

void MainForm::set_position(int position, QToolButton* button) {
    fill_load_factors(position);
    Pagecontrol1->setCurrentIndex(1);
    state_.column_position = static_cast<std::uint8_t>(position);
    select_position_button(button);
    // With the focus already on the first size no entry follows: show the new support all the same.
    if (Edit27->hasFocus()) Edit27Enter();
}

void MainForm::BitBtnNew5Click() {
    if (state_.column_shape == kWall) {
        wall_captions();
        set_position(kWallEnd, BitBtnNew5);
        for (QWidget* w : {static_cast<QWidget*>(Edit39), static_cast<QWidget*>(Label44), static_cast<QWidget*>(Label45)})
            w->setVisible(false);
        check_calc_button();
        withdraw_result();
        moments_allow(true);
        calculation_modified = true;
        if (isVisible()) Edit27->setFocus();
        help_images();
        return;
    }
    moments_allow(true);
    set_position(kInternal, BitBtnNew5);
    support_closing_steps();
}

void MainForm::BitBtnNew6Click() {
    if (state_.column_shape == kWall) {
        wall_captions();
        moments_allow(false);
        set_position(kWallEdge, BitBtnNew6);
        for (QWidget* w : {static_cast<QWidget*>(Edit39), static_cast<QWidget*>(Label44), static_cast<QWidget*>(Label45)})
            w->setVisible(true);
        support_closing_steps();
        return;
    }
    if (!moment_warning("internal")) return;
    set_position(kInternalCorner, BitBtnNew6);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    moments_allow(false);
    if (isVisible()) Edit27->setFocus();
}

void MainForm::BitBtnNew7Click() {
    if (!moment_warning("external")) return;
    set_position(kExternalCorner, BitBtnNew7);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
    moments_allow(false);
    if (isVisible()) Edit27->setFocus();
}

void MainForm::BitBtnNew8Click() {
    if (state_.column_shape == kWall) {
        wall_captions();
        moments_allow(false);
        set_position(kWallCorner, BitBtnNew8);
        for (QWidget* w : {static_cast<QWidget*>(Edit39), static_cast<QWidget*>(Label44), static_cast<QWidget*>(Label45)})
            w->setVisible(false);
        support_closing_steps();
        return;
    }
    moments_allow(true);
    set_position(kEdge, BitBtnNew8);
    support_closing_steps();
}

void MainForm::help_images() {
    const std::string name =
        support_help_picture(state_.column_shape, state_.column_position, RadioButton1->isChecked(), width_only_wall());
    Image3->setPixmap(picture(QString::fromStdString(name), Image3->size()));
    Image3->setProperty("picture", QString::fromStdString(name));
}

// --- mode ------------------------------------------------------------------

void MainForm::RadioButton1Click() {
    Pagecontrol1->setTabVisible(3, true);
    Pagecontrol1->setTabVisible(2, false);
    Pagecontrol1->setTabVisible(4, false);
    Pagecontrol1->setCurrentIndex(1);
    if (state_.column_position >= kWallEnd) {
        Label21->setText("Wall size:");
        Label22->setText("a");
        for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label25), static_cast<QWidget*>(Edit28)})
            w->setVisible(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(Edit33), static_cast<QWidget*>(Edit34), static_cast<QWidget*>(Edit36),
                       static_cast<QWidget*>(Edit37), static_cast<QWidget*>(Label34), static_cast<QWidget*>(Label35),
                       static_cast<QWidget*>(Label37), static_cast<QWidget*>(Label38), static_cast<QWidget*>(fcu_caption),
                       static_cast<QWidget*>(fcu_unit), static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(CheckBox7)})
        w->setVisible(false);
    Label32->setText("dia");
    Label36->setText("dia");
    ComboBox3->setVisible(true);
    ComboBox4->setVisible(true);
    check_calc_button();
    withdraw_result();
    steel_calculator_t1->setEnabled(false);
    steel_calculator_t2->setEnabled(false);
    calculation_modified = true;
    if (isVisible()) Edit27->setFocus();
}

void MainForm::RadioButton2Click() {
    if (starting_up) return;
    Pagecontrol1->setTabVisible(3, false);
    Pagecontrol1->setTabVisible(2, true);
    Pagecontrol1->setTabVisible(4, true);
    Pagecontrol1->setCurrentIndex(1);
    if (state_.column_position >= kWallEnd) wall_captions();
    for (QWidget* w : {static_cast<QWidget*>(Edit33), static_cast<QWidget*>(Edit34), static_cast<QWidget*>(Edit36),
                       static_cast<QWidget*>(Edit37), static_cast<QWidget*>(Label34), static_cast<QWidget*>(Label35),
                       static_cast<QWidget*>(Label37), static_cast<QWidget*>(Label38), static_cast<QWidget*>(fcu_caption),
                       static_cast<QWidget*>(fcu_unit), static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(CheckBox7)})
        w->setVisible(true);
    Label32->setText("dia @");
    Label36->setText("dia @");
    check_calc_button();
    withdraw_result();
    apply_direct_input_switch();
    steel_calculator_t1->setEnabled(true);
    steel_calculator_t2->setEnabled(true);
    calculation_modified = true;
    if (isVisible()) Edit27->setFocus();
}

void MainForm::apply_direct_input_switch() {
    const bool direct = CheckBox7->isChecked();
    Edit33->setVisible(!direct);
    Edit36->setVisible(!direct);
    Edit34->setReadOnly(!direct);
    Edit37->setReadOnly(!direct);
    Label34->setText(direct ? "Area:" : "c/c =");
    Label37->setText(direct ? "Area:" : "c/c =");
    Label32->setText(direct ? "dia" : "dia @");
    Label36->setText(direct ? "dia" : "dia @");
    const int label_x = direct ? 86 : 115, edit_x = direct ? 124 : 144, unit_x = direct ? 181 : 200;
    Label34->move(label_x, Label34->y());
    Label37->move(label_x, Label37->y());
    Edit34->move(edit_x, Edit34->y());
    Edit37->move(edit_x, Edit37->y());
    Label35->move(unit_x, Label35->y());
    Label38->move(unit_x, Label38->y());
}

// --- New -------------------------------------------------------------------

void MainForm::clear_link_input() {
    clearing_link_input = true;
    for (QLineEdit* e : link_fields) set_red(e, false);
    for (QLineEdit* e : link_fields) e->clear();
    clearing_link_input = false;
}

void MainForm::New1Click() {
    mark_changed();
    if (!state_.quiet_mode &&
        messages_.ask("New calculation", "Are you sure you want to clear all the values ?", false) !=
            MessageSink::Answer::Yes)
        return;
    log_line("New1 click - initial setup");
    state_.view.studs_modified_note = false;
    state_.number_of_locations = 1;
    state_.side_rotation.fill(false);
    state_.edge_rail_counts.fill(0);
    state_.column_size_x = state_.column_size_y = state_.edge_distance_x = state_.edge_distance_y = 0;
    for (SteelAreaRecord& r : state_.steel_areas) r = SteelAreaRecord{0, 0, 0, 0, false, 16};
    clearing_link_input = true;
    log_line("Clearing Nicegrid1");
    state_.lines.clear_grid();
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(true);
    log_line("Setting the start conditions - buttons (2)");
    state_.column_shape = kSquare;
    state_.column_position = kInternal;
    BitBtnNew1Click();
    BitBtnNew5Click();
    log_line("Clearing link input");
    clear_link_input();
    log_line("Initialising the main components");
    CheckBox1->setChecked(false);
    RadioButton12->setChecked(true);
    state_.forced_spacings_used = false;
    state_.effective_depth = 0;
    for (QLineEdit* e : {Edit27, Edit28, Edit39, Edit40, Edit29, Edit30, Edit31}) e->clear();
    ComboBox2->setCurrentIndex(2);
    ComboBox3->setCurrentIndex(3);
    ComboBox4->setCurrentIndex(3);
    for (QLineEdit* e : {Edit33, Edit34, Edit36, Edit37}) e->clear();
    if (!CheckBox7->isHidden()) CheckBox7->setChecked(false);
    log_line("Clearing area table");
    clear_area_table(state_);
    log_line("Initialising the main components (2)");
    state_.view.help_panel_visible = false;
    ColorButton1->setEnabled(false);
    Edit26->clear();
    RadioButton10->setChecked(true);
    Edit43->clear();
    Edit44->clear();
    CheckBox4->setChecked(false);
    Edit45->clear();
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(false);
    log_line("Bitbtn2 click procedure");
    // A new calculation starts without the perimeter reductions of the last one.
    {
        const bool quiet = state_.quiet_mode;
        state_.quiet_mode = true;
        for (QLineEdit* e : reduction_fields) {
            e->clear();
            set_red(e, false);
        }
        Edit69->clear();
        CheckBox3->setChecked(false);
        CheckBox10->setChecked(false);
        state_.quiet_mode = quiet;
    }
    state_.quiet_mode = false;
    Edit41->clear();
    Edit42->clear();
    CheckBox2->setChecked(true);
    log_line("Clearing the canvas");
    Image_canvas->clear_canvas();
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
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c)
            if (QTableWidgetItem* item = SortGrid1->item(r, c)) item->setText("");
    {
        const QSignalBlocker block(CheckBox8);
        CheckBox8->setChecked(false);
    }
    show_results();
    calculation_modified = false;
}

void MainForm::update_project_info_field() {
    project_ref_value->setText(QString::fromStdString(project.project_reference));
    project_name_value->setText(QString::fromStdString(project.project_name));
    column_ref_value->setText(QString::fromStdString(project.column_reference));
    revision_value->setText(QString::fromStdString(project.revision));
    building_value->setText(QString::fromStdString(project.building));
    floor_value->setText(QString::fromStdString(project.floor));
}

void MainForm::log_line(const QString& text) {
    if (starting_up && app_.log) app_.log(text);
}

// The start conditions of the input (run once while the window is created).
void MainForm::startup() {
    log_line("Setting the start conditions - buttons");
    state_.quiet_mode = true;
    BitBtnNew1Click();
    BitBtnNew5Click();
    SpeedButton9->setEnabled(false);
    New1Click();
    project = ProjectStrings{};
    log_line("Update project info field (2)");
    update_project_info_field();
    log_line("Checkbox5 click procedure");
    CheckBox5Click();
    calculation_modified = false;
    log_line("Clearing Ng_highlights");
    state_.lines.clear_grid();
    log_line("Setting Combobox1");
    ComboBox1->setCurrentIndex(0);
    log_line("Focus on project page");
    Pagecontrol1->setCurrentIndex(0);
    log_line("Panel 8 visible");
    state_.view.help_panel_visible = true;
    help_images();
    log_line("Formating sortgrid");
    const char* heads[6] = {"", "e", "f", "g", "h", "Apply"};
    for (int c = 0; c < 6; ++c) SortGrid1->setItem(0, c, new QTableWidgetItem(heads[c]));
    for (int r = 1; r <= 8; ++r) {
        SortGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        for (int c = 1; c < 6; ++c) {
            auto* item = new QTableWidgetItem("");
            if (r > 1) item->setBackground(QColor(192, 192, 192));
            SortGrid1->setItem(r, c, item);
        }
    }
    show_results();
}

// --- the main timer ----------------------------------------------------------

void MainForm::Timer1Timer() {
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
            Timer1->stop();
            timer_sleeping_ = true;
        }
        return;
    }
    refresh_needed_ = false;
    idle_ticks_ = 0;

    ResultView& v = state_.view;
    if (!state_.status.enabled) {
        // A withdrawn result leaves a blank box.
        if (state_.status.colour != StatusColour::Neutral || !state_.status.line_1.empty() ||
            !state_.status.line_2.empty() || !state_.status.caption_rails.empty()) {
            state_.status = StatusBox{};
            render_status_panel();
        }
    }
    set_enabled(SpeedButton29, state_.status.enabled);
    if (!Panel9->testAttribute(Qt::WA_ForceDisabled)) {
        const bool forced = CheckBox1->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(Label57), static_cast<QWidget*>(Label59), static_cast<QWidget*>(Label61),
                           static_cast<QWidget*>(Label62), static_cast<QWidget*>(Edit41), static_cast<QWidget*>(Edit42)})
            set_enabled(w, forced);
    }
    turn_master_copy(windowTitle().contains("MASTER COPY"));
    check_if_tab_enabled();
    set_visible(ColorButton11, RadioButton2->isChecked() && (CheckBox3->isChecked() || CheckBox10->isChecked()) &&
                                   !state_.area_table.cells[0][1].empty());
    if (calculation_modified) set_visible(Panel5, false);
    set_enabled(Edit45, CheckBox4->isChecked());
    set_enabled(Label84, CheckBox4->isChecked());
    set_enabled(Edit51, CheckBox9->isChecked());
    set_enabled(Label76, CheckBox9->isChecked());
    if (state_.status.colour == StatusColour::Green) {
        set_enabled(Save1, true);
        set_enabled(SpeedButton19, true);
    }
    if (SpeedButton9->testAttribute(Qt::WA_ForceDisabled)) {
        set_enabled(Save1, false);
        set_enabled(SpeedButton19, false);
    }
    const bool factor = RadioButton12->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label78), static_cast<QWidget*>(Label79), static_cast<QWidget*>(Label81),
                       static_cast<QWidget*>(Label82), static_cast<QWidget*>(Edit43), static_cast<QWidget*>(Edit44)})
        set_enabled(w, !factor && state_.column_position != kInternalCorner &&
                           state_.column_position != kExternalCorner && state_.column_position < kWallCorner);
    set_enabled(ComboBox1, factor);
    if (!Label42->isHidden()) {
        set_text(Label60, state_.studs_modified_by_user ? "Number of studs modified by user"
                                                        : "Number of studs not modified by user");
        QPalette p = Label60->palette();
        const QColor c = state_.studs_modified_by_user ? QColor(0, 128, 0) : QColor(255, 0, 0);
        if (p.color(QPalette::WindowText) != c) {
            p.setColor(QPalette::WindowText, c);
            Label60->setPalette(p);
        }
        set_visible(Label60, true);
    } else {
        set_visible(Label60, false);
    }
    set_enabled(RadioButton14, CheckBox3->isChecked());
    set_enabled(RadioButton15, CheckBox3->isChecked());
    highlight_missing_fields();
    const QString results_caption = Panel8->isHidden() ? " Results  " : " Additional information  ";
    if (Beveles1->title() != results_caption) Beveles1->setTitle(results_caption);
    set_enabled(ColorButton3, Calculate1->isEnabled());
    set_enabled(ColorButton8, Calculate1->isEnabled());

    // Moments belong to internal and edge columns and wall ends only.
    const int pos = state_.column_position;
    const bool no_moments = pos == kInternalCorner || pos == kExternalCorner || pos == kWallCorner || pos == kWallEdge;
    if (no_moments && RadioButton10->isChecked()) {
        set_visible(Label101, true);
        set_visible(Label102, true);
    } else if (!no_moments) {
        set_visible(Label101, false);
        set_visible(Label102, false);
    }
    set_enabled(RadioButton13, !no_moments);
    if (no_moments && !RadioButton12->isChecked()) RadioButton12->setChecked(true);

    if (RadioButton1->isChecked() && !CheckBox6->isChecked()) {
        MainInputs in = snapshot();
        const std::string edit4 = in.Edit4, edit7 = in.Edit7;
        calculate_link_area(state_, in);
        const bool changed = in.Edit4 != edit4 || in.Edit7 != edit7;
        apply_field_texts(in);
        // The link areas filled here decide whether Calculate may run.
        if (changed) check_calc_button();
    }
    if (NiceGrid1->rowCount() != state_.lines.calc_row() + 1) NiceGrid1->setRowCount(state_.lines.calc_row() + 1);

    QString column = "Column ref: " + QString::fromStdString(project.column_reference);
    if (!project.building.empty()) column += "    Building: " + QString::fromStdString(project.building);
    if (!project.floor.empty()) column += "    Floor: " + QString::fromStdString(project.floor);
    set_text(status_panels[0], column);

    bool generic_dxf = true;
    for (QLineEdit* e : {Edit27, Edit28, Edit39, Edit40})
        if (!e->isHidden() && (e->text().isEmpty() || is_red(e))) generic_dxf = false;
    for (QLineEdit* e : {Edit29, Edit30, Edit31})
        if (e->text().isEmpty() || is_red(e)) generic_dxf = false;
    set_enabled(SpeedButton30, generic_dxf);

    if (new_version_available) {
        set_text(status_panels[1], "New version available online");
        set_back(status_panels[1], QColor(130, 170, 250));
    }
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

    bool minimum = false;
    if (!SpeedButton19->testAttribute(Qt::WA_ForceDisabled))
        minimum = state_.result_status == 0 || state_.status.colour == StatusColour::Green;
    set_enabled(Minimumlayout1, minimum);
    set_enabled(SpeedButton32, minimum);
    if (!minimum && !state_.quiet_mode) state_.minimum_layout_applied = false;

    if (state_.column_shape != kWall) {
        const bool rect = state_.column_shape == kRectangular;
        for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label25), static_cast<QWidget*>(Edit28)})
            set_visible(w, rect);
        const bool c = pos != kInternal;
        const bool d = pos == kInternalCorner || pos == kExternalCorner;
        for (QWidget* w : {static_cast<QWidget*>(Edit39), static_cast<QWidget*>(Label44), static_cast<QWidget*>(Label45)})
            set_visible(w, c);
        for (QWidget* w : {static_cast<QWidget*>(Edit40), static_cast<QWidget*>(Label46), static_cast<QWidget*>(Label47)})
            set_visible(w, d);
    }
    static const bool corners[7][4] = {{true, true, true, true},   {false, false, true, false},
                                       {false, true, true, true},  {false, true, true, false},
                                       {false, true, true, false}, {false, false, true, false},
                                       {false, false, true, false}};
    const bool panel11 = !Panel11->testAttribute(Qt::WA_ForceDisabled);
    for (int i = 0; i < 4; ++i) set_visible(corner_buttons[static_cast<std::size_t>(i)], panel11 && corners[pos][i]);
    (void)v;
}

void MainForm::turn_master_copy(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(Label80), static_cast<QWidget*>(Label105), static_cast<QWidget*>(Edit52),
                       static_cast<QWidget*>(Edit53), static_cast<QWidget*>(Button200), static_cast<QWidget*>(CheckBox11),
                       static_cast<QWidget*>(Button2)})
        set_visible(w, on);
    for (QToolButton* b : {SpeedButton29, SpeedButton31, SpeedButton32, SpeedButton33}) {
        QAction* a = toolbar_actions_[b];
        if (a->isVisible() != on) a->setVisible(on);
    }
    if (Minimumlayout1->isVisible() != on) Minimumlayout1->setVisible(on);
}

void MainForm::check_if_tab_enabled() {
    const auto white = [](QWidget* w) { return w->palette().color(QPalette::Base) == QColor(Qt::white); };
    const auto enable_tab = [this](int index, bool on) {
        if (Pagecontrol1->isTabEnabled(index) != on) Pagecontrol1->setTabEnabled(index, on);
    };
    bool general_complete = true;
    for (QLineEdit* e : {Edit27, Edit28, Edit39, Edit40, Edit29, Edit30, Edit31, Edit33, Edit34, Edit36, Edit37})
        general_complete = general_complete && white(e);
    if (RadioButton1->isEnabled()) enable_tab(3, general_complete);
    if (RadioButton2->isEnabled()) enable_tab(2, general_complete);
    // The "Design input" page must be complete before the "Voids" page opens.
    if (RadioButton2->isChecked() && RadioButton2->isEnabled()) {
        const bool design_complete = white(Edit26) && white(ComboBox1) &&
                                     Edit43->palette().color(QPalette::Base) != QColor(202, 231, 250) &&
                                     Edit44->palette().color(QPalette::Base) != QColor(202, 231, 250) && white(Edit45);
        enable_tab(4, Pagecontrol1->isTabEnabled(2) && design_complete);
    }
}

}  // namespace mavrel::ui
