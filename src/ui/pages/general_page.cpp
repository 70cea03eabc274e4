/*
 * Puts the General page together and keeps its fields, the bar areas and the design's input
 * snapshot in step. A text change runs that field's check and then emits edited; a new spacing
 * also works the layer's area out, and writing that area starts the area field's own check.
 * Loading a snapshot goes round these handlers, so the arrangement they would have made is applied
 * by hand. Background colours and visibility carry state for the Next rules: visibility has to be
 * set before missing fields are painted, and painting has to precede the colour tests.
 */
#include "ui/pages/general_page.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "design/number_format.h"
#include "design/support_rules.h"
#include "design/text_number.h"
#include "ui/commands/command_rules.h"
#include "ui/pages/compact_button.h"
#include "ui/pages/form_rows.h"
#include "ui/pages/sized_combo.h"

namespace mavrel::ui {

namespace {

// The positions count as well as the texts: the page starts and clears at index 3, which is 16,
// and the test input picks index 4, which is 20. An insertion before those shifts them.
const QStringList kBarDiameters = {"8", "10", "12", "16", "20", "25", "32", "40"};

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

// The colour alone is compared, not the text: an empty field that is still white passes, so
// highlight_missing_fields has to run first for the answer to mean that nothing is missing.
bool field_completed(const QWidget* field) { return field->palette().color(QPalette::Base) == QColor(Qt::white); }

GeneralPage::GeneralPage(MessageSink& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
    setObjectName("General_input_page");
    auto* page = new QVBoxLayout(this);

    // Sizes a, b and edge distances c, d: two pairs of letter, field, unit.
    size_caption_ = named_label(this, "Label21", "Column size:");
    size_a_edit_ = sized_edit(this, "Edit27", kLengthSample);
    size_b_edit_ = sized_edit(this, "Edit28", kLengthSample);
    edge_distance_c_edit_ = sized_edit(this, "Edit39", kLengthSample);
    edge_distance_d_edit_ = sized_edit(this, "Edit40", kLengthSample);
    size_a_label_ = caption(this, "Label22", "a", size_a_edit_);
    size_b_label_ = caption(this, "Label24", "b", size_b_edit_);
    edge_distance_c_label_ = caption(this, "Label44", "c", edge_distance_c_edit_);
    edge_distance_d_label_ = caption(this, "Label46", "d", edge_distance_d_edit_);
    size_a_unit_ = named_label(this, "Label23", "mm");
    size_b_unit_ = named_label(this, "Label25", "mm");
    edge_distance_c_unit_ = named_label(this, "Label45", "mm");
    edge_distance_d_unit_ = named_label(this, "Label47", "mm");
    auto* sizes = new QGridLayout;
    sizes->addWidget(size_caption_, 0, 0, 1, 7);
    // Columns 0 to 2 hold the first letter, field and unit, 4 to 6 the second. Column 3 gets no
    // widget and serves as a gap, while the empty column 7 takes the spare width.
    const auto pair = [&](int row, QLabel* l1, QLineEdit* e1, QLabel* u1, QLabel* l2, QLineEdit* e2, QLabel* u2) {
        sizes->addWidget(l1, row, 0, Qt::AlignRight);
        sizes->addWidget(e1, row, 1);
        sizes->addWidget(u1, row, 2);
        sizes->addWidget(l2, row, 4, Qt::AlignRight);
        sizes->addWidget(e2, row, 5);
        sizes->addWidget(u2, row, 6);
    };
    pair(1, size_a_label_, size_a_edit_, size_a_unit_, size_b_label_, size_b_edit_, size_b_unit_);
    pair(2, edge_distance_c_label_, edge_distance_c_edit_, edge_distance_c_unit_, edge_distance_d_label_,
         edge_distance_d_edit_, edge_distance_d_unit_);
    sizes->setColumnMinimumWidth(3, 12);
    sizes->setColumnStretch(7, 1);
    page->addLayout(sizes);
    page->addSpacing(8);

    // Slab, covers and concrete strength: caption, field, unit.
    slab_depth_edit_ = sized_edit(this, "Edit29", kLengthSample);
    top_cover_edit_ = sized_edit(this, "Edit30", kLengthSample);
    bottom_cover_edit_ = sized_edit(this, "Edit31", kLengthSample);
    fcu_combo_ = named(new SizedCombo(QStringLiteral("40"), this), "ComboBox2");
    fcu_combo_->addItems({"25", "30", "35", "40"});
    fcu_combo_->setCurrentIndex(2);
    fcu_caption_ = caption(this, "", "Concrete strength (fcu):", fcu_combo_);
    fcu_unit_ = named_label(this, "", "N/mm ²");
    auto* slab = new QGridLayout;
    add_row(slab, 0, caption(this, "", "Slab depth (h):", slab_depth_edit_), slab_depth_edit_, named_label(this, "", "mm"));
    add_row(slab, 1, caption(this, "", "Top cover (Ct):", top_cover_edit_), top_cover_edit_, named_label(this, "", "mm"));
    add_row(slab, 2, caption(this, "", "Bottom cover (Cb):", bottom_cover_edit_), bottom_cover_edit_,
            named_label(this, "", "mm"));
    add_row(slab, 3, fcu_caption_, fcu_combo_, fcu_unit_);
    slab->setColumnStretch(3, 1);
    page->addLayout(slab);
    page->addSpacing(8);

    // The two bar layers: diameter "dia @" spacing "c/c =" area, and the calculator.
    const auto layer = [&](const char* title, const char* combo_name, const char* dia_name, const char* spacing_name,
                           const char* area_label_name, const char* area_name, const char* unit_name,
                           const char* calculator_name, QComboBox*& combo, QLabel*& dia, QLineEdit*& spacing,
                           QLabel*& area_label, QLineEdit*& area, QLabel*& unit, QPushButton*& calculator) {
        combo = named(new SizedCombo(QStringLiteral("40"), this), combo_name);
        combo->addItems(kBarDiameters);
        combo->setCurrentIndex(3);
        spacing = sized_edit(this, spacing_name, kSpacingSample);
        area = sized_edit(this, area_name, kAreaSample);
        // Until direct input is ticked the area is a result. Read-only stops typing but not
        // setText, so fill_bar_area can still write here, and bar_area_typed reads this same flag.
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
          "steel_calculator_t1", t1_diameter_combo_, t1_diameter_label_, t1_spacing_edit_, t1_area_label_, t1_area_edit_,
          t1_area_unit_, steel_calculator_t1_);
    page->addSpacing(4);
    layer("Secondary reinforcement  (T2):", "ComboBox4", "Label36", "Edit36", "Label37", "Edit37", "Label38",
          "steel_calculator_t2", t2_diameter_combo_, t2_diameter_label_, t2_spacing_edit_, t2_area_label_, t2_area_edit_,
          t2_area_unit_, steel_calculator_t2_);
    page->addSpacing(8);

    direct_area_check_ = check_box(this, "CheckBox7", "Direct reinforcement area input");
    rail_too_close_check_ = check_box(this, "CheckBox11", "Turn off rail too close limitation");
    // The tick is set although the box starts hidden, and fill_inputs reads it without regard to
    // visibility: until a load or the user changes it, the snapshot says the limitation is off.
    rail_too_close_check_->setChecked(true);
    rail_too_close_check_->setVisible(false);
    page->addWidget(direct_area_check_);
    page->addWidget(rail_too_close_check_);
    page->addStretch(1);

    back_button_ = push_button(this, "ColorButton5", "Back");
    next_button_ = push_button(this, "ColorButton2", "Next");
    page->addLayout(page_foot(back_button_, next_button_));

    connect(back_button_, &QPushButton::clicked, this, &GeneralPage::back_requested);
    connect(next_button_, &QPushButton::clicked, this, &GeneralPage::next_requested);
    // Every field: its check runs on typing and on a text set by the program.
    for (QLineEdit* e : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_, slab_depth_edit_,
                         top_cover_edit_, bottom_cover_edit_, t1_area_edit_, t2_area_edit_})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // A lone minus sign starts a negative edge distance.
            check_number(e, messages_, e == edge_distance_c_edit_ || e == edge_distance_d_edit_);
            emit edited();
            if (e == size_a_edit_) emit first_size_edited();
        });
    // The spacings are left out of the loop above because spacing_changed does their check itself,
    // together with the handling of "0" and the area.
    connect(t1_spacing_edit_, &QLineEdit::textChanged, this, [this] { spacing_changed(1); });
    connect(t2_spacing_edit_, &QLineEdit::textChanged, this, [this] { spacing_changed(2); });
    // Lists: only a choice of the user runs their handlers.
    connect(fcu_combo_, &QComboBox::activated, this, &GeneralPage::fcu_picked);
    connect(t1_diameter_combo_, &QComboBox::activated, this, [this] { emit bar_diameter_picked(1); });
    connect(t2_diameter_combo_, &QComboBox::activated, this, [this] { emit bar_diameter_picked(2); });
    // A tick set by the program runs its handler too.
    connect(direct_area_check_, &QCheckBox::toggled, this, [this] {
        // Leaving direct input replaces the typed areas by ones worked out from the spacings kept
        // in the hidden fields. A layer whose spacing is empty or not a whole number keeps the
        // area it had.
        if (!direct_area_check_->isChecked()) {
            fill_bar_area(1);
            fill_bar_area(2);
        }
        follow_direct_input();
        if (window()->isVisible()) t1_area_edit_->setFocus();
        emit direct_input_toggled();
    });
    connect(steel_calculator_t1_, &QPushButton::clicked, this, [this] { emit steel_calculator_requested(1); });
    connect(steel_calculator_t2_, &QPushButton::clicked, this, [this] { emit steel_calculator_requested(2); });
    t1_area_edit_->installEventFilter(this);
    t2_area_edit_->installEventFilter(this);

    auto* help = new FieldFocusWatch(this);
    for (QWidget* w : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_})
        help->watch(w, HelpTopic::Support);
    for (QWidget* w : {slab_depth_edit_, top_cover_edit_, bottom_cover_edit_}) help->watch(w, HelpTopic::Slab);
    help->watch(fcu_combo_, HelpTopic::ConcreteStrength);
    help->watch(t1_diameter_combo_, HelpTopic::MainBars);
    help->watch(t1_spacing_edit_, HelpTopic::MainBars);
    help->watch(t2_diameter_combo_, HelpTopic::SecondaryBars);
    help->watch(t2_spacing_edit_, HelpTopic::SecondaryBars);
    help->watch(t1_area_edit_, HelpTopic::MainBarArea);
    help->watch(t2_area_edit_, HelpTopic::SecondaryBarArea);
    connect(help, &FieldFocusWatch::entered, this, [this](QWidget* field, HelpTopic topic) {
        // Slab depth and top cover share this topic with the bottom cover, so entering any of the
        // three can bring the proposal, ahead of the help signal.
        if (topic == HelpTopic::Slab) propose_bottom_cover(field);
        emit help_entered(topic);
    });
    connect(help, &FieldFocusWatch::left, this, &GeneralPage::help_left);
    // The widest arrangement is the one the page starts with.
    sizeHint();
    minimumSizeHint();
}

// A running maximum of the width, held in a mutable member because the method is const. If the
// layout asks for 420 and later, with fields hidden, for 360, both calls return 420. The height is
// not held and follows the rows in sight.
QSize GeneralPage::sizeHint() const {
    QSize s = QWidget::sizeHint();
    widest_hint_ = std::max(widest_hint_, s.width());
    s.setWidth(widest_hint_);
    return s;
}

// The minimum has a maximum of its own: sharing widest_hint_ would raise it to the preferred width
// and stop the page from being made narrower.
QSize GeneralPage::minimumSizeHint() const {
    QSize s = QWidget::minimumSizeHint();
    widest_minimum_ = std::max(widest_minimum_, s.width());
    s.setWidth(widest_minimum_);
    return s;
}

void GeneralPage::fill_inputs(MainInputs& in) const {
    in.size_a = str(size_a_edit_->text());
    in.size_b = str(size_b_edit_->text());
    in.edge_distance_c = str(edge_distance_c_edit_->text());
    in.edge_distance_d = str(edge_distance_d_edit_->text());
    // isHidden reports whether this field itself was hidden. isVisible would also be false while
    // the page or window is not shown, and a batch run would then lose these fields.
    in.size_b_visible = !size_b_edit_->isHidden();
    in.edge_distance_c_visible = !edge_distance_c_edit_->isHidden();
    in.edge_distance_d_visible = !edge_distance_d_edit_->isHidden();
    in.slab_depth = str(slab_depth_edit_->text());
    in.top_cover = str(top_cover_edit_->text());
    in.bottom_cover = str(bottom_cover_edit_->text());
    in.fcu = str(fcu_combo_->currentText());
    in.t1_diameter = str(t1_diameter_combo_->currentText());
    in.t2_diameter = str(t2_diameter_combo_->currentText());
    in.t1_spacing = str(t1_spacing_edit_->text());
    in.t1_area = str(t1_area_edit_->text());
    in.t2_spacing = str(t2_spacing_edit_->text());
    in.t2_area = str(t2_area_edit_->text());
    in.direct_area_input = direct_area_check_->isChecked();
    in.rail_too_close_limit_off = rail_too_close_check_->isChecked();
    // Red names are added to the set and nothing is removed, so several pages can fill one
    // snapshot; one that is used again keeps its old marks unless they are cleared first.
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (is_red(e)) in.red.insert(field_of_control(str(e->objectName())));
}

void GeneralPage::show_direct_input(bool direct) {
    t1_spacing_edit_->setVisible(!direct);
    t2_spacing_edit_->setVisible(!direct);
    t1_area_edit_->setReadOnly(!direct);
    t2_area_edit_->setReadOnly(!direct);
    t1_area_label_->setText(direct ? "Area:" : "c/c =");
    t2_area_label_->setText(direct ? "Area:" : "c/c =");
    t1_diameter_label_->setText(direct ? "dia" : "dia @");
    t2_diameter_label_->setText(direct ? "dia" : "dia @");
}

// Turning the design fields on shows the spacings and "dia @" even while direct input is ticked,
// so follow_direct_input has to come after this call to bring the direct arrangement back.
void GeneralPage::show_design_fields(bool design) {
    for (QWidget* w : std::initializer_list<QWidget*>{t1_spacing_edit_, t1_area_edit_, t2_spacing_edit_, t2_area_edit_,
                                                      t1_area_label_, t1_area_unit_, t2_area_label_, t2_area_unit_,
                                                      fcu_caption_, fcu_unit_, fcu_combo_, direct_area_check_})
        w->setVisible(design);
    t1_diameter_label_->setText(design ? "dia @" : "dia");
    t2_diameter_label_->setText(design ? "dia @" : "dia");
    if (!design) {
        t1_diameter_combo_->setVisible(true);
        t2_diameter_combo_->setVisible(true);
    }
    steel_calculator_t1_->setEnabled(design);
    steel_calculator_t2_->setEnabled(design);
}

// Goes by background colour, so it answers for the state at the last highlight_missing_fields.
// Hidden fields are tested too but do not block, because that method paints fields out of scope
// white.
bool GeneralPage::complete() const {
    for (const QLineEdit* e : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_, slab_depth_edit_,
                               top_cover_edit_, bottom_cover_edit_, t1_spacing_edit_, t1_area_edit_, t2_spacing_edit_,
                               t2_area_edit_})
        if (!field_completed(e)) return false;
    return true;
}

bool GeneralPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == t1_area_edit_) emit steel_calculator_requested(1);
        if (watched == t2_area_edit_) emit steel_calculator_requested(2);
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralPage::spacing_changed(int layer) {
    QLineEdit* e = spacing_field(layer);
    // Clearing emits textChanged at once, so the nested call has already done the check and
    // emitted edited by the time clear returns; going on would do both twice.
    if (e->text() == "0") {
        e->clear();  // runs this handler again with the empty text
        return;
    }
    // An empty or bad spacing leaves the previous area standing. A good one may write a new area,
    // whose own handler emits edited before the line below does, so listeners can be called twice
    // for one keystroke.
    if (check_number(e, messages_)) fill_bar_area(layer);
    emit edited();
}

// An existing bottom cover is not overwritten: with top cover 25 an empty bottom cover becomes 25,
// but one of 30 stays. An empty top cover proposes nothing.
void GeneralPage::propose_bottom_cover(QWidget* entered) {
    if (!bottom_cover_edit_->text().isEmpty() || top_cover_edit_->text().isEmpty()) return;
    bottom_cover_edit_->setText(top_cover_edit_->text());
    // The copy is a proposal that typing replaces, however the field was
    // entered: a click places the cursor after this handler, so the
    // selection follows once the click is done.
    if (entered == bottom_cover_edit_) {
        bottom_cover_edit_->selectAll();
        // A zero timer fires once the pending events are handled. The field is its context object,
        // so the call is dropped if the field is destroyed first, and the focus test covers a user
        // who has moved on already.
        QTimer::singleShot(0, bottom_cover_edit_, [e = bottom_cover_edit_] {
            if (e->hasFocus()) e->selectAll();
        });
    }
}

// Since the handlers do not run, a stored area is kept as it is even where diameter and spacing
// would give another, and no field is checked; mark_bad_entries is the separate step for that.
void GeneralPage::put_inputs(const MainInputs& in) {
    const std::pair<QLineEdit*, const std::string*> texts[] = {
        {size_a_edit_, &in.size_a},           {size_b_edit_, &in.size_b},
        {edge_distance_c_edit_, &in.edge_distance_c}, {edge_distance_d_edit_, &in.edge_distance_d},
        {slab_depth_edit_, &in.slab_depth},   {top_cover_edit_, &in.top_cover},
        {bottom_cover_edit_, &in.bottom_cover}, {t1_spacing_edit_, &in.t1_spacing},
        {t1_area_edit_, &in.t1_area},         {t2_spacing_edit_, &in.t2_spacing},
        {t2_area_edit_, &in.t2_area},
    };
    for (const auto& [field, text] : texts) put_text(field, *text);
    put_list(fcu_combo_, in.fcu, false);
    put_list(t1_diameter_combo_, in.t1_diameter, false);
    put_list(t2_diameter_combo_, in.t2_diameter, false);
    put_tick(direct_area_check_, in.direct_area_input);
    // put_tick skips the toggled handler, which would otherwise have arranged the fields.
    follow_direct_input();
    put_tick(rail_too_close_check_, in.rail_too_close_limit_off);
}

// The two edge distances may hold a lone minus, as the typing handler in the constructor allows;
// the two places have to agree.
void GeneralPage::mark_bad_entries() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        mark_bad_entry(e, e == edge_distance_c_edit_ || e == edge_distance_d_edit_);
}

bool GeneralPage::direct_area_input() const { return direct_area_check_->isChecked(); }

QString GeneralPage::slab_depth() const { return slab_depth_edit_->text(); }

QString GeneralPage::bar_diameter(int layer) const { return diameter_list(layer)->currentText(); }

QString GeneralPage::bar_spacing(int layer) const { return spacing_field(layer)->text(); }

QString GeneralPage::bar_area(int layer) const { return area_field(layer)->text(); }

bool GeneralPage::bar_area_typed(int layer) const { return !area_field(layer)->isReadOnly(); }

// Needs a whole number in both places: spacing "150" with diameter "16" goes on to the
// calculation, while an empty spacing or "150.5" returns early and leaves the old area. The direct
// input tick is not looked at, so a call in that mode overwrites a typed area.
void GeneralPage::fill_bar_area(int layer) {
    const auto d = parse_whole_number(str(diameter_list(layer)->currentText()));
    const auto s = parse_whole_number(str(spacing_field(layer)->text()));
    if (!d || !s) return;
    if (const auto a = bar_area_per_metre(*d, *s)) area_field(layer)->setText(QString::fromStdString(fmt2(*a)));
}

void GeneralPage::clear_bar_area(int layer) { area_field(layer)->clear(); }

// The text must match exactly: 16 is found at index 3, whereas 14 is not in the list and leaves
// the choice alone. The area is not worked out again.
void GeneralPage::put_bar_diameter(int layer, int diameter) {
    QComboBox* list = diameter_list(layer);
    const QSignalBlocker block(list);
    const int i = list->findText(QString::number(diameter));
    if (i >= 0) list->setCurrentIndex(i);
}

// The order matters. Ticking first lets the toggled handler make the area fields editable and
// relabel them; the area comes last, so that its check and the edited signal find the right
// diameter already chosen.
void GeneralPage::take_steel_area(int layer, int diameter, const QString& area) {
    direct_area_check_->setChecked(true);
    put_bar_diameter(layer, diameter);
    area_field(layer)->setText(area);
}

bool GeneralPage::none_missing() const {
    for (const QLineEdit* e : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_,
                               slab_depth_edit_, top_cover_edit_, bottom_cover_edit_, t1_spacing_edit_, t1_area_edit_,
                               t2_spacing_edit_, t2_area_edit_})
        if (e->palette().color(QPalette::Base) != QColor(Qt::white)) return false;
    return true;
}

void GeneralPage::highlight_missing_fields(bool design) {
    const auto paint = [](QLineEdit* e, bool in_scope) {
        set_palette_colour(e, QPalette::Base, in_scope && e->text().isEmpty() ? kMissingFieldColour : QColor(Qt::white));
    };
    for (QLineEdit* e : {size_a_edit_, slab_depth_edit_, top_cover_edit_, bottom_cover_edit_}) paint(e, true);
    for (QLineEdit* e : {size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_, t1_spacing_edit_, t2_spacing_edit_})
        paint(e, !e->isHidden());
    if (design) {
        // Worked-out areas follow from the spacings, so an empty one is asked for only when the
        // user types the areas.
        paint(t1_area_edit_, direct_area_check_->isChecked());
        paint(t2_area_edit_, direct_area_check_->isChecked());
    } else {
        for (QLineEdit* e : {t1_spacing_edit_, t1_area_edit_, t2_spacing_edit_, t2_area_edit_}) paint(e, false);
    }
}

// Reads texts and red marks instead of background colours, so it needs no earlier
// highlight_missing_fields. The bar fields do not enter into it.
bool GeneralPage::support_typed() const {
    for (const QLineEdit* e : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_})
        if (!e->isHidden() && (e->text().isEmpty() || is_red(e))) return false;
    for (const QLineEdit* e : {slab_depth_edit_, top_cover_edit_, bottom_cover_edit_})
        if (e->text().isEmpty() || is_red(e)) return false;
    return true;
}

void GeneralPage::focus_first_size() { size_a_edit_->setFocus(); }

// With the width alone, the field of size a is relabelled "b" but stays the same control, so
// fill_inputs still delivers the wall width as size_a.
void GeneralPage::show_wall_sizes(bool width_only) {
    size_caption_->setText(width_only ? "Wall width:" : "Wall size:");
    size_a_label_->setText(width_only ? "b" : "a");
    for (QWidget* w : {static_cast<QWidget*>(size_b_label_), static_cast<QWidget*>(size_b_unit_),
                       static_cast<QWidget*>(size_b_edit_)})
        w->setVisible(!width_only);
}

void GeneralPage::show_column_sizes() {
    size_a_label_->setText("a");
    size_caption_->setText("Column size:");
}

void GeneralPage::show_edge_distance_c(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(edge_distance_c_edit_), static_cast<QWidget*>(edge_distance_c_label_),
                       static_cast<QWidget*>(edge_distance_c_unit_)})
        w->setVisible(on);
}

// The texts stay in the hidden fields and still reach the snapshot, where the visible flags are
// then false.
void GeneralPage::hide_edge_distances() {
    for (QWidget* w : {static_cast<QWidget*>(edge_distance_c_label_), static_cast<QWidget*>(edge_distance_c_unit_),
                       static_cast<QWidget*>(edge_distance_d_label_), static_cast<QWidget*>(edge_distance_d_unit_),
                       static_cast<QWidget*>(edge_distance_c_edit_), static_cast<QWidget*>(edge_distance_d_edit_)})
        w->setVisible(false);
}

// Visibility set here decides more than the look: hidden fields are passed over by
// highlight_missing_fields and support_typed, and are flagged as not visible in the snapshot.
void GeneralPage::show_support_fields(bool size_b, bool edge_distance_c, bool edge_distance_d) {
    for (QWidget* w : {static_cast<QWidget*>(size_b_edit_), static_cast<QWidget*>(size_b_label_),
                       static_cast<QWidget*>(size_b_unit_)})
        set_visible(w, size_b);
    for (QWidget* w : {static_cast<QWidget*>(edge_distance_c_edit_), static_cast<QWidget*>(edge_distance_c_label_),
                       static_cast<QWidget*>(edge_distance_c_unit_)})
        set_visible(w, edge_distance_c);
    for (QWidget* w : {static_cast<QWidget*>(edge_distance_d_edit_), static_cast<QWidget*>(edge_distance_d_label_),
                       static_cast<QWidget*>(edge_distance_d_unit_)})
        set_visible(w, edge_distance_d);
}

void GeneralPage::follow_direct_input() { show_direct_input(direct_area_check_->isChecked()); }

void GeneralPage::show_master_copy_fields(bool on) { set_visible(rail_too_close_check_, on); }

void GeneralPage::clear() {
    for (QLineEdit* e : {size_a_edit_, size_b_edit_, edge_distance_c_edit_, edge_distance_d_edit_, slab_depth_edit_,
                         top_cover_edit_, bottom_cover_edit_})
        e->clear();
    // setCurrentIndex does not emit activated, so going back to 35 and 16 reports no choice.
    fcu_combo_->setCurrentIndex(2);
    t1_diameter_combo_->setCurrentIndex(3);
    t2_diameter_combo_->setCurrentIndex(3);
    for (QLineEdit* e : {t1_spacing_edit_, t1_area_edit_, t2_spacing_edit_, t2_area_edit_}) e->clear();
    // Unticking runs the toggled handler, which works the areas out from the spacings. These were
    // emptied just before, so the areas stay empty. While the box is hidden, as in a link
    // conversion, the tick is kept.
    if (!direct_area_check_->isHidden()) direct_area_check_->setChecked(false);
}

void GeneralPage::fill_test_input() {
    size_a_edit_->setText("500");
    slab_depth_edit_->setText("300");
    edge_distance_c_edit_->setText("490");
    top_cover_edit_->setText("25");
    bottom_cover_edit_->setText("25");
    t1_diameter_combo_->setCurrentIndex(4);
    t2_diameter_combo_->setCurrentIndex(4);
    fcu_combo_->setCurrentIndex(3);
}

// Comes after fill_test_input, because a changed spacing works its area out from the diameter
// chosen at that moment. A field that already holds 150 emits nothing.
void GeneralPage::fill_test_spacings() {
    t1_spacing_edit_->setText("150");
    t2_spacing_edit_->setText("150");
}

}  // namespace mavrel::ui
