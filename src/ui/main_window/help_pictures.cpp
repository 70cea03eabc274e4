#include "ui/main_window/help_pictures.h"

#include "design/support_rules.h"
#include "ui/common/widget_setters.h"
#include "ui/main_window/help_panel.h"
#include "ui/main_window/input_shell.h"
#include "ui/pages/design_input_page.h"
#include "ui/pages/general_page.h"

namespace mavrel::ui {

HelpPictures::HelpPictures(HelpPanel& panel, DesignState& state, InputShell& shell, const GeneralPage& general,
                           const DesignInputPage& design, QObject* parent)
    : QObject(parent), panel_(panel), state_(state), shell_(shell), general_(general), design_(design) {}

bool HelpPictures::width_only_wall() const { return shell_.design_mode() && shell_.settings().limit_wall_return; }

void HelpPictures::show_picture(const std::string& name) {
    if (shell_.settings().show_help_panel) state_.view.help_panel_visible = true;
    panel_.show_picture(name);
    set_visible(&panel_, state_.view.help_panel_visible);
}

void HelpPictures::hide_picture() {
    state_.view.help_panel_visible = false;
    set_visible(&panel_, false);
}

void HelpPictures::show_support_picture() {
    show_picture(support_help_picture(state_.column_shape, state_.column_position, shell_.link_conversion_mode(),
                                      width_only_wall()));
}

void HelpPictures::put_support_picture() {
    panel_.show_picture(support_help_picture(state_.column_shape, state_.column_position,
                                             shell_.link_conversion_mode(), width_only_wall()));
}

void HelpPictures::show_load_picture(bool veff) {
    show_picture(load_help_picture(state_.column_shape, state_.column_position, veff));
}

void HelpPictures::show_for(HelpTopic topic) {
    const bool link = shell_.link_conversion_mode();
    switch (topic) {
    case HelpTopic::Support: show_support_picture(); break;
    case HelpTopic::Slab: show_picture("HelpSlab"); break;
    case HelpTopic::ConcreteStrength: show_picture("HelpDesignConcreteStrength"); break;
    case HelpTopic::MainBars: show_picture(bars_help_picture(1, link, general_.direct_area_input())); break;
    case HelpTopic::SecondaryBars: show_picture(bars_help_picture(2, link, general_.direct_area_input())); break;
    case HelpTopic::MainBarArea: show_picture(area_help_picture(1, !general_.bar_area_typed(1))); break;
    case HelpTopic::SecondaryBarArea: show_picture(area_help_picture(2, !general_.bar_area_typed(2))); break;
    case HelpTopic::Load: show_load_picture(design_.load_is_veff()); break;
    case HelpTopic::Moments: show_picture(moment_help_picture(state_.column_shape, state_.column_position)); break;
    case HelpTopic::LoadReduction: show_picture(load_reduction_help_picture(state_.column_shape)); break;
    case HelpTopic::Voids: show_picture(hole_help_picture(state_.column_shape)); break;
    case HelpTopic::Reductions: show_picture("HelpDesignPR"); break;
    }
}

void HelpPictures::page_shown(int index) {
    if (index == 4) show_picture("HelpDesignPR");
    else if (panel_.picture_name() == "HelpDesignPR") hide_picture();
}

void HelpPictures::follow_state() { set_visible(&panel_, state_.view.help_panel_visible); }

void HelpPictures::hide_panel() { panel_.setVisible(false); }

}  // namespace mavrel::ui
