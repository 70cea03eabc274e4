#include "ui/main_window/input_rules.h"

#include <QString>
#include <QWidget>

#include "design/link_conversion.h"
#include "design/messages.h"
#include "design/number_format.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "ui/main_window/help_pictures.h"
#include "ui/main_window/input_shell.h"
#include "ui/pages/design_input_page.h"
#include "ui/pages/general_page.h"
#include "ui/pages/link_conversion_page.h"
#include "ui/pages/rc_calculator.h"
#include "ui/pages/voids_page.h"

namespace mavrel::ui {

namespace {
std::string str(const QString& s) { return s.toStdString(); }
}  // namespace

InputRules::InputRules(DesignState& state, InputShell& shell, MessageSink& messages, GeneralPage& general,
                       DesignInputPage& design, LinkConversionPage& link, VoidsPage& voids, HelpPictures& help,
                       QWidget* window)
    : QObject(window),
      state_(state),
      shell_(shell),
      messages_(messages),
      general_(general),
      design_(design),
      link_(link),
      voids_(voids),
      help_(help),
      window_(window) {
    connect_pages();
}

InputRules::~InputRules() = default;

void InputRules::connect_pages() {
    const auto typed = [this] {
        shell_.mark_changed();
        input_steps();
    };
    connect(&general_, &GeneralPage::edited, this, typed);
    connect(&general_, &GeneralPage::first_size_edited, this, [this] { help_.show_support_picture(); });
    connect(&voids_, &VoidsPage::master_copy_reduction_edited, this, [this] {
        shell_.mark_changed();
        shell_.check_calc_button();
    });

    // Lists: only a choice of the user runs their handlers.
    connect(&design_, &DesignInputPage::shear_load_edited, this, typed);
    connect(&design_, &DesignInputPage::moment_edited, this, [this] {
        shell_.mark_changed();
        shell_.check_calc_button();
        shell_.withdraw_result();
        shell_.mark_modified();
        design_.show_load_factor_under_vt();
        shell_.check_calc_button();
    });
    connect(&design_, &DesignInputPage::reduction_load_edited, this, [this] {
        load_option_edited(design_.load_reduction_used(), design_.reduction_load(), state_.load_reduction_intensity);
    });
    connect(&design_, &DesignInputPage::pt_effect_edited, this,
            [this] { load_option_edited(design_.pt_effect_used(), design_.pt_effect(), state_.pt_effect); });
    const auto picked = [this] {
        shell_.withdraw_result();
        shell_.mark_modified();
    };
    connect(&design_, &DesignInputPage::load_factor_picked, this, picked);
    connect(&general_, &GeneralPage::fcu_picked, this, picked);
    connect(&general_, &GeneralPage::bar_diameter_picked, this, &InputRules::bar_diameter_changed);

    // Ticks set by the program run their handlers too.
    connect(&design_, &DesignInputPage::load_reduction_toggled, this, &InputRules::load_reduction_clicked);
    connect(&design_, &DesignInputPage::pt_effect_toggled, this, &InputRules::pt_effect_clicked);
    connect(&link_, &LinkConversionPage::edited, this, typed);
    connect(&link_, &LinkConversionPage::u1_area_to_follow, this, &InputRules::follow_u1_area);
    connect(&general_, &GeneralPage::direct_input_toggled, this, [this] {
        shell_.withdraw_result();
        shell_.mark_modified();
        shell_.check_calc_button();
    });
    connect(&design_, &DesignInputPage::vt_chosen, this, &InputRules::vt_chosen);
    connect(&design_, &DesignInputPage::veff_chosen, this, &InputRules::veff_chosen);
    const auto check = [this] { shell_.check_calc_button(); };
    connect(&design_, &DesignInputPage::load_factor_or_moments_chosen, this, check);
    connect(&voids_, &VoidsPage::by_length_toggled, this, check);
    connect(&voids_, &VoidsPage::by_percentage_toggled, this, check);
    connect(&general_, &GeneralPage::steel_calculator_requested, this, &InputRules::open_steel_calculator);
}

void InputRules::input_steps() {
    shell_.check_calc_button();
    shell_.withdraw_result();
    shell_.mark_modified();
}

void InputRules::follow_u1_area() {
    MainInputs in = shell_.snapshot();
    ::mavrel::follow_u1_area(state_, in);
    link_.show_half_d_area(in.half_d_area);
}

void InputRules::bar_diameter_changed(int layer) {
    SteelAreaRecord& record = state_.steel_areas[static_cast<std::size_t>(layer - 1)];
    const auto dia = parse_whole_number(str(general_.bar_diameter(layer)));
    const auto d = static_cast<std::uint8_t>(dia.value_or(0));
    if (!general_.direct_area_input()) {
        const QString spacing = general_.bar_spacing(layer);
        if (!spacing.isEmpty() && is_whole_number(str(spacing))) general_.fill_bar_area(layer);
        shell_.withdraw_result();
        record.bar_diameter = record.bar_diameter_1 = record.bar_diameter_2 = d;
        shell_.mark_modified();
        return;
    }
    if (record.second_set_used) {
        if (messages_.question("Steel area modification", "Previous steel area characteristics will be removed.",
                               MessageSink::Buttons::OkCancel, MessageIcon::Warning) != MessageSink::Answer::Yes) {
            general_.put_bar_diameter(layer, record.bar_diameter);
            return;
        }
        general_.clear_bar_area(layer);
        if (rc_calculator_) rc_calculator_->clear_sets();
        record.bar_diameter_1 = record.bar_diameter_2 = d;
        record.bar_spacing_1 = record.bar_spacing_2 = 0;
        record.second_set_used = false;
        record.bar_diameter = d;
        shell_.mark_modified();
    }
    if (record.bar_spacing_1 == 0) record.bar_diameter_1 = d;
    if (record.bar_spacing_2 == 0) record.bar_diameter_2 = d;
    record.bar_diameter = d;
    shell_.mark_modified();
    // The diameter sets the effective depth: a result on show no longer holds.
    shell_.withdraw_result();
}

// A load reduction or PT effect typed while ticked is the design's at once.
void InputRules::load_option_edited(bool ticked, const QString& text, double& value) {
    shell_.mark_changed();
    shell_.check_calc_button();
    if (!ticked) return;
    shell_.withdraw_result();
    if (const auto v = parse_number(str(text))) value = *v;
    shell_.mark_modified();
}

void InputRules::load_reduction_clicked() {
    if (design_.load_reduction_used()) {
        if (const auto v = parse_number(str(design_.reduction_load()))) {
            state_.load_reduction_intensity = *v;
        } else if (design_.reduction_load().isEmpty()) {
            if (const auto h = parse_whole_number(str(general_.slab_depth())))
                design_.set_reduction_load(QString::fromStdString(fmt2(slab_self_weight(*h))));
        }
    }
    shell_.withdraw_result();
    shell_.mark_modified();
    shell_.check_calc_button();
}

void InputRules::pt_effect_clicked() {
    if (design_.pt_effect_used())
        if (const auto v = parse_number(str(design_.pt_effect()))) state_.pt_effect = *v;
    shell_.withdraw_result();
    shell_.mark_modified();
    shell_.check_calc_button();
}

void InputRules::vt_chosen() {
    help_.show_load_picture(false);
    const int pos = state_.column_position;
    design_.show_vt_choices(pos == kEdge || pos == kWallEdge ? 1 : 0);
}

void InputRules::veff_chosen() {
    help_.show_load_picture(true);
    state_.load_factor = 0;
    design_.hide_vt_choices();
}

void InputRules::open_steel_calculator(int layer) {
    if (!rc_calculator_) {
        rc_calculator_ = std::make_unique<RcCalculator>(messages_, window_);
        connect(rc_calculator_.get(), &RcCalculator::accepted_area, this,
                [this](int target, int diameter, const QString& area) {
                    general_.take_steel_area(target, diameter, area);
                });
    }
    rc_calculator_->open_for(layer, &state_.steel_areas[static_cast<std::size_t>(layer - 1)],
                             general_.bar_diameter(layer), general_.bar_area(layer));
}

}  // namespace mavrel::ui
