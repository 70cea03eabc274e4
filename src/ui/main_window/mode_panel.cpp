/*
 * Offers the choice between two modes as a pair of radio buttons and reports each change by
 * signal. The buttons hold the mode themselves, so the getters and setters work directly on them.
 */
#include "ui/main_window/mode_panel.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "ui/pages/form_rows.h"

namespace mavrel::ui {

ModePanel::ModePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("Panel4");
    setAutoFillBackground(true);
    auto* modes = new QHBoxLayout(this);
    modes->setContentsMargins(8, 3, 8, 3);
    link_conversion_radio_ = radio_button(this, "RadioButton1", "Link conversion");
    design_radio_ = radio_button(this, "RadioButton2", "Design");
    // Checked before the connections below, so the starting mode emits no signal.
    design_radio_->setChecked(true);
    modes->addWidget(link_conversion_radio_);
    modes->addSpacing(24);
    modes->addWidget(design_radio_);
    modes->addStretch(1);
    connect(link_conversion_radio_, &QRadioButton::toggled, this, [this](bool on) {
        // A switch toggles both buttons; only the one turned on reports.
        if (on) emit link_conversion_chosen();
    });
    connect(design_radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit design_chosen();
    });
}

bool ModePanel::design() const { return design_radio_->isChecked(); }

bool ModePanel::link_conversion() const { return link_conversion_radio_->isChecked(); }

bool ModePanel::design_enabled() const { return design_radio_->isEnabled(); }

bool ModePanel::link_conversion_enabled() const { return link_conversion_radio_->isEnabled(); }

// Emits design_chosen just as a click does, if the state changes. Passing false to the checked
// button does nothing, since Qt keeps one of an exclusive pair checked.
void ModePanel::set_design(bool on) { design_radio_->setChecked(on); }

void ModePanel::set_link_conversion(bool on) { link_conversion_radio_->setChecked(on); }

}  // namespace mavrel::ui
