// The input handlers of the main window: every field checked as it is typed,
// the derived values kept in step, the load switches, the link rows, the page
// buttons and the help pictures.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "app_context.h"
#include "design/link_conversion.h"
#include "design/number_format.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "main_form.h"
#include "pictures.h"
#include "rc_calculator.h"
#include "ui/command_rules.h"
#include "ui/results_display.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {
std::string str(const QString& s) { return s.toStdString(); }
}  // namespace

// The link fields are Edit2 to Edit25, three a row: diameter, links, area.
bool MainForm::is_link_field(const QLineEdit* e) const {
    for (QLineEdit* f : link_fields)
        if (f == e) return true;
    return false;
}

bool MainForm::is_reduction_field(const QLineEdit* e) const {
    for (QLineEdit* r : reduction_fields)
        if (r == e) return true;
    return false;
}

// The numeric check of a field. True when the text is a valid entry (an empty
// text counts as no entry and is not valid).
bool MainForm::numeric_check(QLineEdit* e) {
    const QString text = e->text();
    if (text.isEmpty()) return false;
    if (field_valid(str(e->objectName()), str(text))) {
        set_red(e, false);
        return true;
    }
    // A lone minus sign starts a negative edge distance or reduction.
    if (text == "-" && (e == Edit39 || e == Edit40 || is_reduction_field(e))) return false;
    // A number with a fraction, an exponent or too many digits in a field of
    // whole millimetres (or links) is told what the field takes.
    const bool whole_field = is_whole_number_field(str(e->objectName()));
    const std::string says = whole_field && is_numeric(str(text)) ? std::string(kWholeNumbersOnly) : "Numerical values only";
    // The U3 area (Edit13) and My say so without an icon.
    messages_.show("Incorrect value", says, e == link_fields[11] || e == Edit44 ? MessageIcon::None : MessageIcon::Warning);
    set_red(e, true);
    return false;
}

void MainForm::common_input_steps() {
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
}

void MainForm::field_changed(QLineEdit* e, const QString& text) {
    mark_changed();
    if (is_link_field(e)) {
        link_field_changed(e);
        return;
    }
    if (e == Edit45 || e == Edit51) {
        numeric_check(e);
        check_calc_button();
        const bool ticked = e == Edit45 ? CheckBox4->isChecked() : CheckBox9->isChecked();
        if (ticked) {
            withdraw_result();
            if (const auto v = parse_number(str(text))) (e == Edit45 ? state_.load_reduction_intensity : state_.pt_effect) = *v;
            calculation_modified = true;
        }
        return;
    }
    if (e == Edit43 || e == Edit44) {
        numeric_check(e);
        check_calc_button();
        withdraw_result();
        calculation_modified = true;
        set_visible(ComboBox1, RadioButton10->isChecked());
        check_calc_button();
        return;
    }
    if (e == Edit33 || e == Edit36) {
        if (text == "0") {
            e->clear();  // runs this handler again with the empty text
            return;
        }
        if (numeric_check(e)) bar_area_to_field(e == Edit33 ? 1 : 2);
        common_input_steps();
        return;
    }
    if (e == Edit41 || e == Edit42 || e == Edit69 || e == Edit52 || e == Edit53) {
        numeric_check(e);
        check_calc_button();
        return;
    }
    numeric_check(e);
    if (is_reduction_field(e)) {
        if (state_.quiet_mode) return;
        check_calc_button();
        if (CheckBox3->isChecked()) withdraw_result();
        calculation_modified = true;
        if (text.isEmpty()) set_red(e, false);
        else if (!CheckBox3->isChecked()) CheckBox3->setChecked(true);
        return;
    }
    common_input_steps();
    if (e == Edit27) Edit27Enter();
}

// T1 (layer 1) or T2 (layer 2): the bar area per metre from diameter and spacing.
void MainForm::bar_area_to_field(int layer) {
    QComboBox* list = layer == 1 ? ComboBox3 : ComboBox4;
    QLineEdit* spacing = layer == 1 ? Edit33 : Edit36;
    QLineEdit* area = layer == 1 ? Edit34 : Edit37;
    const auto d = parse_whole_number(str(list->currentText()));
    const auto s = parse_whole_number(str(spacing->text()));
    if (!d || !s) return;
    if (const auto a = bar_area_per_metre(*d, *s)) area->setText(QString::fromStdString(fmt2(*a)));
}

void MainForm::link_field_changed(QLineEdit* e) {
    if (e == link_fields[5]) {  // the U1 area has a handler of its own
        Edit7Change();
        return;
    }
    if (!clearing_link_input) {
        const bool ok = numeric_check(e);
        // The number of links of U1 to U7 brings the 0.5d diameter along.
        for (int k = 1; k <= 7; ++k)
            if (e == link_fields[static_cast<std::size_t>(3 * k + 1)] && ok && e->text() != "0" && CheckBox5->isChecked())
                link_fields[static_cast<std::size_t>(3 * k)]->setText(link_fields[0]->text());
    }
    if (e->text().isEmpty()) set_red(e, false);
    common_input_steps();
}

void MainForm::Edit7Change() {
    QLineEdit* e = link_fields[5];
    if (!clearing_link_input) {
        if (parse_number(str(e->text()))) {
            set_red(e, false);
            if (CheckBox6->isChecked()) follow_u1_area_in_fields();
        } else if (!e->text().isEmpty()) {
            messages_.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
            set_red(e, true);
        }
    }
    if (e->text().isEmpty()) set_red(e, false);
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
}

void MainForm::follow_u1_area_in_fields() {
    MainInputs in = snapshot();
    follow_u1_area(state_, in);
    const QSignalBlocker block(link_fields[2]);
    link_fields[2]->setText(QString::fromStdString(in.Edit4));
}

// --- lists and switches -----------------------------------------------------

void MainForm::bar_diameter_changed(int layer) {
    QComboBox* list = layer == 1 ? ComboBox3 : ComboBox4;
    QLineEdit* spacing = layer == 1 ? Edit33 : Edit36;
    QLineEdit* area = layer == 1 ? Edit34 : Edit37;
    SteelAreaRecord& record = state_.steel_areas[static_cast<std::size_t>(layer - 1)];
    const auto dia = parse_whole_number(str(list->currentText()));
    const auto d = static_cast<std::uint8_t>(dia.value_or(0));
    if (!CheckBox7->isChecked()) {
        if (!spacing->text().isEmpty() && is_whole_number(str(spacing->text()))) bar_area_to_field(layer);
        withdraw_result();
        record.bar_diameter = record.bar_diameter_1 = record.bar_diameter_2 = d;
        calculation_modified = true;
        return;
    }
    if (record.second_set_used) {
        if (messages_.question("Steel area modification", "Previous steel area characteristics will be removed.",
                               MessageSink::Buttons::OkCancel) != MessageSink::Answer::Yes) {
            const QSignalBlocker block(list);
            const int i = list->findText(QString::number(record.bar_diameter));
            if (i >= 0) list->setCurrentIndex(i);
            return;
        }
        area->clear();
        if (rc_calculator_) rc_calculator_->clear_sets();
        record.bar_diameter_1 = record.bar_diameter_2 = d;
        record.bar_spacing_1 = record.bar_spacing_2 = 0;
        record.second_set_used = false;
        record.bar_diameter = d;
        calculation_modified = true;
    }
    if (record.bar_spacing_1 == 0) record.bar_diameter_1 = d;
    if (record.bar_spacing_2 == 0) record.bar_diameter_2 = d;
    record.bar_diameter = d;
    calculation_modified = true;
}

void MainForm::CheckBox4Click() {
    if (CheckBox4->isChecked()) {
        if (const auto v = parse_number(str(Edit45->text()))) {
            state_.load_reduction_intensity = *v;
        } else if (Edit45->text().isEmpty()) {
            if (const auto h = parse_whole_number(str(Edit29->text())))
                Edit45->setText(QString::fromStdString(fmt2(slab_self_weight(*h))));
        }
    }
    withdraw_result();
    calculation_modified = true;
    check_calc_button();
}

void MainForm::CheckBox9Click() {
    if (CheckBox9->isChecked())
        if (const auto v = parse_number(str(Edit51->text()))) state_.pt_effect = *v;
    withdraw_result();
    calculation_modified = true;
    check_calc_button();
}

void MainForm::RadioButton10Click() {
    load_picture(false);
    const int pos = state_.column_position;
    const QSignalBlocker block(ComboBox1);
    ComboBox1->setCurrentIndex(pos == kEdge || pos == kWallEdge ? 1 : 0);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label78), static_cast<QWidget*>(Label79),
                       static_cast<QWidget*>(Label81), static_cast<QWidget*>(Label82), static_cast<QWidget*>(Edit43),
                       static_cast<QWidget*>(Edit44), static_cast<QWidget*>(RadioButton12),
                       static_cast<QWidget*>(RadioButton13)})
        w->setVisible(true);
}

void MainForm::RadioButton11Click() {
    load_picture(true);
    state_.load_factor = 0;
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label78), static_cast<QWidget*>(Label79),
                       static_cast<QWidget*>(Label81), static_cast<QWidget*>(Label82), static_cast<QWidget*>(Edit43),
                       static_cast<QWidget*>(Edit44), static_cast<QWidget*>(Label101), static_cast<QWidget*>(Label102),
                       static_cast<QWidget*>(RadioButton12), static_cast<QWidget*>(RadioButton13)})
        w->setVisible(false);
}

void MainForm::CheckBox5Click() {
    const bool t = CheckBox5->isChecked();
    for (int k = 1; k <= 7; ++k) {
        QLineEdit* e = link_fields[static_cast<std::size_t>(3 * k)];
        e->setFocusPolicy(t ? Qt::ClickFocus : Qt::StrongFocus);
        set_palette_colour(e, QPalette::Base, t ? palette().color(QPalette::Button) : QColor(Qt::white));
    }
}

void MainForm::CheckBox6Click() {
    const bool t = CheckBox6->isChecked();
    for (int k = 0; k < 8; ++k) {
        link_fields[static_cast<std::size_t>(3 * k)]->setVisible(!t);
        link_fields[static_cast<std::size_t>(3 * k + 1)]->setVisible(!t);
        QLineEdit* area = link_fields[static_cast<std::size_t>(3 * k + 2)];
        area->setEnabled(t);
        const int left = t ? 40 : 150;
        area->move(left, area->y());
        link_area_units[static_cast<std::size_t>(k)]->move(left + 66, link_area_units[static_cast<std::size_t>(k)]->y());
    }
    Label2->setVisible(!t);
    Label3->setVisible(!t);
    Label5->move((t ? 40 : 150) + 17, Label5->y());
    follow_u1_area_in_fields();
}

// --- pages -------------------------------------------------------------------

bool MainForm::completed(QWidget* w) const { return w->palette().color(QPalette::Base) == QColor(Qt::white); }

void MainForm::ColorButton2Click() {
    highlight_missing_fields();
    bool complete = true;
    for (QLineEdit* e : {Edit27, Edit28, Edit39, Edit40, Edit29, Edit30, Edit31, Edit33, Edit34, Edit36, Edit37})
        complete = complete && completed(e);
    if (!complete) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    Pagecontrol1->setCurrentIndex(RadioButton1->isChecked() ? 3 : 2);
}

void MainForm::ColorButton4Click() {
    highlight_missing_fields();
    bool complete = completed(Edit26) && completed(ComboBox1) && completed(Edit45);
    if (RadioButton13->isChecked()) complete = complete && completed(Edit43) && completed(Edit44);
    if (!complete) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    Pagecontrol1->setCurrentIndex(4);
}

void MainForm::BitBtn1Click() {
    if (messages_.ask("Clear all ?", "Are you sure you want to clear link conversion values ?", false) ==
        MessageSink::Answer::Yes)
        clear_link_input();
}

// A click on a tab that cannot be entered yet says what is missing.
void MainForm::refuse_page_change() {
    if (RadioButton1->isChecked() || !Pagecontrol1->isTabEnabled(2))
        messages_.show("Error", "Please complete all the highlighted boxes on the \"General\" tab.", MessageIcon::Warning);
    else
        messages_.show("Error", "Please complete all the highlighted boxes on the \"Design input\" tab.",
                       MessageIcon::Warning);
}

// --- help pictures -------------------------------------------------------------

void MainForm::show_help_picture(const std::string& name) {
    if (settings().show_help_panel) state_.view.help_panel_visible = true;
    if (!name.empty() && has_picture(QString::fromStdString(name)))
        Image3->setPixmap(picture(QString::fromStdString(name), Image3->size()));
    set_visible(Panel8, state_.view.help_panel_visible);
    Image3->setProperty("picture", QString::fromStdString(name));
}

void MainForm::hide_help_picture() {
    state_.view.help_panel_visible = false;
    set_visible(Panel8, false);
}

void MainForm::Edit27Enter() {
    show_help_picture(support_help_picture(state_.column_shape, state_.column_position, RadioButton1->isChecked(),
                                           width_only_wall()));
}

void MainForm::load_picture(bool veff) {
    show_help_picture(load_help_picture(state_.column_shape, state_.column_position, veff));
}

void MainForm::field_entered(QWidget* w) {
    const bool link = RadioButton1->isChecked();
    if (w == Edit27 || w == Edit28 || w == Edit39 || w == Edit40) {
        Edit27Enter();
    } else if (w == Edit29 || w == Edit30 || w == Edit31) {
        if (Edit31->text().isEmpty() && !Edit30->text().isEmpty()) Edit31->setText(Edit30->text());
        show_help_picture("HelpSlab");
    } else if (w == ComboBox2) {
        show_help_picture("HelpDesignConcreteStrength");
    } else if (w == ComboBox3 || w == Edit33) {
        show_help_picture(bars_help_picture(1, link, CheckBox7->isChecked()));
    } else if (w == ComboBox4 || w == Edit36) {
        show_help_picture(bars_help_picture(2, link, CheckBox7->isChecked()));
    } else if (w == Edit34) {
        show_help_picture(area_help_picture(1, Edit34->isReadOnly()));
    } else if (w == Edit37) {
        show_help_picture(area_help_picture(2, Edit37->isReadOnly()));
    } else if (w == Edit26) {
        load_picture(RadioButton11->isChecked());
    } else if (w == Edit43 || w == Edit44) {
        show_help_picture(moment_help_picture(state_.column_shape, state_.column_position));
    } else if (w == Edit45 || w == CheckBox4) {
        show_help_picture(load_reduction_help_picture(state_.column_shape));
    } else if (w == SortGrid1) {
        show_help_picture(hole_help_picture(state_.column_shape));
    } else if (is_reduction_field(qobject_cast<QLineEdit*>(w)) || w == CheckBox3) {
        show_help_picture("HelpDesignPR");
    }
}

bool MainForm::has_help_picture(QWidget* w) const {
    return std::find(help_fields_.begin(), help_fields_.end(), w) != help_fields_.end();
}

// --- wiring --------------------------------------------------------------------

void MainForm::connect_input_handlers() {
    // Every field: the change handler runs on typing and on a text set by the program.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) { field_changed(e, t); });

    // Lists: only a choice of the user runs their handlers.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        withdraw_result();
        calculation_modified = true;
    });
    connect(ComboBox2, &QComboBox::activated, this, [this] {
        withdraw_result();
        calculation_modified = true;
    });
    connect(ComboBox3, &QComboBox::activated, this, [this] { bar_diameter_changed(1); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { bar_diameter_changed(2); });

    // Ticks set by the program run their handlers too.
    connect(CheckBox4, &QCheckBox::toggled, this, &MainForm::CheckBox4Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &MainForm::CheckBox9Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &MainForm::CheckBox5Click);
    connect(CheckBox6, &QCheckBox::toggled, this, &MainForm::CheckBox6Click);
    connect(CheckBox7, &QCheckBox::toggled, this, [this] {
        if (!CheckBox7->isChecked()) {
            bar_area_to_field(1);
            bar_area_to_field(2);
        }
        apply_direct_input_switch();
        if (isVisible()) Edit34->setFocus();
        withdraw_result();
        calculation_modified = true;
        check_calc_button();
    });
    connect(RadioButton10, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton10Click();
    });
    connect(RadioButton11, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton11Click();
    });
    connect(RadioButton12, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        set_palette_colour(Edit43, QPalette::Base, Qt::white);
        set_palette_colour(Edit44, QPalette::Base, Qt::white);
        check_calc_button();
    });
    connect(RadioButton13, &QRadioButton::toggled, this, [this](bool on) {
        if (on) check_calc_button();
    });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CheckBox3, CheckBox10, CheckBox1})
        connect(b, &QAbstractButton::toggled, this, [this] { check_calc_button(); });
    // Choices that the calculation file keeps mark the calculation modified.
    connect(CheckBox2, &QCheckBox::toggled, this, [this] {
        if (state_.first_calculation) return;
        state_.rails_changed_by_user = true;
        calculation_modified = true;
    });
    static const int corner_flag[4] = {0, 2, 3, 1};  // SpeedButton25, 26, 27, 28
    for (int i = 0; i < 4; ++i)
        connect(corner_buttons[static_cast<std::size_t>(i)], &QToolButton::clicked, this, [this, i] {
            auto& flag = state_.side_rotation[static_cast<std::size_t>(corner_flag[i])];
            flag = !flag;
            calculation_modified = true;
        });

    // Pages.
    connect(ColorButton10, &QPushButton::clicked, this, [this] { Pagecontrol1->setCurrentIndex(1); });
    connect(ColorButton5, &QPushButton::clicked, this, [this] { Pagecontrol1->setCurrentIndex(0); });
    connect(ColorButton2, &QPushButton::clicked, this, &MainForm::ColorButton2Click);
    connect(ColorButton4, &QPushButton::clicked, this, &MainForm::ColorButton4Click);
    connect(ColorButton6, &QPushButton::clicked, this, [this] { Pagecontrol1->setCurrentIndex(1); });
    connect(ColorButton7, &QPushButton::clicked, this, [this] { Pagecontrol1->setCurrentIndex(1); });
    connect(ColorButton9, &QPushButton::clicked, this, [this] { Pagecontrol1->setCurrentIndex(2); });
    connect(BitBtn1, &QPushButton::clicked, this, &MainForm::BitBtn1Click);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { ColorButton1->setEnabled(true); });
    connect(Pagecontrol1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 4) show_help_picture("HelpDesignPR");
        else if (Image3->property("picture").toString() == "HelpDesignPR") hide_help_picture();
    });
    Pagecontrol1->tabBar()->installEventFilter(this);

    // Help pictures follow the focus; a click on the layout hides them.
    help_fields_ = {Edit27, Edit28, Edit39, Edit40, Edit29, Edit30, Edit31, ComboBox2, ComboBox3, Edit33, ComboBox4,
                    Edit36, Edit34, Edit37, Edit26, Edit43, Edit44, Edit45, CheckBox4, SortGrid1, CheckBox3};
    for (QLineEdit* r : reduction_fields) help_fields_.push_back(r);
    for (QWidget* w : help_fields_) w->installEventFilter(this);
    connect(Image_canvas, &LayoutImage::clicked, this, [this] { hide_help_picture(); });
    connect(steel_calculator_t1, &QPushButton::clicked, this, [this] { open_steel_calculator(1); });
    connect(steel_calculator_t2, &QPushButton::clicked, this, [this] { open_steel_calculator(2); });
    Edit34->installEventFilter(this);
    Edit37->installEventFilter(this);
    Image1->installEventFilter(this);
}

bool MainForm::input_event(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    if (event->type() == QEvent::FocusIn && has_help_picture(w)) field_entered(w);
    if (event->type() == QEvent::FocusOut && has_help_picture(w) && w != CheckBox3) hide_help_picture();
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (w == Edit34) open_steel_calculator(1);
        if (w == Edit37) open_steel_calculator(2);
        if (w == Image1) cheat();
    }
    if (event->type() == QEvent::MouseButtonPress && w == Pagecontrol1->tabBar()) {
        const int tab = Pagecontrol1->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (tab >= 0 && !Pagecontrol1->isTabEnabled(tab)) {
            refuse_page_change();
            return true;
        }
    }
    return false;
}

void MainForm::open_steel_calculator(int layer) {
    if (!rc_calculator_) {
        rc_calculator_ = std::make_unique<RcCalculator>(messages_, this);
        connect(rc_calculator_.get(), &RcCalculator::accepted_area, this,
                [this](int target, int diameter, const QString& area) {
                    CheckBox7->setChecked(true);
                    QComboBox* list = target == 1 ? ComboBox3 : ComboBox4;
                    const int i = list->findText(QString::number(diameter));
                    if (i >= 0) {
                        const QSignalBlocker block(list);
                        list->setCurrentIndex(i);
                    }
                    (target == 1 ? Edit34 : Edit37)->setText(area);
                });
    }
    QComboBox* list = layer == 1 ? ComboBox3 : ComboBox4;
    QLineEdit* area = layer == 1 ? Edit34 : Edit37;
    rc_calculator_->open_for(layer, &state_.steel_areas[static_cast<std::size_t>(layer - 1)], list->currentText(),
                             area->text());
}

// The test input: a double click on the logo fills an edge column in Link
// conversion mode, as typing would.
void MainForm::cheat() {
    Edit27->setText("500");
    Edit29->setText("300");
    Edit39->setText("490");
    Edit30->setText("25");
    Edit31->setText("25");
    ComboBox3->setCurrentIndex(4);
    ComboBox4->setCurrentIndex(4);
    ComboBox2->setCurrentIndex(3);
    Edit26->setText("1000");
    RadioButton1->setChecked(true);
    BitBtnNew8Click();
    link_fields[0]->setText("10");
    link_fields[1]->setText("50");
    link_fields[3]->setText("10");
    link_fields[4]->setText("60");
    Edit33->setText("150");
    Edit36->setText("150");
}

}  // namespace mavrel::ui
