/*
 * Builds the page of support, slab and bar fields, switches it between its arrangements and copies
 * its state into MainInputs. The constructor creates the controls and leaves them in public
 * pointers, so other code can read, fill and paint them directly. The two show functions change
 * visibility, captions and read-only state but never the typed values, and fill_inputs() hands
 * these on as unparsed text. Whether the page is complete is read from the background colours of
 * the fields. The size hints remember the greatest width seen, which keeps the page from narrowing
 * when fields are hidden.
 */
#include "ui/general_page.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/form_rows.h"

namespace mavrel::ui {

namespace {

const QStringList kBarDiameters = {"8", "10", "12", "16", "20", "25", "32", "40"};

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

// The colour is the whole test: an empty field on white passes and a filled one on any other
// colour fails. Code that repaints a field therefore changes what complete() answers.
bool field_completed(const QWidget* field) { return field->palette().color(QPalette::Base) == QColor(Qt::white); }

GeneralPage::GeneralPage(QWidget* parent) : QWidget(parent) {
    setObjectName("General_input_page");
    auto* page = new QVBoxLayout(this);

    // Sizes a, b and edge distances c, d: two pairs of letter, field, unit.
    size_caption = named_label(this, "Label21", "Column size:");
    // The fields are created before their letters because caption() takes the field it belongs to.
    size_a_edit = sized_edit(this, "Edit27", kLengthSample);
    size_b_edit = sized_edit(this, "Edit28", kLengthSample);
    edge_distance_c_edit = sized_edit(this, "Edit39", kLengthSample);
    edge_distance_d_edit = sized_edit(this, "Edit40", kLengthSample);
    size_a_label = caption(this, "Label22", "a", size_a_edit);
    size_b_label = caption(this, "Label24", "b", size_b_edit);
    edge_distance_c_label = caption(this, "Label44", "c", edge_distance_c_edit);
    edge_distance_d_label = caption(this, "Label46", "d", edge_distance_d_edit);
    size_a_unit = named_label(this, "Label23", "mm");
    size_b_unit = named_label(this, "Label25", "mm");
    edge_distance_c_unit = named_label(this, "Label45", "mm");
    edge_distance_d_unit = named_label(this, "Label47", "mm");
    auto* sizes = new QGridLayout;
    sizes->addWidget(size_caption, 0, 0, 1, 7);
    // Fills one grid row with two groups of letter, field and unit, in columns 0 to 2 and 4 to 6.
    // Column 3 stays empty as the gap between them, and column 7 takes up the spare width so that
    // the fields stay together at the left.
    const auto pair = [&](int row, QLabel* l1, QLineEdit* e1, QLabel* u1, QLabel* l2, QLineEdit* e2, QLabel* u2) {
        sizes->addWidget(l1, row, 0, Qt::AlignRight);
        sizes->addWidget(e1, row, 1);
        sizes->addWidget(u1, row, 2);
        sizes->addWidget(l2, row, 4, Qt::AlignRight);
        sizes->addWidget(e2, row, 5);
        sizes->addWidget(u2, row, 6);
    };
    pair(1, size_a_label, size_a_edit, size_a_unit, size_b_label, size_b_edit, size_b_unit);
    pair(2, edge_distance_c_label, edge_distance_c_edit, edge_distance_c_unit, edge_distance_d_label,
         edge_distance_d_edit, edge_distance_d_unit);
    sizes->setColumnMinimumWidth(3, 12);
    sizes->setColumnStretch(7, 1);
    page->addLayout(sizes);
    page->addSpacing(8);

    // Slab, covers and concrete strength: caption, field, unit.
    slab_depth_edit = sized_edit(this, "Edit29", kLengthSample);
    top_cover_edit = sized_edit(this, "Edit30", kLengthSample);
    bottom_cover_edit = sized_edit(this, "Edit31", kLengthSample);
    fcu_combo = named(new SizedCombo(QStringLiteral("40"), this), "ComboBox2");
    fcu_combo->addItems({"25", "30", "35", "40"});
    // Index 2 is "35", the strength the page starts with. An entry added in front of it would
    // silently change that starting value.
    fcu_combo->setCurrentIndex(2);
    fcu_caption = caption(this, "", "Concrete strength (fcu):", fcu_combo);
    fcu_unit = named_label(this, "", "N/mm ²");
    auto* slab = new QGridLayout;
    add_row(slab, 0, caption(this, "", "Slab depth (h):", slab_depth_edit), slab_depth_edit, named_label(this, "", "mm"));
    add_row(slab, 1, caption(this, "", "Top cover (Ct):", top_cover_edit), top_cover_edit, named_label(this, "", "mm"));
    add_row(slab, 2, caption(this, "", "Bottom cover (Cb):", bottom_cover_edit), bottom_cover_edit,
            named_label(this, "", "mm"));
    add_row(slab, 3, fcu_caption, fcu_combo, fcu_unit);
    slab->setColumnStretch(3, 1);
    page->addLayout(slab);
    page->addSpacing(8);

    // The two bar layers: diameter "dia @" spacing "c/c =" area, and the calculator.
    const auto layer = [&](const char* title, const char* combo_name, const char* dia_name, const char* spacing_name,
                           const char* area_label_name, const char* area_name, const char* unit_name,
                           const char* calculator_name, QComboBox*& combo, QLabel*& dia, QLineEdit*& spacing,
                           QLabel*& area_label, QLineEdit*& area, QLabel*& unit, QPushButton*& calculator) {
        // The last seven parameters are references to the page's member pointers, so each call
        // creates one layer's controls and stores them in the members named by the caller. Nothing
        // may use those members before the call, as they are still null.
        combo = named(new SizedCombo(QStringLiteral("40"), this), combo_name);
        combo->addItems(kBarDiameters);
        // Index 3 of kBarDiameters is "12", the starting diameter of both layers.
        combo->setCurrentIndex(3);
        spacing = sized_edit(this, spacing_name, kSpacingSample);
        area = sized_edit(this, area_name, kAreaSample);
        // Typing an area is possible only after show_direct_input(true) lifts this.
        area->setReadOnly(true);
        dia = named_label(this, dia_name, "dia @");
        area_label = named_label(this, area_label_name, "c/c =");
        unit = named_label(this, unit_name, "mm ²");
        calculator = named(new CompactButton("...", this), calculator_name);
        calculator->setToolTip("Steel area calculator");
        page->addWidget(caption(this, "", QString::fromUtf8(title), combo));
        auto* row = new QHBoxLayout;
        row->addWidget(combo);
        row->addWidget(dia);
        row->addWidget(spacing);
        row->addWidget(area_label);
        row->addWidget(area);
        row->addWidget(unit);
        row->addStretch(1);
        row->addWidget(calculator);
        page->addLayout(row);
    };
    layer("Main reinforcement (T1):", "ComboBox3", "Label32", "Edit33", "Label34", "Edit34", "Label35",
          "steel_calculator_t1", t1_diameter_combo, t1_diameter_label, t1_spacing_edit, t1_area_label, t1_area_edit,
          t1_area_unit, steel_calculator_t1);
    page->addSpacing(4);
    layer("Secondary reinforcement  (T2):", "ComboBox4", "Label36", "Edit36", "Label37", "Edit37", "Label38",
          "steel_calculator_t2", t2_diameter_combo, t2_diameter_label, t2_spacing_edit, t2_area_label, t2_area_edit,
          t2_area_unit, steel_calculator_t2);
    page->addSpacing(8);

    direct_area_check = check_box(this, "CheckBox7", "Direct reinforcement area input");
    rail_too_close_check = check_box(this, "CheckBox11", "Turn off rail too close limitation");
    // Checked although the user cannot see it: fill_inputs() reads the check and not the
    // visibility, so rail_too_close_limit_off is true unless other code clears the box.
    rail_too_close_check->setChecked(true);
    rail_too_close_check->setVisible(false);
    page->addWidget(direct_area_check);
    page->addWidget(rail_too_close_check);
    page->addStretch(1);

    back_button = push_button(this, "ColorButton5", "Back");
    next_button = push_button(this, "ColorButton2", "Next");
    page->addLayout(page_foot(back_button, next_button));
    // The widest arrangement is the one the page starts with.
    sizeHint();
    // Called for its side effect, like the line above: each stores the present width as the first
    // maximum, and the returned sizes are not needed. This has to come after the layouts are
    // filled, or the stored widths would be too small.
    minimumSizeHint();
}

// The stored width can grow but never shrink, while the height follows the present layout. If the
// fields need 420 pixels and then 310 after some are hidden, the hint stays 420 wide. The maximum
// is mutable because Qt asks for the hint through a const function.
QSize GeneralPage::sizeHint() const {
    QSize s = QWidget::sizeHint();
    widest_hint_ = std::max(widest_hint_, s.width());
    s.setWidth(widest_hint_);
    return s;
}

// Keeps a maximum of its own, since the minimum width is usually smaller than the preferred one
// and sharing one value would stop the page from being narrowed to its minimum.
QSize GeneralPage::minimumSizeHint() const {
    QSize s = QWidget::minimumSizeHint();
    widest_minimum_ = std::max(widest_minimum_, s.width());
    s.setWidth(widest_minimum_);
    return s;
}

// Writes this page's members of `in` and leaves the others alone. Texts go over exactly as typed,
// empty ones included, so the reader of the snapshot has to parse and check them.
void GeneralPage::fill_inputs(MainInputs& in) const {
    in.size_a = str(size_a_edit->text());
    in.size_b = str(size_b_edit->text());
    in.edge_distance_c = str(edge_distance_c_edit->text());
    in.edge_distance_d = str(edge_distance_d_edit->text());
    // isHidden() tells whether the field itself was hidden. isVisible() would also be false while
    // the page or its window is not on screen, and the sizes would then seem not to apply.
    in.size_b_visible = !size_b_edit->isHidden();
    in.edge_distance_c_visible = !edge_distance_c_edit->isHidden();
    in.edge_distance_d_visible = !edge_distance_d_edit->isHidden();
    in.slab_depth = str(slab_depth_edit->text());
    in.top_cover = str(top_cover_edit->text());
    in.bottom_cover = str(bottom_cover_edit->text());
    in.fcu = str(fcu_combo->currentText());
    in.t1_diameter = str(t1_diameter_combo->currentText());
    in.t2_diameter = str(t2_diameter_combo->currentText());
    in.t1_spacing = str(t1_spacing_edit->text());
    in.t1_area = str(t1_area_edit->text());
    in.t2_spacing = str(t2_spacing_edit->text());
    in.t2_area = str(t2_area_edit->text());
    in.direct_area_input = direct_area_check->isChecked();
    in.rail_too_close_limit_off = rail_too_close_check->isChecked();
}

// Everything is set from the flag in both directions, so repeated calls do no harm. Hidden
// spacings keep their text, which returns with them and is still copied by fill_inputs().
void GeneralPage::show_direct_input(bool direct) {
    t1_spacing_edit->setVisible(!direct);
    t2_spacing_edit->setVisible(!direct);
    t1_area_edit->setReadOnly(!direct);
    t2_area_edit->setReadOnly(!direct);
    t1_area_label->setText(direct ? "Area:" : "c/c =");
    t2_area_label->setText(direct ? "Area:" : "c/c =");
    t1_diameter_label->setText(direct ? "dia" : "dia @");
    t2_diameter_label->setText(direct ? "dia" : "dia @");
}

// With `design` true this shows the spacings and writes "dia @" without looking at the direct
// input. When direct input is on, show_direct_input(true) has to follow, or the spacings stay on
// view beside the typed areas.
void GeneralPage::show_design_fields(bool design) {
    // The list type is spelled out because the pointers are of different widget classes, from
    // which no common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{t1_spacing_edit, t1_area_edit, t2_spacing_edit, t2_area_edit,
                                                      t1_area_label, t1_area_unit, t2_area_label, t2_area_unit,
                                                      fcu_caption, fcu_unit, fcu_combo, direct_area_check})
        w->setVisible(design);
    t1_diameter_label->setText(design ? "dia @" : "dia");
    t2_diameter_label->setText(design ? "dia @" : "dia");
    // The diameters are the bar input that remains in this mode, so they are shown even if
    // something had hidden them. The design mode leaves their visibility as it finds it.
    if (!design) {
        t1_diameter_combo->setVisible(true);
        t2_diameter_combo->setVisible(true);
    }
    // The calculator buttons are greyed and not hidden, so they keep their place in the row.
    steel_calculator_t1->setEnabled(design);
    steel_calculator_t2->setEnabled(design);
}

// Looks at the text fields only, since the combo boxes start with a choice. Hidden fields are
// tested too: a spacing that is not white keeps the page incomplete even while it is out of sight.
bool GeneralPage::complete() const {
    for (const QLineEdit* e : {size_a_edit, size_b_edit, edge_distance_c_edit, edge_distance_d_edit, slab_depth_edit,
                               top_cover_edit, bottom_cover_edit, t1_spacing_edit, t1_area_edit, t2_spacing_edit,
                               t2_area_edit})
        if (!field_completed(e)) return false;
    return true;
}

}  // namespace mavrel::ui
