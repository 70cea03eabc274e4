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
#include <QTimer>
#include <QToolButton>

#include "app_context.h"
#include "ui/calculate_command.h"
#include "ui/command_rules.h"
#include "design/buffer_file.h"
#include "design/design.h"
#include "design/link_conversion.h"
#include "drawing/layout_paint.h"
#include "design/flag_guard.h"
#include "drawing/layout_records.h"
#include "drawing/records_paint.h"
#include "ui/layout_editing_controls.h"
#include "ui/results_display.h"
#include "pictures.h"
#include "rc_calculator.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

const QColor kMissingFieldColour(202, 231, 250);

std::string str(const QString& s) { return s.toStdString(); }


// The window's side of the design's commands: its pages, its layout picture
// and the record files of the drawn layout.
class MainWindowHooks : public WindowHooks {
public:
    MainWindowHooks(MainForm& f, MessageSink& messages) : form(f), messages_(messages) {}
    void show_general_page() override {
        form.Pagecontrol1->setCurrentIndex(1);
        if (form.isVisible()) form.Edit27->setFocus();
    }
    void clear_layout_canvas() override { form.Image_canvas->clear_canvas(); }
    void paint_layout() override {
        DesignState& s = form.state();
        form.Image_canvas->clear_canvas();
        const LayoutGeometry layout =
            draw_layout_picture(form.Image_canvas->canvas(), LayoutImageKind::Main, s, form.settings());
        form.Image_canvas->update();
        write_records(s, layout_records(s, layout));
    }
    void redraw_layout() override {
        DesignState& s = form.state();
        form.Image_canvas->clear_canvas();
        const LayoutGeometry layout =
            draw_position_layout(form.Image_canvas->canvas(), LayoutImageKind::Main, s, form.settings());
        form.Image_canvas->update();
        // Only the hand changes redraw: their quiet mode keeps area messages
        // back, not the records of the rails they laid.
        LayoutRecords records;
        {
            const FlagGuard recording(s.quiet_mode, false);
            records = layout_records(s, layout);
        }
        write_records(s, records);
        last_records = std::move(records);
    }
    void show_records_view() override {
        DesignState& s = form.state();
        form.Image_canvas->clear_canvas();
        draw_records_view(form.Image_canvas->canvas(), s, last_records);
        form.Image_canvas->update();
    }
    void show_studs_editor() override { form.layout_editing().open_studs_editor(false); }
    MainForm& form;
    LayoutRecords last_records;

private:
    void write_records(const DesignState& s, const LayoutRecords& records) {
        if (const std::string error = write_layout_records(s, records); !error.empty())
            messages_.show("I/O Error", "Stud and rail records not written...\n\r" + error, MessageIcon::Warning);
    }
    MessageSink& messages_;
};

}  // namespace

MainForm::MainForm(AppContext& app, MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), app_(app), messages_(messages) {
    hooks_ = std::make_unique<MainWindowHooks>(*this, messages_);
    build_form();
    connect_handlers();
    layout_editing_ = new LayoutEditingControls(*this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &MainForm::Timer1Timer);
    qApp->installEventFilter(this);
}

void MainForm::mark_changed() {
    refresh_needed_ = true;
    if (timer_sleeping_) {
        timer_sleeping_ = false;
        Timer1->start();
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
    if (input_event(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

MainForm::~MainForm() = default;

const Settings& MainForm::settings() const { return app_.settings; }

bool MainForm::is_red(const QWidget* field) { return ui::is_red(field); }

void MainForm::set_red(QWidget* field, bool red) { ui::set_red(field, red); }

MainInputs MainForm::snapshot() const {
    MainInputs in;
    in.RadioButton1 = RadioButton1->isChecked();
    in.RadioButton2 = RadioButton2->isChecked();
    in.Edit27 = str(Edit27->text());
    in.Edit28 = str(Edit28->text());
    in.Edit39 = str(Edit39->text());
    in.Edit40 = str(Edit40->text());
    in.Edit28_visible = !Edit28->isHidden();
    in.Edit39_visible = !Edit39->isHidden();
    in.Edit40_visible = !Edit40->isHidden();
    in.Edit29 = str(Edit29->text());
    in.Edit30 = str(Edit30->text());
    in.Edit31 = str(Edit31->text());
    in.ComboBox2 = str(ComboBox2->currentText());
    in.ComboBox3 = str(ComboBox3->currentText());
    in.ComboBox4 = str(ComboBox4->currentText());
    in.Edit33 = str(Edit33->text());
    in.Edit34 = str(Edit34->text());
    in.Edit36 = str(Edit36->text());
    in.Edit37 = str(Edit37->text());
    in.CheckBox7 = CheckBox7->isChecked();
    in.Edit26 = str(Edit26->text());
    in.RadioButton10 = RadioButton10->isChecked();
    in.RadioButton11 = RadioButton11->isChecked();
    in.RadioButton12 = RadioButton12->isChecked();
    in.RadioButton13 = RadioButton13->isChecked();
    in.ComboBox1 = str(ComboBox1->currentText());
    in.ComboBox1_visible = !ComboBox1->isHidden();
    in.Edit43 = str(Edit43->text());
    in.Edit44 = str(Edit44->text());
    in.Edit43_visible = !Edit43->isHidden();
    in.Edit44_visible = !Edit44->isHidden();
    in.CheckBox4 = CheckBox4->isChecked();
    in.Edit45 = str(Edit45->text());
    in.CheckBox9 = CheckBox9->isChecked();
    in.Edit51 = str(Edit51->text());
    in.CheckBox1 = CheckBox1->isChecked();
    in.Edit41 = str(Edit41->text());
    in.Edit42 = str(Edit42->text());
    in.CheckBox2 = CheckBox2->isChecked();
    in.CheckBox11 = CheckBox11->isChecked();
    in.CheckBox3 = CheckBox3->isChecked();
    in.CheckBox10 = CheckBox10->isChecked();
    in.Edit69 = str(Edit69->text());
    for (int i = 0; i < 9; ++i) in.reduction_field(i) = str(reduction_fields[static_cast<std::size_t>(i)]->text());
    in.Edit52 = str(Edit52->text());
    in.Edit53 = str(Edit53->text());
    in.CheckBox8 = CheckBox8->isChecked();
    for (int k = 0; k < 8; ++k) {
        in.link_diameter(k) = str(link_fields[static_cast<std::size_t>(3 * k)]->text());
        in.link_count(k) = str(link_fields[static_cast<std::size_t>(3 * k + 1)]->text());
        in.link_area(k) = str(link_fields[static_cast<std::size_t>(3 * k + 2)]->text());
    }
    in.CheckBox5 = CheckBox5->isChecked();
    in.CheckBox6 = CheckBox6->isChecked();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (is_red(e)) in.red.insert(str(e->objectName()));
    return in;
}

void MainForm::apply_field_texts(const MainInputs& in) {
    // Texts the design itself wrote (rounded forced spacings, link areas,
    // copied link diameters): shown without running the typing handlers.
    const auto put = [](QLineEdit* e, const std::string& t) {
        const QString q = QString::fromStdString(t);
        if (e->text() == q) return;
        const QSignalBlocker block(e);
        e->setText(q);
    };
    put(Edit41, in.Edit41);
    put(Edit42, in.Edit42);
    for (int k = 0; k < 8; ++k) {
        put(link_fields[static_cast<std::size_t>(3 * k)], in.link_diameter(k));
        put(link_fields[static_cast<std::size_t>(3 * k + 2)], in.link_area(k));
    }
    if (CheckBox3->isChecked() != in.CheckBox3) CheckBox3->setChecked(in.CheckBox3);
    if (CheckBox2->isChecked() != in.CheckBox2) {
        const QSignalBlocker block(CheckBox2);
        CheckBox2->setChecked(in.CheckBox2);
    }
}

void MainForm::check_calc_button() {
    mark_changed();
    const CalcButtonRule rule = calc_button_rule(snapshot(), state_.column_shape, state_.column_position);
    if (rule.untick_perimeter_length && CheckBox3->isChecked()) CheckBox3->setChecked(false);
    set_enabled(SpeedButton9, rule.allowed);
    set_enabled(Calculate1, rule.allowed);
}

void MainForm::Calculate1Click() {
    mark_changed();
    // The size captions of a wall follow the mode and the return option.
    if (state_.column_position >= kWallEnd) {
        const bool width_only = RadioButton2->isChecked() && settings().limit_wall_return;
        Label21->setText(width_only ? "Wall width:" : "Wall size:");
        Label22->setText(width_only ? "b" : "a");
        for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label25), static_cast<QWidget*>(Edit28)})
            w->setVisible(!width_only);
    }
    if (app_.reload_settings) app_.reload_settings();
    MainInputs in = snapshot();
    calculate_command(state_, in, settings(), messages_, *hooks_);
    apply_field_texts(in);
    if (state_.forced_spacings_untick) {
        state_.forced_spacings_untick = false;
        CheckBox1->setChecked(false);
    }
    if (!state_.lines.buffer().empty()) {
        const std::string error = write_results_buffer((app_.data_folder + "/" + kBufferFileName).toStdString(),
                                                       state_.lines.buffer());
        if (!error.empty()) messages_.show("I/O Error", "Calculation lines not saved...\n\r" + error, MessageIcon::Warning);
    }
    check_calc_button();
    show_results();
}

void MainForm::withdraw_result() {
    mark_changed();
    show_calculation_panels(state_, false, snapshot(), settings());
    show_results();
}

void MainForm::render_status_panel() { Panel12->show_box(state_.status); }

void MainForm::render_commands() {
    const ResultView& v = state_.view;
    set_enabled(SpeedButton17, v.dxf_enabled);
    set_enabled(Createdxffile1, v.dxf_enabled);
    set_enabled(SpeedButton18, v.print_enabled);
    set_enabled(Print1, v.print_enabled);
    set_enabled(SpeedButton19, v.save_enabled);
    set_enabled(Save1, v.save_enabled);
}

void MainForm::show_results() {
    mark_changed();
    const ResultView& v = state_.view;
    NiceGrid1->show_lines(state_.lines);
    Mgrid1->show_table(state_);
    render_status_panel();
    set_enabled(Panel9, v.panel9);
    set_enabled(Panel10, v.panel10);
    set_enabled(Panel11, v.panel11);
    set_enabled(Panel12, state_.status.enabled);
    set_enabled(Panel13, v.panel13);
    const QColor caption = v.bevel_captions_grey ? QColor(172, 168, 153) : QColor(0, 0, 0);
    for (QGroupBox* g : {Panel9, Panel10, Panel11}) {
        QPalette p = g->palette();
        if (p.color(QPalette::WindowText) != caption) {
            p.setColor(QPalette::WindowText, caption);
            g->setPalette(p);
        }
    }
    for (std::size_t i = 0; i < stud_buttons.size(); ++i) set_enabled(stud_buttons[i], v.stud_button_enabled[i]);
    if (QAbstractButton* b = stud_group_->button(v.checked_stud_diameter); b && !b->isChecked()) {
        const QSignalBlocker block(b);
        b->setChecked(true);
    }
    set_text(Label49, QString::fromStdString(v.spacing_note));
    {
        QPalette p = Label49->palette();
        const QColor c = v.spacing_note_red ? QColor(255, 0, 0) : QColor(0, 0, 0);
        if (p.color(QPalette::WindowText) != c) {
            p.setColor(QPalette::WindowText, c);
            Label49->setPalette(p);
        }
    }
    set_visible(Label49, v.spacing_note_visible);
    set_visible(Label60, v.studs_modified_note);
    set_visible(Label83, v.load_reduction_note);
    set_visible(Label42, v.perimeter_reduction_note);
    set_visible(Panel8, v.help_panel_visible);
    Image2->setPixmap(picture(QString::fromStdString(v.add_rails_picture), QSize(120, 72)));
    for (std::size_t i = 0; i < rail_buttons.size(); ++i) {
        bool on = v.rail_buttons_visible;
        if (i < 2) on = on && v.rail_top_visible;
        if (i == 4 || i == 5) on = on && v.rail_left_visible;
        set_visible(rail_buttons[i], on);
    }
    if (v.layout_cleared) Image_canvas->clear_canvas();
    render_commands();
}

void MainForm::highlight_missing_fields() {
    const auto paint = [&](QWidget* w, bool in_scope, bool empty) {
        set_palette_colour(w, QPalette::Base, in_scope && empty ? kMissingFieldColour : QColor(Qt::white));
    };
    const auto text_empty = [](QLineEdit* e) { return e->text().isEmpty(); };
    for (QLineEdit* e : {Edit27, Edit29, Edit30, Edit31}) paint(e, true, text_empty(e));
    for (QLineEdit* e : {Edit28, Edit39, Edit40, Edit33, Edit36}) paint(e, !e->isHidden(), text_empty(e));
    const bool design = RadioButton2->isChecked();
    if (design) {
        paint(Edit34, CheckBox7->isChecked(), text_empty(Edit34));
        paint(Edit37, CheckBox7->isChecked(), text_empty(Edit37));
        paint(Edit26, true, text_empty(Edit26));
        const bool moments = RadioButton13->isChecked();
        paint(Edit43, moments && !Edit43->isHidden(), text_empty(Edit43));
        paint(Edit44, moments && !Edit44->isHidden(), text_empty(Edit44));
        paint(Edit45, CheckBox4->isChecked(), text_empty(Edit45));
        paint(ComboBox1, !ComboBox1->isHidden(), ComboBox1->currentText().isEmpty());
    } else {
        for (QLineEdit* e : {Edit33, Edit34, Edit36, Edit37}) paint(e, false, false);
        QLineEdit* edit2 = link_fields[0];
        QLineEdit* edit3 = link_fields[1];
        QLineEdit* edit5 = link_fields[3];
        QLineEdit* edit6 = link_fields[4];
        QLineEdit* edit7 = link_fields[5];
        if (CheckBox6->isChecked()) {
            paint(edit7, true, text_empty(edit7));
        } else {
            paint(edit7, false, false);
            for (QLineEdit* e : {edit2, edit3, edit6}) paint(e, true, text_empty(e));
            if (CheckBox5->isChecked()) set_palette_colour(edit5, QPalette::Base, palette().color(QPalette::Button));
            else paint(edit5, true, text_empty(edit5));
        }
    }
}

void MainForm::delete_working_files() {
    QFile::remove(app_.data_folder + "/mavrel_setup.exe");
    QFile::remove(app_.data_folder + "/buffer.prt");
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (calculation_modified && Save1->isEnabled()) {
        const auto answer = messages_.ask("Save calculation ?", "Current calculation not saved.\n\rDo you wish to save it ?", false);
        if (answer == MessageSink::Answer::Yes) {
            event->ignore();
            if (app_.show_save_window) app_.show_save_window();
            return;
        }
    }
    delete_working_files();
    event->accept();
    QApplication::quit();
}

void MainForm::Exit1Click() {
    if (messages_.question("Exit ?", "Are you sure you want to exit program ?", MessageSink::Buttons::OkCancel) !=
        MessageSink::Answer::Yes)
        return;
    if (calculation_modified && Save1->isEnabled()) {
        const auto answer = messages_.ask("Save calculation ?", "Current calculation not saved.\n\rDo you wish to save it ?", false);
        if (answer == MessageSink::Answer::Yes) {
            if (app_.show_save_window) app_.show_save_window();
            return;
        }
    }
    delete_working_files();
    QApplication::quit();
}

}  // namespace mavrel::ui
