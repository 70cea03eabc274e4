/*
 * Builds the page where the load on the design is entered, and reads it back. The constructor
 * creates the controls, lays them out from top to bottom and sets the starting choices. After that
 * the page keeps no values of its own: the snapshot and the completeness check both read the
 * controls at the moment they are called. The shown code connects no signals here, so the public
 * control pointers are how other code reacts to the page.
 */
#include "ui/design_input_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/form_rows.h"
#include "ui/general_page.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// The moment captions stand in from the radio buttons' text.
constexpr int kMomentIndent = 20;

}  // namespace

DesignInputPage::DesignInputPage(QWidget* parent) : QWidget(parent) {
    setObjectName("Design_input_page");
    auto* page = new QVBoxLayout(this);

    shear_load_edit = sized_edit(this, "Edit26", kForceSample);
    auto* load = new QGridLayout;
    add_row(load, 0, caption(this, "", "Shear load:", shear_load_edit), shear_load_edit, named_label(this, "", "kN"));
    // The empty fourth column takes the spare width, which keeps caption, field and unit together
    // at the left.
    load->setColumnStretch(3, 1);
    page->addLayout(load);

    // Radio buttons exclude one another within one parent widget. Vt and Veff get a parent of
    // their own, so that choosing one leaves the load factor or moments choice alone.
    auto* load_type = new QWidget(this);
    auto* types = new QHBoxLayout(load_type);
    types->setContentsMargins(kMomentIndent, 0, 0, 0);
    vt_radio = radio_button(load_type, "RadioButton10", "Vt");
    veff_radio = radio_button(load_type, "RadioButton11", "Veff");
    // One button of the pair is checked from the start, so the snapshot has a load type before the
    // user touches the page.
    vt_radio->setChecked(true);
    types->addWidget(vt_radio);
    types->addSpacing(24);
    types->addWidget(veff_radio);
    types->addStretch(1);
    page->addWidget(load_type);

    // The group box is the common parent that makes load factor and moments a second, separate
    // exclusive pair.
    auto* factor_box = new QGroupBox(this);
    load_factor_radio = radio_button(factor_box, "RadioButton12", "Load factor");
    load_factor_radio->setChecked(true);
    load_factor_combo = named(new SizedCombo(QStringLiteral("1.40"), factor_box), "ComboBox1");
    load_factor_combo->addItems({"1.15", "1.25", "1.40"});
    moments_radio = radio_button(factor_box, "RadioButton13", "Moments (if required):");
    moment_x_edit = sized_edit(factor_box, "Edit43", kForceSample);
    moment_y_edit = sized_edit(factor_box, "Edit44", kForceSample);
    moment_x_label = caption(factor_box, "Label78", "Mx:", moment_x_edit);
    moment_y_label = caption(factor_box, "Label81", "My:", moment_y_edit);
    moment_x_unit = named_label(factor_box, "Label79", "kNm");
    moment_y_unit = named_label(factor_box, "Label82", "kNm");
    auto* factors = new QGridLayout(factor_box);
    factors->addWidget(load_factor_radio, 0, 0, 1, 2);
    factors->addWidget(load_factor_combo, 0, 2, 1, 2, Qt::AlignLeft);
    factors->addWidget(moments_radio, 1, 0, 1, 4);
    // The moment rows leave column 0 empty, so its minimum width of 20 pixels sets their captions
    // in. The radio buttons above start in that same column and span it, and so stay at the left
    // edge.
    factors->setColumnMinimumWidth(0, kMomentIndent);
    factors->addWidget(moment_x_label, 2, 1);
    factors->addWidget(moment_x_edit, 2, 2);
    factors->addWidget(moment_x_unit, 2, 3);
    factors->addWidget(moment_y_label, 3, 1);
    factors->addWidget(moment_y_edit, 3, 2);
    factors->addWidget(moment_y_unit, 3, 3);
    factors->setColumnStretch(4, 1);
    page->addWidget(factor_box);

    no_moment_label = named_label(this, "Label101", "No moment required");
    no_moment_clause_label = named_label(this, "Label102", "see clause 3.7.6.3 (BS 8110 part 1)");
    // Hidden explicitly, both labels stay hidden when the page is shown, until setVisible(true) is
    // called on them.
    no_moment_label->setVisible(false);
    no_moment_clause_label->setVisible(false);
    page->addWidget(no_moment_label);
    page->addWidget(no_moment_clause_label);
    page->addSpacing(8);

    load_reduction_check = check_box(this, "CheckBox4", "Load reduction");
    reduction_load_edit = sized_edit(this, "Edit45", kSmallSample);
    reduction_load_unit = named_label(this, "Label84", "kN/m ²");
    pt_effect_check = check_box(this, "CheckBox9", "PT effect");
    pt_effect_edit = sized_edit(this, "Edit51", kSmallSample);
    pt_effect_unit = named_label(this, "Label76", "N/mm ²");
    auto* options = new QGridLayout;
    options->addWidget(load_reduction_check, 0, 0);
    options->addWidget(reduction_load_edit, 0, 1);
    options->addWidget(reduction_load_unit, 0, 2);
    options->addWidget(pt_effect_check, 1, 0);
    options->addWidget(pt_effect_edit, 1, 1);
    options->addWidget(pt_effect_unit, 1, 2);
    options->setColumnStretch(3, 1);
    page->addLayout(options);
    // The stretch takes the spare height and so holds the Back and Next row at the bottom.
    page->addStretch(1);

    back_button = push_button(this, "ColorButton6", "Back");
    next_button = push_button(this, "ColorButton4", "Next");
    page->addLayout(page_foot(back_button, next_button));
}

// Writes only this page's members of `in` and leaves the others as they were. Numbers go over as
// the text typed, without a check or conversion.
void DesignInputPage::fill_inputs(MainInputs& in) const {
    in.shear_load = str(shear_load_edit->text());
    in.load_is_vt = vt_radio->isChecked();
    in.load_is_veff = veff_radio->isChecked();
    in.use_load_factor = load_factor_radio->isChecked();
    in.use_moments = moments_radio->isChecked();
    in.load_factor = str(load_factor_combo->currentText());
    // isHidden() tells whether the control itself was hidden; isVisible() would also be false
    // while the whole page is not on show, and the snapshot would then depend on which page is
    // open.
    in.load_factor_visible = !load_factor_combo->isHidden();
    in.moment_x = str(moment_x_edit->text());
    in.moment_y = str(moment_y_edit->text());
    in.moment_x_visible = !moment_x_edit->isHidden();
    in.moment_y_visible = !moment_y_edit->isHidden();
    in.use_load_reduction = load_reduction_check->isChecked();
    in.reduction_load = str(reduction_load_edit->text());
    in.use_pt_effect = pt_effect_check->isChecked();
    in.pt_effect = str(pt_effect_edit->text());
}

bool DesignInputPage::complete() const {
    bool complete =
        field_completed(shear_load_edit) && field_completed(load_factor_combo) && field_completed(reduction_load_edit);
    // With the load factor chosen, empty Mx and My fields do not hold the page back; with moments
    // chosen, both must be completed.
    if (moments_radio->isChecked())
        complete = complete && field_completed(moment_x_edit) && field_completed(moment_y_edit);
    return complete;
}

}  // namespace mavrel::ui
