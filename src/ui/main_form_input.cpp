// The input handlers of the main window: every field checked as it is typed,
// the derived values kept in step, the load switches, the link rows, the page
// buttons and the help pictures.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "app_context.h"
#include "design/link_conversion.h"
#include "design/number_format.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "main_form.h"
#include "design_input_page.h"
#include "general_page.h"
#include "link_conversion_page.h"
#include "picture_label.h"
#include "pictures.h"
#include "rc_calculator.h"
#include "ui/command_rules.h"
#include "ui/form_rows.h"
#include "ui/voids_page.h"
#include "ui/layout_editing_controls.h"
#include "ui/layout_panel.h"
#include "ui/project_page.h"
#include "ui/results_display.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {
std::string str(const QString& s) { return s.toStdString(); }
}  // namespace

// Shared by the plain field edits of the general, shear load and link pages. The calculate button
// is checked again, the result on show goes, and the calculation is flagged as modified, so no
// figures stay up that belong to the old input.
void MainForm::common_input_steps() {
    check_calc_button();
    withdraw_result();
    calculation_modified = true;
}

// Works on a fresh snapshot of the inputs: follow_u1_area gets it together with the state, and
// afterwards only half_d_area is written back to the link page. Other values in the snapshot are
// dropped when the method ends.
void MainForm::follow_u1_area_in_fields() {
    MainInputs in = snapshot();
    follow_u1_area(state_, in);
    link_page_->show_half_d_area(in.half_d_area);
}

// --- lists and switches -----------------------------------------------------

void MainForm::bar_diameter_changed(int layer) {
    // Layers count from 1 and the array from 0, so layer 2 uses element 1. A layer of 0 would wrap
    // to a huge index, so callers must pass 1 or more.
    SteelAreaRecord& record = state_.steel_areas[static_cast<std::size_t>(layer - 1)];
    const auto dia = parse_whole_number(str(general_page_->bar_diameter(layer)));
    // Text that does not parse as a whole number, an empty field included, is recorded as diameter
    // 0.
    const auto d = static_cast<std::uint8_t>(dia.value_or(0));
    // Without direct area input the area follows from diameter and spacing, so there is one kind
    // of bar and the record's three diameters are set alike: picking 16 stores 16 in each. This
    // branch returns early because the two-set rules below matter only for areas entered directly.
    if (!general_page_->direct_area_input()) {
        const QString spacing = general_page_->bar_spacing(layer);
        // The area is refilled only when the spacing is a whole number. With an empty or
        // half-typed spacing the area field is left as it is, but the record still takes the new
        // diameter and the result is still withdrawn.
        if (!spacing.isEmpty() && is_whole_number(str(spacing))) general_page_->fill_bar_area(layer);
        withdraw_result();
        record.bar_diameter = record.bar_diameter_1 = record.bar_diameter_2 = d;
        calculation_modified = true;
        return;
    }
    // An area built from two bar sets cannot be kept under one newly picked diameter, so the user
    // is asked before it is discarded.
    if (record.second_set_used) {
        if (messages_.question("Steel area modification", "Previous steel area characteristics will be removed.",
                               MessageSink::Buttons::OkCancel, MessageIcon::Warning) != MessageSink::Answer::Yes) {
            // On refusal the list goes back to the diameter still held in the record. That works
            // only because nothing above has written the new one to it, and the return leaves the
            // result and the modified flag untouched.
            general_page_->put_bar_diameter(layer, record.bar_diameter);
            return;
        }
        general_page_->clear_bar_area(layer);
        // The calculator exists only after it has been opened once, so the pointer is null until
        // then.
        if (rc_calculator_) rc_calculator_->clear_sets();
        record.bar_diameter_1 = record.bar_diameter_2 = d;
        // Zero spacing marks a set as empty. The two tests further down rely on it, and after this
        // reset both of them pass, so both sets carry the new diameter.
        record.bar_spacing_1 = record.bar_spacing_2 = 0;
        record.second_set_used = false;
        record.bar_diameter = d;
        calculation_modified = true;
    }
    // A set with no spacing follows the picked diameter, while a set with a spacing keeps its own.
    // With spacings 150 and 0 and a new diameter of 20, the first set keeps its old diameter and
    // the second becomes 20.
    if (record.bar_spacing_1 == 0) record.bar_diameter_1 = d;
    if (record.bar_spacing_2 == 0) record.bar_diameter_2 = d;
    record.bar_diameter = d;
    calculation_modified = true;
    // The diameter sets the effective depth: a result on show no longer holds.
    withdraw_result();
}

// A load reduction or PT effect typed while ticked is the design's at once.
void MainForm::load_option_edited(bool ticked, const QString& text, double& value) {
    // The value parameter refers straight to a field of the state. While the option is unticked
    // the typed text does not reach it; the tick handlers read the field when the option is
    // switched on.
    mark_changed();
    check_calc_button();
    if (!ticked) return;
    withdraw_result();
    // Text that is not a number leaves the last good value in the state, although the result has
    // already been withdrawn.
    if (const auto v = parse_number(str(text))) value = *v;
    calculation_modified = true;
}

// Ticking takes over the number already in the field. An empty field is offered the self weight of
// the slab instead, and text that is neither empty nor a number changes nothing. Unticking leaves
// the stored intensity alone but still withdraws the result.
void MainForm::on_load_reduction_clicked() {
    if (design_page_->load_reduction_used()) {
        if (const auto v = parse_number(str(design_page_->reduction_load()))) {
            state_.load_reduction_intensity = *v;
        } else if (design_page_->reduction_load().isEmpty()) {
            // The self weight needs a whole-number slab depth; without one the load field stays
            // empty.
            if (const auto h = parse_whole_number(str(general_page_->slab_depth())))
                design_page_->set_reduction_load(QString::fromStdString(fmt2(slab_self_weight(*h))));
        }
    }
    withdraw_result();
    calculation_modified = true;
    check_calc_button();
}

// Same steps as for the load reduction, except that an empty field gets no default and the state
// keeps its former effect.
void MainForm::on_pt_effect_clicked() {
    if (design_page_->pt_effect_used())
        if (const auto v = parse_number(str(design_page_->pt_effect()))) state_.pt_effect = *v;
    withdraw_result();
    calculation_modified = true;
    check_calc_button();
}

void MainForm::on_vt_chosen() {
    load_picture(false);
    const int pos = state_.column_position;
    // Edge and wall edge columns get the choices for 1, all other positions those for 0.
    design_page_->show_vt_choices(pos == kEdge || pos == kWallEdge ? 1 : 0);
}

void MainForm::on_veff_chosen() {
    load_picture(true);
    // The load factor choices are hidden in this mode, so the stored factor is zeroed rather than
    // left over from the earlier choice.
    state_.load_factor = 0;
    design_page_->hide_vt_choices();
}

// --- pages -------------------------------------------------------------------

bool MainForm::completed(QWidget* w) const { return w->palette().color(QPalette::Base) == QColor(Qt::white); }

// The fields are highlighted before the test, so that the boxes the message speaks of are already
// marked when it appears.
void MainForm::next_from_general_page() {
    highlight_missing_fields();
    if (!general_page_->complete()) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    // Link conversion has its own page at index 3 and skips the design input at index 2. These
    // numbers are the tab order and are repeated in the page handlers below, so moving a tab means
    // changing them all.
    pages->setCurrentIndex(link_conversion_radio->isChecked() ? 3 : 2);
}

void MainForm::next_from_design_page() {
    highlight_missing_fields();
    if (!design_page_->complete()) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    pages->setCurrentIndex(4);
}

// A click on a tab that cannot be entered yet says what is missing.
void MainForm::rotate_corner_rail(int corner) { layout_editing().rotate_corner_button(corner); }

// Finds the page that holds the user up. In link conversion the design page is not on the way, so
// the general page is named; the same goes when tab 2 is disabled. If tab 2 is enabled and the
// click was on a disabled tab 4, the design input is what is incomplete.
void MainForm::refuse_page_change() {
    if (link_conversion_radio->isChecked() || !pages->isTabEnabled(2))
        messages_.show("Error", "Please complete all the highlighted boxes on the \"General\" tab.", MessageIcon::Warning);
    else
        messages_.show("Error", "Please complete all the highlighted boxes on the \"Design input\" tab.",
                       MessageIcon::Warning);
}

// --- help pictures -------------------------------------------------------------

void MainForm::show_help_picture(const std::string& name) {
    // The setting can only switch the panel on. With it off, the visible flag keeps its value, so
    // a panel already open stays open and a closed one stays closed.
    if (settings().show_help_panel) state_.view.help_panel_visible = true;
    if (!name.empty()) help_picture->show_picture(QString::fromStdString(name));
    set_visible(help_panel, state_.view.help_panel_visible);
    // The name is kept on the widget so that the page change handler can tell which picture was
    // asked for last. An empty name is stored too, although the picture itself is then left in
    // place.
    help_picture->setProperty("picture", QString::fromStdString(name));
}

void MainForm::hide_help_picture() {
    state_.view.help_panel_visible = false;
    set_visible(help_panel, false);
}

void MainForm::on_size_a_entered() {
    show_help_picture(support_help_picture(state_.column_shape, state_.column_position, link_conversion_radio->isChecked(),
                                           width_only_wall()));
}

void MainForm::load_picture(bool veff) {
    show_help_picture(load_help_picture(state_.column_shape, state_.column_position, veff));
}

// Turns the topic of the focused field into a picture. The layer numbers are 1 for the main bars
// and 2 for the secondary ones, and names that depend on shape, position or mode are worked out at
// each call, so they match the current state.
void MainForm::show_help_for(HelpTopic topic) {
    const bool link = link_conversion_radio->isChecked();
    switch (topic) {
    case HelpTopic::Support: on_size_a_entered(); break;
    case HelpTopic::Slab: show_help_picture("HelpSlab"); break;
    case HelpTopic::ConcreteStrength: show_help_picture("HelpDesignConcreteStrength"); break;
    case HelpTopic::MainBars: show_help_picture(bars_help_picture(1, link, general_page_->direct_area_input())); break;
    case HelpTopic::SecondaryBars:
        show_help_picture(bars_help_picture(2, link, general_page_->direct_area_input()));
        break;
    case HelpTopic::MainBarArea: show_help_picture(area_help_picture(1, !general_page_->bar_area_typed(1))); break;
    case HelpTopic::SecondaryBarArea: show_help_picture(area_help_picture(2, !general_page_->bar_area_typed(2))); break;
    case HelpTopic::Load: load_picture(design_page_->load_is_veff()); break;
    case HelpTopic::Moments: show_help_picture(moment_help_picture(state_.column_shape, state_.column_position)); break;
    case HelpTopic::LoadReduction: show_help_picture(load_reduction_help_picture(state_.column_shape)); break;
    case HelpTopic::Voids: show_help_picture(hole_help_picture(state_.column_shape)); break;
    case HelpTopic::Reductions: show_help_picture("HelpDesignPR"); break;
    }
}

// --- wiring --------------------------------------------------------------------

void MainForm::connect_input_handlers() {
    // To be run once per window: a second run would double the connections, and every edit would
    // then be handled twice.
    connect(general_page_, &GeneralPage::edited, this, [this] {
        mark_changed();
        common_input_steps();
    });
    connect(general_page_, &GeneralPage::first_size_edited, this, &MainForm::on_size_a_entered);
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
    connect(voids_page_, &VoidsPage::master_copy_reduction_edited, this, [this] {
        mark_changed();
        check_calc_button();
    });

    // Lists: only a choice of the user runs their handlers.
    connect(design_page_, &DesignInputPage::shear_load_edited, this, [this] {
        mark_changed();
        common_input_steps();
    });
    connect(design_page_, &DesignInputPage::moment_edited, this, [this] {
        mark_changed();
        check_calc_button();
        withdraw_result();
        calculation_modified = true;
        design_page_->show_load_factor_under_vt();
        // Checked a second time because the call before it works on the load factor choices, and
        // the button has to match the page as it stands afterwards.
        check_calc_button();
    });
    connect(design_page_, &DesignInputPage::reduction_load_edited, this, [this] {
        // The state field is passed by reference, so one routine serves both options and writes to
        // the right value.
        load_option_edited(design_page_->load_reduction_used(), design_page_->reduction_load(),
                           state_.load_reduction_intensity);
    });
    connect(design_page_, &DesignInputPage::pt_effect_edited, this,
            [this] { load_option_edited(design_page_->pt_effect_used(), design_page_->pt_effect(), state_.pt_effect); });
    connect(design_page_, &DesignInputPage::load_factor_picked, this, [this] {
        withdraw_result();
        calculation_modified = true;
    });
    connect(general_page_, &GeneralPage::fcu_picked, this, [this] {
        withdraw_result();
        calculation_modified = true;
    });
    connect(general_page_, &GeneralPage::bar_diameter_picked, this, &MainForm::bar_diameter_changed);

    // Ticks set by the program run their handlers too.
    connect(design_page_, &DesignInputPage::load_reduction_toggled, this, &MainForm::on_load_reduction_clicked);
    connect(design_page_, &DesignInputPage::pt_effect_toggled, this, &MainForm::on_pt_effect_clicked);
    connect(link_page_, &LinkConversionPage::edited, this, [this] {
        mark_changed();
        common_input_steps();
    });
    connect(link_page_, &LinkConversionPage::u1_area_to_follow, this, &MainForm::follow_u1_area_in_fields);
    connect(general_page_, &GeneralPage::direct_input_toggled, this, [this] {
        withdraw_result();
        calculation_modified = true;
        check_calc_button();
    });
    connect(design_page_, &DesignInputPage::vt_chosen, this, &MainForm::on_vt_chosen);
    connect(design_page_, &DesignInputPage::veff_chosen, this, &MainForm::on_veff_chosen);
    connect(design_page_, &DesignInputPage::load_factor_or_moments_chosen, this, [this] { check_calc_button(); });
    connect(voids_page_, &VoidsPage::by_length_toggled, this, [this] { check_calc_button(); });
    connect(voids_page_, &VoidsPage::by_percentage_toggled, this, [this] { check_calc_button(); });
    connect(layout_panel_, &LayoutPanel::forced_spacings_toggled, this, [this] { check_calc_button(); });
    connect(layout_panel_, &LayoutPanel::corner_clicked, this, &MainForm::rotate_corner_rail);

    // Pages.
    connect(project_page_, &ProjectPage::next_page_wanted, this, [this] { pages->setCurrentIndex(1); });
    connect(project_page_, &ProjectPage::page_wanted, this, [this] { pages->setCurrentIndex(0); });
    connect(general_page_, &GeneralPage::back_requested, this, [this] { pages->setCurrentIndex(0); });
    connect(general_page_, &GeneralPage::next_requested, this, &MainForm::next_from_general_page);
    connect(design_page_, &DesignInputPage::next_requested, this, &MainForm::next_from_design_page);
    connect(design_page_, &DesignInputPage::back_requested, this, [this] { pages->setCurrentIndex(1); });
    connect(link_page_, &LinkConversionPage::back_requested, this, [this] { pages->setCurrentIndex(1); });
    connect(voids_page_, &VoidsPage::back_requested, this, [this] { pages->setCurrentIndex(2); });
    connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Entering page 4 shows the reductions picture. Going to another page hides the panel only
        // if that picture was the last one requested, so help opened for another field is not
        // closed by the switch.
        if (index == 4) show_help_picture("HelpDesignPR");
        else if (help_picture->property("picture").toString() == "HelpDesignPR") hide_help_picture();
    });
    // A press on a disabled tab does not change the current page, so currentChanged cannot report
    // it; the tab bar's own events have to be watched.
    pages->tabBar()->installEventFilter(this);

    // Help pictures follow the focus; a click on the layout hides them.
    connect(general_page_, &GeneralPage::help_entered, this, &MainForm::show_help_for);
    connect(general_page_, &GeneralPage::help_left, this, &MainForm::hide_help_picture);
    connect(design_page_, &DesignInputPage::help_entered, this, &MainForm::show_help_for);
    connect(design_page_, &DesignInputPage::help_left, this, &MainForm::hide_help_picture);
    connect(voids_page_, &VoidsPage::help_entered, this, &MainForm::show_help_for);
    connect(voids_page_, &VoidsPage::help_left, this, &MainForm::hide_help_picture);
    connect(layout_panel_, &LayoutPanel::picture_clicked, this, [this] { hide_help_picture(); });
    connect(general_page_, &GeneralPage::steel_calculator_requested, this, &MainForm::open_steel_calculator);
}

// Returns true only for a press on a disabled tab, which is answered with a message and goes no
// further. Everything else gets false and takes its normal course.
bool MainForm::input_event(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    if (event->type() == QEvent::MouseButtonPress && w == pages->tabBar()) {
        // The position is relative to the widget that got the event, hence the earlier test for
        // the tab bar. tabAt gives -1 beside the tabs, which the next line rules out.
        const int tab = pages->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (tab >= 0 && !pages->isTabEnabled(tab)) {
            refuse_page_change();
            return true;
        }
    }
    return false;
}

void MainForm::open_steel_calculator(int layer) {
    // The calculator is built at the first request and then reused. Its signal is connected here
    // and not at each opening, so an accepted area is taken over once however often the window is
    // opened.
    if (!rc_calculator_) {
        rc_calculator_ = std::make_unique<RcCalculator>(messages_, this);
        connect(rc_calculator_.get(), &RcCalculator::accepted_area, this,
                [this](int target, int diameter, const QString& area) {
                    general_page_->take_steel_area(target, diameter, area);
                });
    }
    // The calculator receives a pointer to the record in the state, not a copy, so that element
    // must stay where it is while the calculator uses it.
    rc_calculator_->open_for(layer, &state_.steel_areas[static_cast<std::size_t>(layer - 1)],
                             general_page_->bar_diameter(layer), general_page_->bar_area(layer));
}

// The test input: a double click on the logo fills an edge column in Link
// conversion mode, as typing would.
void MainForm::fill_test_input() {
    general_page_->fill_test_input();
    design_page_->fill_test_input();
    // The mode and the column position are set before the link page is filled, and the spacings
    // come last. setChecked signals a toggle only if the button was not already checked.
    link_conversion_radio->setChecked(true);
    choose_position(kEdge);
    link_page_->fill_test_input();
    general_page_->fill_test_spacings();
}

}  // namespace mavrel::ui
