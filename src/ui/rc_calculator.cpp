/*
 * Works out the steel area of one layer from two bar sets, each a diameter and a spacing. A change
 * of a field leads to calculate_RC, which refreshes the set areas, the combined result and the OK
 * button. open_for ties the window to a caller's record and must come before OK can have an
 * effect. OK writes the sets into that record and emits the result. The record pointer and the
 * showing flag keep refills by the program from being taken for changes by the user.
 */
#include "rc_calculator.h"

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
#include "widget_setters.h"

namespace mavrel::ui {

namespace {
// Index 3 is 16, the starting choice of both lists. open_for finds a size by its text and
// calculate_RC parses it, so the entries must stay plain whole numbers.
const QStringList kDiameters = {"8", "10", "12", "16", "20", "25", "32", "40"};

}  // namespace

RcCalculator::RcCalculator(MessageSink& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), messages_(messages) {
    setObjectName("TForm4");
    setWindowTitle("Steel area calculator");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    RadioButton1 = new QRadioButton("Average (combined) area", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Additional area", this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    auto* sets = new QGroupBox("Bar sets", this);
    auto* grid = new QGridLayout(sets);
    grid->addWidget(new QLabel("Diameter"), 0, 1);
    grid->addWidget(new QLabel("Spacing"), 0, 2);
    grid->addWidget(new QLabel("Area"), 0, 3);
    // Builds one line of the grid and stores the widgets through the reference parameters, so the
    // same code fills the members of either set.
    const auto row = [&](int r, const char* title, QComboBox*& list, QLineEdit*& spacing, QLineEdit*& area,
                         const char* list_name, const char* spacing_name, const char* area_name) {
        grid->addWidget(new QLabel(title), r, 0);
        list = new QComboBox(sets);
        list->setObjectName(list_name);
        list->addItems(kDiameters);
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
    row(1, "Set 1:", ComboBox1, Edit1, Edit3, "ComboBox1", "Edit1", "Edit3");
    row(2, "Set 2:", ComboBox2, Edit2, Edit4, "ComboBox2", "Edit2", "Edit4");
    layout->addWidget(sets);
    auto* result = new QGridLayout;
    result->addWidget(new QLabel("Diameter:"), 0, 0);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName("Edit5");
    Edit5->setReadOnly(true);
    result->addWidget(Edit5, 0, 1);
    result->addWidget(new QLabel("mm"), 0, 2);
    result->addWidget(new QLabel("Area:"), 1, 0);
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName("Edit6");
    Edit6->setReadOnly(true);
    result->addWidget(Edit6, 1, 1);
    result->addWidget(new QLabel("mm ²"), 1, 2);
    layout->addLayout(result);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn2->setObjectName("BitBtn2");
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    // Connected only after the fields exist: filling the lists above would otherwise run
    // calculate_RC while some of the edits are still null.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { spacing_changed(Edit1, Edit3); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { spacing_changed(Edit2, Edit4); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &RcCalculator::calculate_RC);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &RcCalculator::calculate_RC);
    // One button is enough: the two exclude each other, so choosing either toggles this one, and
    // the area is worked out once per switch.
    connect(RadioButton1, &QRadioButton::toggled, this, &RcCalculator::calculate_RC);
    connect(BitBtn1, &QPushButton::clicked, this, &RcCalculator::ok_clicked);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::hide);
    calculate_RC();
}

// Checks a spacing on each change of its text. Empty is allowed and means that the set is not
// used. "12a" turns the field red, which makes calculate_RC skip the set; "12.5" and "0" are
// numeric, so they bring a message and an empty area but no red.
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
        if (!whole || *whole <= 0) {
            messages_.show("Incorrect value", "The bar spacing must be a whole number of mm above 0.",
                           MessageIcon::Warning);
            area->clear();
        }
    }
    calculate_RC();
}

// Recomputes everything from the fields, so it can be called at any time after construction. A set
// with an empty, red or unusable spacing goes into combined_steel_area as nullopt. Without a
// combined result both result fields are emptied, which also switches OK off.
void RcCalculator::calculate_RC() {
    const QString before_1 = Edit3->text(), before_2 = Edit4->text();
    const auto set = [&](QComboBox* list, QLineEdit* spacing, QLineEdit* area) -> std::optional<double> {
        // The area needs no clearing here, as spacing_changed has already emptied it for such a
        // text.
        if (spacing->text().isEmpty() || is_red(spacing)) return std::nullopt;
        const auto d = parse_whole_number(list->currentText().toStdString());
        const auto s = parse_whole_number(spacing->text().toStdString());
        // A spacing with a fraction, or one of 0, gives no bars to count.
        if (!d || !s || *s <= 0) {
            area->clear();
            return std::nullopt;
        }
        const auto a = bar_area_per_metre(*d, *s);
        area->setText(QString::fromStdString(fmt2(*a)));
        return a;
    };
    SteelSets sets;
    sets.area_1 = set(ComboBox1, Edit1, Edit3);
    sets.area_2 = set(ComboBox2, Edit2, Edit4);
    sets.diameter_1 = ComboBox1->currentText().toInt();
    sets.diameter_2 = ComboBox2->currentText().toInt();
    sets.average = RadioButton1->isChecked();
    if (const auto r = combined_steel_area(sets)) {
        Edit5->setText(QString::number(r->diameter));
        Edit6->setText(QString::fromStdString(fmt2(r->area)));
    } else {
        Edit5->clear();
        Edit6->clear();
    }
    // A changed area text of either set marks the record; recomputing the same figures does not.
    // Refills are kept out by the null record in open_for and by the lowered flag in clear_sets.
    if (record_ && showing_ && (Edit3->text() != before_1 || Edit4->text() != before_2)) record_->second_set_used = true;
    BitBtn1->setEnabled(!Edit5->text().isEmpty() && !Edit6->text().isEmpty());
}

// Fills the window from the layer's record and shows it. The record is kept by pointer and written
// later, by calculate_RC and on OK, so it must not be null and must outlive that use.
void RcCalculator::open_for(int layer, SteelAreaRecord* record, const QString& main_diameter,
                            const QString& main_area) {
    target_ = layer;
    record_ = nullptr;  // filling the fields is not a change of the layer's sets
    setWindowTitle(layer == 1 ? "Steel area calculator - T1" : "Steel area calculator - T2");
    // A stored diameter of 0 selects 16. A size that is not in the list, such as 14, leaves the
    // list at its previous choice.
    const auto select = [](QComboBox* list, int d) {
        const int i = list->findText(QString::number(d == 0 ? 16 : d));
        if (i >= 0) list->setCurrentIndex(i);
    };
    select(ComboBox1, record->bar_diameter_1);
    select(ComboBox2, record->bar_diameter_2);
    // A spacing of 0 stands for an unused set and is shown as an empty field; ok_clicked stores an
    // empty field as 0 again.
    Edit1->setText(record->bar_spacing_1 ? QString::number(record->bar_spacing_1) : QString());
    Edit2->setText(record->bar_spacing_2 ? QString::number(record->bar_spacing_2) : QString());
    // Called directly as well, because setting a field to the value it already has emits no
    // signal.
    calculate_RC();
    if (Edit5->text().isEmpty()) Edit5->setText(main_diameter);
    if (Edit6->text().isEmpty()) Edit6->setText(main_area);
    // The results may be the caller's main values rather than a computed area, so OK needs both
    // set areas here too. The next calculate_RC tests the two results alone.
    BitBtn1->setEnabled(!Edit5->text().isEmpty() && !Edit6->text().isEmpty() && !Edit3->text().isEmpty() &&
                        !Edit4->text().isEmpty());
    record_ = record;
    showing_ = true;
    show();
    raise();
}

// Empties both sets without marking the record. An emptied spacing clears its area only if its
// text really changed, so the areas are cleared separately. The flag is then put back as it was.
void RcCalculator::clear_sets() {
    const bool was = showing_;
    showing_ = false;
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    showing_ = was;
}

void RcCalculator::ok_clicked() {
    if (!record_) return;
    // The largest list entry, 40, fits the 8-bit field.
    record_->bar_diameter_1 = static_cast<std::uint8_t>(ComboBox1->currentText().toInt());
    record_->bar_diameter_2 = static_cast<std::uint8_t>(ComboBox2->currentText().toInt());
    record_->bar_spacing_1 = parse_whole_number(Edit1->text().toStdString()).value_or(0);
    record_->bar_spacing_2 = parse_whole_number(Edit2->text().toStdString()).value_or(0);
    record_->bar_diameter = static_cast<std::uint8_t>(Edit5->text().toInt());
    emit accepted_area(target_, Edit5->text().toInt(), Edit6->text());
    hide();
}

}  // namespace mavrel::ui
