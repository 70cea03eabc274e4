/*
 * Builds a non-modal dialog that combines two bar sets into one diameter and area for a tension
 * layer. Changes to a diameter, a spacing or the kind of area end in calculate_RC, which refreshes
 * the set areas, the result and the OK button. open_for loads a layer's record into the fields and
 * keeps the pointer; OK writes the sets back through it and emits accepted_area. The record must
 * therefore outlive its use by the window.
 */
#include "ui/pages/rc_calculator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "design/number_format.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

namespace {
// Plain numbers only: calculate_RC and ok_clicked parse these texts, and open_for looks a diameter
// up by its exact text.
const QStringList kDiameters = {"8", "10", "12", "16", "20", "25", "32", "40"};

}  // namespace

// The widgets are built before the signals are connected, so filling the lists triggers no
// calculation; the one call at the end brings the result and the OK button in line with the empty
// sets.
RcCalculator::RcCalculator(MessageSink& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), messages_(messages, this) {
    setObjectName("TForm4");
    setWindowTitle("Steel area calculator");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    average_radio_ = new QRadioButton("Average (combined) area", this);
    average_radio_->setObjectName("RadioButton1");
    additional_radio_ = new QRadioButton("Additional area", this);
    additional_radio_->setObjectName("RadioButton2");
    average_radio_->setChecked(true);
    layout->addWidget(average_radio_);
    layout->addWidget(additional_radio_);
    auto* sets = new QGroupBox("Bar sets", this);
    auto* grid = new QGridLayout(sets);
    grid->addWidget(new QLabel("Diameter"), 0, 1);
    grid->addWidget(new QLabel("Spacing"), 0, 2);
    grid->addWidget(new QLabel("Area"), 0, 3);
    // Builds one line of the grid and stores its widgets through the reference parameters, so both
    // sets get the same layout and the same read-only area field.
    const auto row = [&](int r, const char* title, QComboBox*& list, QLineEdit*& spacing, QLineEdit*& area,
                         const char* list_name, const char* spacing_name, const char* area_name) {
        grid->addWidget(new QLabel(title), r, 0);
        list = new QComboBox(sets);
        list->setObjectName(list_name);
        list->addItems(kDiameters);
        // Index 3 is "16", the diameter open_for also picks for a record holding 0.
        list->setCurrentIndex(3);
        spacing = new QLineEdit(sets);
        spacing->setObjectName(spacing_name);
        area = new QLineEdit(sets);
        area->setObjectName(area_name);
        area->setReadOnly(true);
        grid->addWidget(list, r, 1);
        grid->addWidget(spacing, r, 2);
        grid->addWidget(area, r, 3);
        grid->addWidget(new QLabel("mm ²"), r, 4);
    };
    row(1, "Set 1:", set1_diameter_combo_, set1_spacing_edit_, set1_area_edit_, "ComboBox1", "Edit1", "Edit3");
    row(2, "Set 2:", set2_diameter_combo_, set2_spacing_edit_, set2_area_edit_, "ComboBox2", "Edit2", "Edit4");
    layout->addWidget(sets);
    auto* result = new QGridLayout;
    result->addWidget(new QLabel("Diameter:"), 0, 0);
    diameter_edit_ = new QLineEdit(this);
    diameter_edit_->setObjectName("Edit5");
    diameter_edit_->setReadOnly(true);
    result->addWidget(diameter_edit_, 0, 1);
    result->addWidget(new QLabel("mm"), 0, 2);
    result->addWidget(new QLabel("Area:"), 1, 0);
    area_edit_ = new QLineEdit(this);
    area_edit_->setObjectName("Edit6");
    area_edit_->setReadOnly(true);
    result->addWidget(area_edit_, 1, 1);
    result->addWidget(new QLabel("mm ²"), 1, 2);
    layout->addLayout(result);
    auto* buttons = new QHBoxLayout;
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("BitBtn1");
    cancel_button_ = new QPushButton("Cancel", this);
    cancel_button_->setObjectName("BitBtn2");
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    buttons->addWidget(cancel_button_);
    layout->addLayout(buttons);

    // textChanged also fires when the program sets the text, so open_for and clear_sets pass
    // through spacing_changed too.
    connect(set1_spacing_edit_, &QLineEdit::textChanged, this, [this] { spacing_changed(set1_spacing_edit_, set1_area_edit_); });
    connect(set2_spacing_edit_, &QLineEdit::textChanged, this, [this] { spacing_changed(set2_spacing_edit_, set2_area_edit_); });
    connect(set1_diameter_combo_, &QComboBox::currentIndexChanged, this, &RcCalculator::calculate_RC);
    connect(set2_diameter_combo_, &QComboBox::currentIndexChanged, this, &RcCalculator::calculate_RC);
    // The two radio buttons exclude each other, so choosing either one toggles this one and a
    // single connection is enough.
    connect(average_radio_, &QRadioButton::toggled, this, &RcCalculator::calculate_RC);
    connect(ok_button_, &QPushButton::clicked, this, &RcCalculator::ok_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::hide);
    calculate_RC();
}

// The red mark set here is what calculate_RC reads to skip a set. The area is emptied here as
// well, because calculate_RC leaves the area field alone for an empty or red spacing and an old
// figure would stay in view.
void RcCalculator::spacing_changed(QLineEdit* spacing, QLineEdit* area) {
    const QString t = spacing->text();
    if (t.isEmpty()) {
        set_red(spacing, false);
        area->clear();
    } else if (!is_numeric(t.toStdString())) {
        messages_.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        set_red(spacing, true);
        area->clear();
    } else {
        set_red(spacing, false);
        // A spacing of 0 or with a fraction counts no bars: say so rather than divide by it.
        const auto whole = parse_whole_number(t.toStdString());
        // Both "0" and "12.5" pass the numeric test but end here: the field stays unmarked, and
        // calculate_RC leaves the set out by its own check.
        if (!whole || *whole <= 0) {
            messages_.show("Incorrect value", "The bar spacing must be a whole number of mm above 0.",
                           MessageIcon::Warning);
            area->clear();
        }
    }
    calculate_RC();
}

// Works out each set by itself, then hands both to combined_steel_area, where a set without a
// usable spacing goes in as an empty area. The outcome fills the result fields and decides whether
// OK can be pressed.
void RcCalculator::calculate_RC() {
    // Kept to tell at the end whether this run changed either set's area.
    const QString before_1 = set1_area_edit_->text(), before_2 = set2_area_edit_->text();
    const auto set = [&](QComboBox* list, QLineEdit* spacing, QLineEdit* area) -> std::optional<double> {
        if (spacing->text().isEmpty() || is_red(spacing)) return std::nullopt;
        const auto d = parse_whole_number(list->currentText().toStdString());
        const auto s = parse_whole_number(spacing->text().toStdString());
        // A spacing with a fraction, or one of 0, gives no bars to count.
        if (!d || !s || *s <= 0) {
            area->clear();
            return std::nullopt;
        }
        const auto a = bar_area_per_metre(*d, *s);
        // Taking the value without a test relies on the checks above: the diameter comes from the
        // list and the spacing is a whole number above 0.
        area->setText(QString::fromStdString(fmt2(*a)));
        return a;
    };
    SteelSets sets;
    sets.area_1 = set(set1_diameter_combo_, set1_spacing_edit_, set1_area_edit_);
    sets.area_2 = set(set2_diameter_combo_, set2_spacing_edit_, set2_area_edit_);
    sets.diameter_1 = set1_diameter_combo_->currentText().toInt();
    sets.diameter_2 = set2_diameter_combo_->currentText().toInt();
    sets.average = average_radio_->isChecked();
    if (const auto r = combined_steel_area(sets)) {
        diameter_edit_->setText(QString::number(r->diameter));
        area_edit_->setText(QString::fromStdString(fmt2(r->area)));
    } else {
        diameter_edit_->clear();
        area_edit_->clear();
    }
    // Either set's area changing raises the flag, and nothing here lowers it. It needs an attached
    // record and showing_, so loading a record or clear_sets does not count as a change.
    if (record_ && showing_ && (set1_area_edit_->text() != before_1 || set2_area_edit_->text() != before_2)) record_->second_set_used = true;
    ok_button_->setEnabled(!diameter_edit_->text().isEmpty() && !area_edit_->text().isEmpty());
}

// Shows the window for another layer, or retargets it if it is already open. The record is read at
// once, so it must not be null, and record_ is attached again only after the fields are filled.
void RcCalculator::open_for(int layer, SteelAreaRecord* record, const QString& main_diameter,
                            const QString& main_area) {
    target_ = layer;
    record_ = nullptr;  // filling the fields is not a change of the layer's sets
    setWindowTitle(layer == 1 ? "Steel area calculator - T1" : "Steel area calculator - T2");
    const auto select = [](QComboBox* list, int d) {
        // A stored 0 means no diameter yet and selects 16. A diameter that is not in the list
        // leaves the selection as it was.
        const int i = list->findText(QString::number(d == 0 ? 16 : d));
        if (i >= 0) list->setCurrentIndex(i);
    };
    select(set1_diameter_combo_, record->bar_diameter_1);
    select(set2_diameter_combo_, record->bar_diameter_2);
    // A spacing of 0 is shown as an empty field; writing "0" would bring up the spacing message
    // while the window opens.
    set1_spacing_edit_->setText(record->bar_spacing_1 ? QString::number(record->bar_spacing_1) : QString());
    set2_spacing_edit_->setText(record->bar_spacing_2 ? QString::number(record->bar_spacing_2) : QString());
    calculate_RC();
    // The main window's values stand in only where the two sets gave no result.
    if (diameter_edit_->text().isEmpty()) diameter_edit_->setText(main_diameter);
    if (area_edit_->text().isEmpty()) area_edit_->setText(main_area);
    // On opening, OK also needs an area in both sets. The next calculate_RC sets the button again
    // from the two result fields alone.
    ok_button_->setEnabled(!diameter_edit_->text().isEmpty() && !area_edit_->text().isEmpty() && !set1_area_edit_->text().isEmpty() &&
                        !set2_area_edit_->text().isEmpty());
    record_ = record;
    showing_ = true;
    show();
    raise();
}

void RcCalculator::clear_sets() {
    const bool was = showing_;
    // Emptying a spacing runs calculate_RC, which would otherwise record the cleared areas as a
    // change to the layer's sets.
    showing_ = false;
    set1_spacing_edit_->clear();
    set2_spacing_edit_->clear();
    set1_area_edit_->clear();
    set2_area_edit_->clear();
    showing_ = was;
}

void RcCalculator::ok_clicked() {
    // Until open_for has attached a record there is nothing to write to.
    if (!record_) return;
    record_->bar_diameter_1 = static_cast<std::uint8_t>(set1_diameter_combo_->currentText().toInt());
    record_->bar_diameter_2 = static_cast<std::uint8_t>(set2_diameter_combo_->currentText().toInt());
    // An empty spacing is stored as 0, which open_for turns back into an empty field.
    record_->bar_spacing_1 = parse_whole_number(set1_spacing_edit_->text().toStdString()).value_or(0);
    record_->bar_spacing_2 = parse_whole_number(set2_spacing_edit_->text().toStdString()).value_or(0);
    record_->bar_diameter = static_cast<std::uint8_t>(diameter_edit_->text().toInt());
    // The record is complete before the signal goes out, so a receiver that reads it finds the new
    // sets.
    emit accepted_area(target_, diameter_edit_->text().toInt(), area_edit_->text());
    hide();
}

}  // namespace mavrel::ui
