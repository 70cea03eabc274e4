/*
 * Runs the main window: it gathers the pages' fields into one MainInputs snapshot, hands it with
 * the design state to the calculation, and shows what comes back. The outcome travels through
 * state_, whose view and status show_results, render_commands and render_status_panel turn into
 * widget states. The calculation reaches back to the window through MainWindowHooks, which draws
 * the layout picture and writes its records. An application-wide event filter marks changes, so
 * that the refresh timer can sleep between them. The constructor has to build the controls before
 * it connects handlers or installs the filter, since both use them.
 */
#include "main_form.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "app_context.h"
#include "ui/calculate_command.h"
#include "ui/command_rules.h"
#include "design/buffer_file.h"
#include "design/design.h"
#include "design/link_conversion.h"
#include "ui/holes_link.h"
#include "drawing/layout_paint.h"
#include "drawing/layout_records.h"
#include "drawing/records_paint.h"
#include "ui/layout_commands.h"
#include "ui/layout_editing_controls.h"
#include "ui/layout_panel.h"
#include "ui/output_commands.h"
#include "drawing/preview_paint.h"
#include "ui/results_display.h"
#include "ui/results_panel.h"
#include "design_input_page.h"
#include "general_page.h"
#include "link_conversion_page.h"
#include "voids_page.h"
#include "ui/form_rows.h"
#include "picture_label.h"
#include "pictures.h"
#include "rc_calculator.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

// The window's side of the design's commands: its pages, its layout picture
// and the record files of the drawn layout.
class MainWindowHooks : public WindowHooks {
public:
    MainWindowHooks(MainForm& f, MessageSink& messages) : form(f), messages_(messages) {}
    void show_general_page() override {
        form.show_page(1);
        // Before the window is on the screen only the page is switched; the focus is left where it
        // is.
        if (form.isVisible()) form.general_page().focus_first_size();
    }
    void clear_layout_canvas() override {
        // The records of a picture no longer shown are not written.
        records_pending = false;
        form.layout_panel().clear_picture();
    }
    void paint_layout() override {
        DesignState& s = form.state();
        form.layout_panel().clear_picture();
        form.layout_panel().show_layout_caption();
        const LayoutGeometry layout =
            draw_layout_picture(form.layout_panel().picture(), LayoutImageKind::Main, s, form.settings());
        form.layout_panel().update_picture();
        records_pending = false;  // these records are newer than any redraw's
        write_records(s, layout_records(s, layout));
    }
    void draw_holes_overlay() override {
        // The overlay reads the records: those of the picture just drawn.
        if (records_pending) {
            // Writes the waiting records now instead of leaving them to the queued call, which
            // then finds the flag down and does nothing.
            records_pending = false;
            write_records(form.state(), last_records);
        }
        // The HolesLink is created after these hooks, so it is looked up at call time. It must be
        // a child object of the window to be found.
        form.findChild<HolesLink*>()->draw_holes_overlay();
    }
    void redraw_layout() override {
        DesignState& s = form.state();
        form.layout_panel().clear_picture();
        const LayoutGeometry layout =
            draw_position_layout(form.layout_panel().picture(), LayoutImageKind::Main, s, form.settings());
        form.layout_panel().update_picture();
        // Replaced on each redraw, even while a write is already queued: three hand changes before
        // the event loop runs again give one write, holding the records of the third.
        last_records = layout_records(s, layout);
        // The files follow once the new picture is on the screen: a hand
        // change then shows at once, however slow the disk, and a run of
        // them writes the files once.
        if (!records_pending) {
            records_pending = true;
            // A zero timeout runs the call when control is back in the event loop. With the form
            // as context the call is dropped if the window is destroyed first, and the window also
            // owns this hooks object that the lambda points to.
            QTimer::singleShot(0, &form, [this] {
                if (!records_pending) return;
                // The flag can have gone down since the call was queued, through a full paint, a
                // cleared canvas or the holes overlay. If a further redraw raised it again, two
                // calls are queued: the first writes and the second returns.
                records_pending = false;
                write_records(form.state(), last_records);
            });
        }
    }
    void show_records_view() override {
        form.layout_panel().clear_picture();
        draw_records_view(form.layout_panel().picture(), form.state(), last_records);
        form.layout_panel().update_picture();
    }
    void show_studs_editor() override { form.layout_editing().open_studs_editor(false); }
    void show_results() override { form.show_results(); }
    MainForm& form;
    LayoutRecords last_records;
    // True from a redraw until its records are written or given up; last_records is then newer
    // than the files.
    bool records_pending = false;

private:
    void write_records(const DesignState& s, const LayoutRecords& records) { write_layout_records(s, records, messages_); }
    MessageSink& messages_;
};

}  // namespace

MainForm::MainForm(AppContext& app, MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), app_(app), messages_(messages) {
    hooks_ = std::make_unique<MainWindowHooks>(*this, messages_);
    build_form();
    connect_handlers();
    auto* holes = new HolesLink(*this, messages_);
    holes->holes_window();
    layout_editing_ = new LayoutEditingControls(*this);
    output_ = new OutputCommands(*this, app_, messages_);
    // The timer is only set up here. It does not tick until start_timer is called, because
    // mark_changed restarts a sleeping timer and not one that has never run.
    main_timer = new QTimer(this);
    main_timer->setObjectName("Timer1");
    main_timer->setInterval(10);
    connect(main_timer, &QTimer::timeout, this, &MainForm::refresh_controls);
    qApp->installEventFilter(this);
}

// Starts the timer only when it sleeps. Calling start() on a running QTimer begins its 10 ms
// again, so a stream of mouse moves closer together than that would keep putting the refresh off.
void MainForm::mark_changed() {
    refresh_needed_ = true;
    if (timer_sleeping_) {
        timer_sleeping_ = false;
        main_timer->start();
    }
}

// Installed on the application, so it sees the events of other windows and dialogs too, before
// their receivers do. Only input, focus, show, hide and activation events count as a change; paint
// and timer events do not, so repainting alone marks nothing.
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
    // The notice of a new version answers a click.
    if (watched == status_panels[1] && event->type() == QEvent::MouseButtonRelease && new_version_available) {
        emit version_notice_clicked();
        // Returning true ends the event here: neither input_event nor the label itself gets this
        // release.
        return true;
    }
    if (input_event(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// Defined here and not in the header because a unique_ptr member needs the complete type to delete
// it, and the header only forward-declares RcCalculator.
MainForm::~MainForm() = default;

const Settings& MainForm::settings() const { return app_.settings; }

bool MainForm::design_mode() const { return design_radio->isChecked(); }

void MainForm::start_timer() { main_timer->start(); }

void MainForm::stop_timer() { main_timer->stop(); }

void MainForm::show_page(int index) { pages->setCurrentIndex(index); }

// The numbers are the order in which build_pages adds the tabs: 0 Project, 1 General, 2 Design
// input, 3 Link conversion, 4 Voids. A hidden tab keeps its index, so hiding 3 does not move Voids
// from 4.
void MainForm::show_design_mode_pages() {
    pages->setTabVisible(3, false);
    pages->setTabVisible(2, true);
    pages->setTabVisible(4, true);
    pages->setCurrentIndex(0);
}

// Holds only until the next render_commands, which sets both actions again from state_.view.
void MainForm::block_output_commands() {
    create_dxf_action->setEnabled(false);
    print_action->setEnabled(false);
}

void MainForm::hide_product_range() { product_range_panel->setVisible(false); }

void MainForm::hide_help_panel() { help_panel->setVisible(false); }

// Finds the menu by asking the About action where it sits, and puts the entry just above it. The
// menu becomes the entry's parent and so deletes it; if About is in no menu, the entry is left
// untouched and still belongs to the caller.
void MainForm::add_help_entry(QAction* entry) {
    for (QObject* o : about_action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            entry->setParent(menu);
            menu->insertAction(about_action, entry);
            return;
        }
    }
}

void MainForm::show_connection_light(bool connected) {
    QLabel* led = status_panels[4];
    led->setToolTip(connected ? "Internet status: Connected" : "Internet status: Disconnected");
    QPalette p = led->palette();
    p.setColor(QPalette::Window, connected ? QColor(0, 200, 0) : QColor(96, 96, 96));
    led->setPalette(p);
}

// The ui:: prefix is needed here and in set_red: without it the name would find the member itself,
// which would call itself without end.
bool MainForm::is_red(const QWidget* field) { return ui::is_red(field); }

void MainForm::set_red(QWidget* field, bool red) { ui::set_red(field, red); }

// Reads the widgets afresh at each call, each page filling its own part. The result is a separate
// value, so typing after the call does not reach it.
MainInputs MainForm::snapshot() const {
    MainInputs in;
    in.link_conversion_mode = link_conversion_radio->isChecked();
    in.design_mode = design_radio->isChecked();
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
    // One snapshot decides both answers, taken before the tick may be removed below.
    const CalcButtonRule rule = calc_button_rule(snapshot(), state_.column_shape, state_.column_position);
    if (rule.untick_perimeter_length) voids_page_->set_by_length(false);
    set_enabled(calculate_action, rule.allowed);
}

void MainForm::run_calculation() {
    mark_changed();
    // Emptied first, so that a failure of an earlier run cannot be taken for one of this run.
    calculation_lines_failure_.clear();
    // The size captions of a wall follow the mode and the return option.
    if (state_.column_position >= kWallEnd) wall_captions();
    if (app_.reload_settings) app_.reload_settings();
    // Not const: calculate_command gets this snapshot to work on, and apply_field_texts then shows
    // the values it holds afterwards. It is taken after the settings are reloaded.
    MainInputs in = snapshot();
    calculate_command(state_, in, settings(), messages_, *hooks_);
    apply_field_texts(in);
    if (state_.forced_spacings_untick) {
        // A one-time request from the calculation, taken back before the ticks change so that it
        // is not carried out again on the next run.
        state_.forced_spacings_untick = false;
        layout_panel_->untick_forced_spacings();
    }
    calculation_lines_failure_ = save_calculation_lines(app_.data_folder.toStdString(), state_, messages_);
    // The fields may have changed since the snapshot, through the texts written back and the ticks
    // removed, so the rule is asked again.
    check_calc_button();
    show_results();
}

// Updates the panel flags in the state first, since show_results reads them, and draws the preview
// last, in place of the picture of the withdrawn layout.
void MainForm::withdraw_result() {
    mark_changed();
    show_calculation_panels(state_, false, snapshot(), settings());
    show_results();
    draw_input_preview();
}

void MainForm::render_status_panel() { results_panel_->show_status(state_.status); }

// Setting the actions is enough for menu and toolbar, which share them. Their enabled state is
// also read back as a rule: dxf_allowed asks the DXF action and unsaved_work_let_go the Save
// action.
void MainForm::render_commands() {
    const ResultView& v = state_.view;
    set_enabled(create_dxf_action, v.dxf_enabled);
    set_enabled(print_action, v.print_enabled);
    set_enabled(save_action, v.save_enabled);
}

void MainForm::show_results() {
    mark_changed();
    results_panel_->show_state(state_);
    // A panel whose commands would do nothing looks blocked.
    const bool live = layout_commands_live(state_);
    set_visible(help_panel, state_.view.help_panel_visible);
    // When the commands are not live the panel gets default inputs and not the typed fields.
    layout_panel_->show_state(state_, live ? snapshot() : MainInputs{}, live);
    render_commands();
}

void MainForm::highlight_missing_fields() {
    const bool design = design_radio->isChecked();
    general_page_->highlight_missing_fields(design);
    if (design) design_page_->highlight_missing_fields();
    else link_page_->highlight_missing_fields();
}

void MainForm::delete_working_files() {
    QFile::remove(app_.data_folder + "/mavrel_setup.exe");
    QFile::remove(app_.data_folder + "/buffer.prt");
}

// True means the program may go on closing. With no change, or with Save disabled, nothing is
// asked. "Yes" opens the save window but still returns false, so the user has to close again after
// saving.
bool MainForm::unsaved_work_let_go() {
    if (!calculation_modified || !save_action->isEnabled()) return true;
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
    // Reached only once closing is certain; a refused close leaves the working files in place.
    delete_working_files();
    event->accept();
    ending_ = true;
    QApplication::quit();
}

void MainForm::exit_program() {
    // Although the box offers OK and Cancel, consent is compared with Answer::Yes. If it is
    // refused, the question about unsaved work is not put at all.
    if (messages_.question("Exit ?", "Are you sure you want to exit program ?", MessageSink::Buttons::OkCancel) !=
            MessageSink::Answer::Yes ||
        !unsaved_work_let_go())
        return;
    delete_working_files();
    ending_ = true;
    QApplication::quit();
}

bool MainForm::dxf_allowed() const { return create_dxf_action->isEnabled(); }

// Draws from the fields as they stand, without a calculation. The free function of the same name
// needs its full ::mavrel:: qualification, because the member hides it.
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

}  // namespace mavrel::ui
