/*
 * Builds the form for the shear load, the load factor or moments and two optional loads, and turns
 * its controls' events into signals for the main window. A changed text is first checked as a
 * number, which may show a message and mark the field red, and then announced. Values leave as raw
 * text through fill_inputs and come back through put_inputs, which blocks the handlers. What is
 * visible, enabled or painted as missing lives in the widgets themselves, and the other methods
 * read it back from there, so the colours and hidden flags are state and not decoration.
 */
#include "ui/pages/design_input_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include "ui/commands/command_rules.h"
#include "ui/pages/form_rows.h"
#include "ui/pages/general_page.h"
#include "ui/pages/sized_combo.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// The moment captions stand in from the radio buttons' text.
constexpr int kMomentIndent = 20;

}  // namespace

// The signals are connected at the end, after the first ticks and list entries are set, so
// building the page emits none of its own signals.
DesignInputPage::DesignInputPage(MessageSink& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
    setObjectName("Design_input_page");
    auto* page = new QVBoxLayout(this);

    // A field is created before its caption, because the caption takes the field as its buddy.
    shear_load_edit_ = sized_edit(this, "Edit26", kForceSample);
    auto* load = new QGridLayout;
    add_row(load, 0, caption(this, "", "Shear load:", shear_load_edit_), shear_load_edit_, named_label(this, "", "kN"));
    load->setColumnStretch(3, 1);
    page->addLayout(load);

    // Radio buttons exclude each other within one parent. Vt and Veff get their own parent here,
    // and the load factor and moments pair shares factor_box, so a choice in one pair leaves the
    // other alone.
    auto* load_type = new QWidget(this);
    auto* types = new QHBoxLayout(load_type);
    types->setContentsMargins(kMomentIndent, 0, 0, 0);
    vt_radio_ = radio_button(load_type, "RadioButton10", "Vt");
    veff_radio_ = radio_button(load_type, "RadioButton11", "Veff");
    vt_radio_->setChecked(true);
    types->addWidget(vt_radio_);
    types->addSpacing(24);
    types->addWidget(veff_radio_);
    types->addStretch(1);
    page->addWidget(load_type);

    auto* factor_box = new QGroupBox(this);
    load_factor_radio_ = radio_button(factor_box, "RadioButton12", "Load factor");
    load_factor_radio_->setChecked(true);
    load_factor_combo_ = named(new SizedCombo(QStringLiteral("1.40"), factor_box), "ComboBox1");
    // Filling an empty list selects its first entry, so the page starts at 1.15.
    load_factor_combo_->addItems({"1.15", "1.25", "1.40"});
    moments_radio_ = radio_button(factor_box, "RadioButton13", "Moments (if required):");
    moment_x_edit_ = sized_edit(factor_box, "Edit43", kForceSample);
    moment_y_edit_ = sized_edit(factor_box, "Edit44", kForceSample);
    moment_x_label_ = caption(factor_box, "Label78", "Mx:", moment_x_edit_);
    moment_y_label_ = caption(factor_box, "Label81", "My:", moment_y_edit_);
    moment_x_unit_ = named_label(factor_box, "Label79", "kNm");
    moment_y_unit_ = named_label(factor_box, "Label82", "kNm");
    auto* factors = new QGridLayout(factor_box);
    // The radio button spans the indent column and the caption column, so its text starts at the
    // left edge while Mx and My begin one column further in.
    factors->addWidget(load_factor_radio_, 0, 0, 1, 2);
    factors->addWidget(load_factor_combo_, 0, 2, 1, 2, Qt::AlignLeft);
    factors->addWidget(moments_radio_, 1, 0, 1, 4);
    factors->setColumnMinimumWidth(0, kMomentIndent);
    factors->addWidget(moment_x_label_, 2, 1);
    factors->addWidget(moment_x_edit_, 2, 2);
    factors->addWidget(moment_x_unit_, 2, 3);
    factors->addWidget(moment_y_label_, 3, 1);
    factors->addWidget(moment_y_edit_, 3, 2);
    factors->addWidget(moment_y_unit_, 3, 3);
    factors->setColumnStretch(4, 1);
    page->addWidget(factor_box);

    no_moment_label_ = named_label(this, "Label101", "No moment required");
    no_moment_clause_label_ = named_label(this, "Label102", "see clause 3.7.6.3 (BS 8110 part 1)");
    // Both notes stay out of sight until show_no_moments asks for them under Vt.
    no_moment_label_->setVisible(false);
    no_moment_clause_label_->setVisible(false);
    page->addWidget(no_moment_label_);
    page->addWidget(no_moment_clause_label_);
    page->addSpacing(8);

    load_reduction_check_ = check_box(this, "CheckBox4", "Load reduction");
    reduction_load_edit_ = sized_edit(this, "Edit45", kSmallSample);
    reduction_load_unit_ = named_label(this, "Label84", "kN/m ²");
    pt_effect_check_ = check_box(this, "CheckBox9", "PT effect");
    pt_effect_edit_ = sized_edit(this, "Edit51", kSmallSample);
    pt_effect_unit_ = named_label(this, "Label76", "N/mm ²");
    auto* options = new QGridLayout;
    options->addWidget(load_reduction_check_, 0, 0);
    options->addWidget(reduction_load_edit_, 0, 1);
    options->addWidget(reduction_load_unit_, 0, 2);
    options->addWidget(pt_effect_check_, 1, 0);
    options->addWidget(pt_effect_edit_, 1, 1);
    options->addWidget(pt_effect_unit_, 1, 2);
    options->setColumnStretch(3, 1);
    page->addLayout(options);
    page->addStretch(1);

    back_button_ = push_button(this, "ColorButton6", "Back");
    next_button_ = push_button(this, "ColorButton4", "Next");
    page->addLayout(page_foot(back_button_, next_button_));

    connect(back_button_, &QPushButton::clicked, this, &DesignInputPage::back_requested);
    connect(next_button_, &QPushButton::clicked, this, &DesignInputPage::next_requested);
    // Every field: its check runs on typing and on a text set by the program.
    connect(shear_load_edit_, &QLineEdit::textChanged, this, [this] {
        check_number(shear_load_edit_, messages_);
        emit shear_load_edited();
    });
    // The field is captured by value, as the loop variable is gone when the handler runs.
    for (QLineEdit* e : {moment_x_edit_, moment_y_edit_})
        connect(e, &QLineEdit::textChanged, this, [this, e] { moment_changed(e); });
    connect(reduction_load_edit_, &QLineEdit::textChanged, this, [this] {
        check_number(reduction_load_edit_, messages_);
        emit reduction_load_edited();
    });
    connect(pt_effect_edit_, &QLineEdit::textChanged, this, [this] {
        check_number(pt_effect_edit_, messages_);
        emit pt_effect_edited();
    });
    // Only a choice of the user runs the list's handler.
    connect(load_factor_combo_, &QComboBox::activated, this, &DesignInputPage::load_factor_picked);
    // Ticks set by the program run their handlers too.
    connect(load_reduction_check_, &QCheckBox::toggled, this, &DesignInputPage::load_reduction_toggled);
    connect(pt_effect_check_, &QCheckBox::toggled, this, &DesignInputPage::pt_effect_toggled);
    // One change of choice toggles both buttons of a pair, one off and one on. Testing `on` gives
    // one signal per change.
    connect(vt_radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit vt_chosen();
    });
    connect(veff_radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit veff_chosen();
    });
    connect(load_factor_radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        // With the load factor chosen the moments are no longer needed, so a missing mark on them
        // is taken off; otherwise none_missing would still refuse.
        set_palette_colour(moment_x_edit_, QPalette::Base, Qt::white);
        set_palette_colour(moment_y_edit_, QPalette::Base, Qt::white);
        emit load_factor_or_moments_chosen();
    });
    connect(moments_radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit load_factor_or_moments_chosen();
    });

    // The page owns the watch as its parent. The reduction tick and its field share one topic, so
    // either brings the same help.
    auto* help = new FieldFocusWatch(this);
    help->watch(shear_load_edit_, HelpTopic::Load);
    help->watch(moment_x_edit_, HelpTopic::Moments);
    help->watch(moment_y_edit_, HelpTopic::Moments);
    help->watch(reduction_load_edit_, HelpTopic::LoadReduction);
    help->watch(load_reduction_check_, HelpTopic::LoadReduction);
    connect(help, &FieldFocusWatch::entered, this, [this](QWidget*, HelpTopic t) { emit help_entered(t); });
    connect(help, &FieldFocusWatch::left, this, &DesignInputPage::help_left);
}

// The check's result is not used: moment_edited goes out for an empty or wrong text too, and a
// listener must read the field's state itself. Passing false for lone_minus gives a single "-" no
// exemption from the check.
void DesignInputPage::moment_changed(QLineEdit* field) {
    // My says so without an icon.
    check_number(field, messages_, false, field == moment_y_edit_ ? MessageIcon::None : MessageIcon::Warning);
    emit moment_edited();
}

// Texts are copied as they stand, unparsed and perhaps empty or wrong; the red set tells which
// fields failed their check.
void DesignInputPage::fill_inputs(MainInputs& in) const {
    in.shear_load = str(shear_load_edit_->text());
    in.load_is_vt = vt_radio_->isChecked();
    in.load_is_veff = veff_radio_->isChecked();
    in.use_load_factor = load_factor_radio_->isChecked();
    in.use_moments = moments_radio_->isChecked();
    in.load_factor = str(load_factor_combo_->currentText());
    // isHidden reads the widget's own flag. isVisible would also be false while the page itself is
    // out of sight, and the snapshot would lose the factor and the moments.
    in.load_factor_visible = !load_factor_combo_->isHidden();
    in.moment_x = str(moment_x_edit_->text());
    in.moment_y = str(moment_y_edit_->text());
    in.moment_x_visible = !moment_x_edit_->isHidden();
    in.moment_y_visible = !moment_y_edit_->isHidden();
    in.use_load_reduction = load_reduction_check_->isChecked();
    in.reduction_load = str(reduction_load_edit_->text());
    in.use_pt_effect = pt_effect_check_->isChecked();
    in.pt_effect = str(pt_effect_edit_->text());
    // The object name given in the constructor is the key to the field's name, so renaming a
    // control changes what lands in the red set.
    for (const QLineEdit* e : {shear_load_edit_, moment_x_edit_, moment_y_edit_, reduction_load_edit_, pt_effect_edit_})
        if (is_red(e)) in.red.insert(field_of_control(str(e->objectName())));
}

bool DesignInputPage::complete() const {
    bool complete =
        field_completed(shear_load_edit_) && field_completed(load_factor_combo_) && field_completed(reduction_load_edit_);
    if (moments_radio_->isChecked())
        complete = complete && field_completed(moment_x_edit_) && field_completed(moment_y_edit_);
    return complete;
}

// Since the handlers are blocked, no check and no signal follows; the enabled states and red marks
// are left to enable_by_choices and mark_bad_entries. Veff is chosen whenever load_is_vt is false,
// without a look at load_is_veff. A load factor that is not in the list is still shown, as typed
// text.
void DesignInputPage::put_inputs(const MainInputs& in) {
    put_text(shear_load_edit_, in.shear_load);
    put_text(moment_x_edit_, in.moment_x);
    put_text(moment_y_edit_, in.moment_y);
    put_text(reduction_load_edit_, in.reduction_load);
    put_text(pt_effect_edit_, in.pt_effect);
    put_choice(vt_radio_, veff_radio_, in.load_is_vt);
    put_list(load_factor_combo_, in.load_factor, true);
    put_choice(load_factor_radio_, moments_radio_, in.use_load_factor);
    put_tick(load_reduction_check_, in.use_load_reduction);
    put_tick(pt_effect_check_, in.use_pt_effect);
    set_visible(load_factor_combo_, in.load_factor_visible);
    // The casts give the braced list one element type; without them the loop does not compile.
    for (QWidget* w : {static_cast<QWidget*>(moment_x_edit_), static_cast<QWidget*>(moment_x_label_),
                       static_cast<QWidget*>(moment_x_unit_)})
        set_visible(w, in.moment_x_visible);
    for (QWidget* w : {static_cast<QWidget*>(moment_y_edit_), static_cast<QWidget*>(moment_y_label_),
                       static_cast<QWidget*>(moment_y_unit_)})
        set_visible(w, in.moment_y_visible);
}

void DesignInputPage::mark_bad_entries() {
    for (QLineEdit* e : {shear_load_edit_, moment_x_edit_, moment_y_edit_, reduction_load_edit_, pt_effect_edit_})
        mark_bad_entry(e);
}

bool DesignInputPage::load_is_veff() const { return veff_radio_->isChecked(); }

bool DesignInputPage::moments_chosen() const { return moments_radio_->isChecked(); }

bool DesignInputPage::load_reduction_used() const { return load_reduction_check_->isChecked(); }

QString DesignInputPage::reduction_load() const { return reduction_load_edit_->text(); }

void DesignInputPage::set_reduction_load(const QString& text) { reduction_load_edit_->setText(text); }

bool DesignInputPage::pt_effect_used() const { return pt_effect_check_->isChecked(); }

QString DesignInputPage::pt_effect() const { return pt_effect_edit_->text(); }

// The moments are compared with the missing colour instead of white, because allow_moments(false)
// paints them in the button colour, and a greyed field must not count as missing.
bool DesignInputPage::none_missing() const {
    const auto white = [](const QWidget* w) { return w->palette().color(QPalette::Base) == QColor(Qt::white); };
    return white(shear_load_edit_) && white(load_factor_combo_) &&
           moment_x_edit_->palette().color(QPalette::Base) != kMissingFieldColour &&
           moment_y_edit_->palette().color(QPalette::Base) != kMissingFieldColour && white(reduction_load_edit_);
}

// A field is in scope while its choice needs it, and out of scope it is painted white even when
// empty. With "Moments" chosen, Mx filled and My empty and in sight, My alone of the two gets the
// missing colour. The load factor is in scope whenever its list is not hidden.
void DesignInputPage::highlight_missing_fields() {
    const auto paint = [](QWidget* w, bool in_scope, bool empty) {
        set_palette_colour(w, QPalette::Base, in_scope && empty ? kMissingFieldColour : QColor(Qt::white));
    };
    paint(shear_load_edit_, true, shear_load_edit_->text().isEmpty());
    const bool moments = moments_radio_->isChecked();
    paint(moment_x_edit_, moments && !moment_x_edit_->isHidden(), moment_x_edit_->text().isEmpty());
    paint(moment_y_edit_, moments && !moment_y_edit_->isHidden(), moment_y_edit_->text().isEmpty());
    paint(reduction_load_edit_, load_reduction_check_->isChecked(), reduction_load_edit_->text().isEmpty());
    paint(load_factor_combo_, !load_factor_combo_->isHidden(), load_factor_combo_->currentText().isEmpty());
}

// `selected` counts from zero: with 1.15, 1.25 and 1.40 on offer, 2 chooses 1.40. It is set last
// because clearing and refilling the list moves the selection.
void DesignInputPage::offer_load_factors(const QStringList& factors, int selected) {
    const QSignalBlocker block(load_factor_combo_);
    load_factor_combo_->clear();
    load_factor_combo_->addItems(factors);
    load_factor_combo_->setCurrentIndex(selected);
}

// This does not emit load_factor_picked, since the list's activated signal answers the user and
// not the program.
void DesignInputPage::choose_load_factor_at(int index) { load_factor_combo_->setCurrentIndex(index); }

// With handlers, the moments turn white and load_factor_or_moments_chosen is emitted, but not if
// "Load factor" was chosen already.
void DesignInputPage::choose_load_factor(bool with_handlers) {
    if (with_handlers) load_factor_radio_->setChecked(true);
    else put_choice(load_factor_radio_, moments_radio_, true);
}

// The two "no moment" notes are left as they are; show_no_moments decides on them.
void DesignInputPage::show_vt_choices(int factor_index) {
    {
        const QSignalBlocker block(load_factor_combo_);
        load_factor_combo_->setCurrentIndex(factor_index);
    }
    for (QWidget* w : {static_cast<QWidget*>(load_factor_combo_), static_cast<QWidget*>(moment_x_label_),
                       static_cast<QWidget*>(moment_x_unit_), static_cast<QWidget*>(moment_y_label_),
                       static_cast<QWidget*>(moment_y_unit_), static_cast<QWidget*>(moment_x_edit_),
                       static_cast<QWidget*>(moment_y_edit_), static_cast<QWidget*>(load_factor_radio_),
                       static_cast<QWidget*>(moments_radio_)})
        w->setVisible(true);
}

// Hiding leaves texts and ticks untouched, so a hidden moment keeps its value; fill_inputs reports
// the visibility beside it.
void DesignInputPage::hide_vt_choices() {
    for (QWidget* w : {static_cast<QWidget*>(load_factor_combo_), static_cast<QWidget*>(moment_x_label_),
                       static_cast<QWidget*>(moment_x_unit_), static_cast<QWidget*>(moment_y_label_),
                       static_cast<QWidget*>(moment_y_unit_), static_cast<QWidget*>(moment_x_edit_),
                       static_cast<QWidget*>(moment_y_edit_), static_cast<QWidget*>(no_moment_label_),
                       static_cast<QWidget*>(no_moment_clause_label_), static_cast<QWidget*>(load_factor_radio_),
                       static_cast<QWidget*>(moments_radio_)})
        w->setVisible(false);
}

void DesignInputPage::show_load_factor_under_vt() { set_visible(load_factor_combo_, vt_radio_->isChecked()); }

// Clearing a filled field runs its handler: the check passes over the empty text without a
// message, but moment_edited is still emitted. The check at the end needs both moments filled, so
// Mx at 50 with My empty is not checked again, and after a refusal there is nothing left to check.
void DesignInputPage::allow_moments(bool allow) {
    for (QLineEdit* e : {moment_x_edit_, moment_y_edit_}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, allow ? QColor(Qt::white) : palette().color(QPalette::Button));
        e->setPalette(p);
    }
    if (!allow) {
        moment_x_edit_->clear();
        moment_y_edit_->clear();
    }
    moment_x_edit_->setEnabled(allow);
    moment_y_edit_->setEnabled(allow);
    // Moments kept through the change are checked again as typed ones are.
    if (!moment_x_edit_->text().isEmpty() && !moment_y_edit_->text().isEmpty()) {
        moment_changed(moment_x_edit_);
        moment_changed(moment_y_edit_);
    }
}

// The moments need both their choice and a support that takes them. With "Moments" chosen and
// `moments_possible` false, neither the moments nor the factor list is enabled.
void DesignInputPage::enable_by_choices(bool moments_possible) {
    set_enabled(reduction_load_edit_, load_reduction_check_->isChecked());
    set_enabled(reduction_load_unit_, load_reduction_check_->isChecked());
    set_enabled(pt_effect_edit_, pt_effect_check_->isChecked());
    set_enabled(pt_effect_unit_, pt_effect_check_->isChecked());
    const bool factor = load_factor_radio_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(moment_x_label_), static_cast<QWidget*>(moment_x_unit_),
                       static_cast<QWidget*>(moment_y_label_), static_cast<QWidget*>(moment_y_unit_),
                       static_cast<QWidget*>(moment_x_edit_), static_cast<QWidget*>(moment_y_edit_)})
        set_enabled(w, !factor && moments_possible);
    set_enabled(load_factor_combo_, factor);
}

// Without moments the notes appear under Vt, while under Veff they stay as they were. With moments
// possible they go away under either load type.
void DesignInputPage::show_no_moments(bool no_moments) {
    if (no_moments && vt_radio_->isChecked()) {
        set_visible(no_moment_label_, true);
        set_visible(no_moment_clause_label_, true);
    } else if (!no_moments) {
        set_visible(no_moment_label_, false);
        set_visible(no_moment_clause_label_, false);
    }
    set_enabled(moments_radio_, !no_moments);
    // A disabled radio button can still be checked, so the choice moves to the load factor;
    // otherwise fill_inputs would go on reporting moments. The handlers run here.
    if (no_moments && !load_factor_radio_->isChecked()) load_factor_radio_->setChecked(true);
}

// Handlers run for each value that changes. The load factor choice and the PT effect are kept.
void DesignInputPage::clear_loads() {
    shear_load_edit_->clear();
    vt_radio_->setChecked(true);
    moment_x_edit_->clear();
    moment_y_edit_->clear();
    load_reduction_check_->setChecked(false);
    reduction_load_edit_->clear();
}

// The moments are filled in before "Moments" is chosen, so whoever hears that choice finds both
// values in place. Without `with_moments`, the old moments and the old choice remain.
void DesignInputPage::load_worst_case(const QString& load, const QString& mx, const QString& my, bool with_moments) {
    vt_radio_->setChecked(true);
    shear_load_edit_->setText(load);
    if (with_moments) {
        moment_x_edit_->setText(mx);
        moment_y_edit_->setText(my);
        moments_radio_->setChecked(true);
    }
}

// Set as if typed, so the check and shear_load_edited follow unless the field already held this
// text.
void DesignInputPage::fill_test_input() { shear_load_edit_->setText("1000"); }

}  // namespace mavrel::ui
